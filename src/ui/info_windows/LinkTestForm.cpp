/*
 * Shows the text of a link test in a frame and has a new test started once the user confirms a
 * warning. SetResult takes the text from outside and keeps it, while the label shows either that
 * text or a placeholder. A language change runs SetCaptions, which passes the kept text through
 * SetResult again. Execute opens the warning without waiting for it, and the answer arrives later
 * in a handler that starts the test and closes the window.
 */
#include "LinkTestForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/CommonDialogs.h"

#include "menu/LinkMenuCommands.h"

#include "l10n/Localisation.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Ids for the string table. The same word can have another id in another window: Cancel is 9 here
// and 4 in the transceiver status window.
enum TextId
{
    Cancel = 9,
    Print = 2329,
    WindowCaption = 2349,
    Execute = 2350,
    ResultsFrame = 2351,
    NoResults = 2352,
    Attention = 2654,
    TakesLong = 2655,
    ProceedQuestion = 2656,
    WarningTitle = 2657
};

const QString Paragraph = QStringLiteral("\r\n\r\n");
}

// The result label takes the frame as its parent, so m_frame must stay declared before m_result:
// members are initialised in the order of their declaration, whatever the order of this list.
LinkTestForm::LinkTestForm(LinkMenuCommands &commands, CommonDialogs &dialogs, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_commands(commands), m_dialogs(dialogs), m_texts(texts), m_frame(new QGroupBox(this)),
      m_result(new QLabel(m_frame)), m_execute(new QPushButton(this)), m_print(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("LinkTestForm"));
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_result->setObjectName(QStringLiteral("LinkTestResult"));
    // The transceiver's words, shown as they came.
    m_result->setTextFormat(Qt::PlainText);
    // The transceiver lines its values up by blanks, as in the status window.
    m_result->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_execute->setObjectName(QStringLiteral("ExecuteButton"));
    m_print->setObjectName(QStringLiteral("PrintButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_result);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_execute);
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addLayout(buttons);

    connect(m_execute, &QPushButton::clicked, this, &LinkTestForm::ExecuteButton_Click);
    connect(m_print, &QPushButton::clicked, this, &LinkTestForm::PrintButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&texts, &Localisation::LanguageChanged, this, &LinkTestForm::SetCaptions);
    SetCaptions();
    // Room for 44 columns by 8 lines: the font has a fixed width, so a row of 44 letters measures
    // 44 columns.
    const QFontMetrics metrics(m_result->font());
    m_result->setMinimumSize(metrics.horizontalAdvance(QString(44, u'M')), metrics.lineSpacing() * 8);
    // The captions and the minimum size go in first, because the window's size is worked out from
    // them; centring comes last, once that size is settled.
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void LinkTestForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Linktest"));
    m_frame->setTitle(Caption(m_texts, ResultsFrame, "Link test results"));
    m_execute->setText(Caption(m_texts, Execute, "Execute"));
    m_print->setText(Caption(m_texts, Print, "Print..."));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    // Brings the placeholder into the new language when there is no result; a real result is set
    // again unchanged.
    SetResult(m_resultText);
}

void LinkTestForm::SetResult(const QString &result)
{
    // Kept apart from the label, whose text alone could not tell a placeholder from a result when
    // the language changes.
    m_resultText = result;
    m_result->setText(result.isEmpty() ? Caption(m_texts, NoResults, "No test results") : result);
}

// The warning is answered in its own time; the transceiver and the timers go on meanwhile.
void LinkTestForm::ExecuteButton_Click()
{
    const QString text = m_texts.LoadResString(Attention) + Paragraph + m_texts.LoadResString(TakesLong) + Paragraph
        + m_texts.LoadResString(ProceedQuestion);
    auto *warning = new QMessageBox(QMessageBox::Warning, m_texts.LoadResString(WarningTitle), text,
                                    QMessageBox::Ok | QMessageBox::Cancel, this);
    warning->setObjectName(QStringLiteral("LinkTestWarning"));
    warning->setTextFormat(Qt::PlainText);
    // The box outlives this method, so it is made on the heap and deletes itself when it closes.
    warning->setAttribute(Qt::WA_DeleteOnClose);
    connect(warning, &QMessageBox::finished, this, [this](int answer) {
        // The signal carries the value of the chosen button. Escape counts as Cancel, so a
        // dismissed warning starts nothing.
        if (answer != QMessageBox::Ok)
            return;
        m_commands.StartLinkTest();
        close();
    });
    // Returns at once, but blocks input to this window while the box is up, so Execute cannot be
    // clicked a second time meanwhile.
    warning->open();
}

void LinkTestForm::PrintButton_Click()
{
    // Takes the text from the label, so without a result the placeholder is what gets printed.
    m_dialogs.PrintText(this, m_result->text());
}
