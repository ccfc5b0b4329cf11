/*
 * Displays the report text held by StatusReplies and lets the user print or save it. The window
 * keeps no copy of its own beyond what the text box shows: SetCaptions, printing and saving ask
 * StatusReplies for the text, and a change signal brings new text to ShowReports. All ways of
 * closing meet in done, which stops listening and then clears the shared report.
 */
#include "TransceiverStatusForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/CommonDialogs.h"

#include "status/StatusReplies.h"

#include "l10n/Localisation.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Ids for the string table; they belong to this window's wording, so Ok is 2166 here but 3 in the
// system information window.
enum TextId
{
    Cancel = 4,
    Save = 1980,
    Print = 2362,
    Ok = 2166,
    WindowCaption = 2515
};

const QString ProposedFileName = QStringLiteral("Status.txt");
const QString SaveTitle = QStringLiteral("Save Transceiver status");
}

TransceiverStatusForm::TransceiverStatusForm(StatusReplies &replies, CommonDialogs &dialogs, const Localisation &texts,
                                             QWidget *owner)
    : QDialog(owner), m_replies(replies), m_dialogs(dialogs), m_texts(texts), m_output(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("TransceiverStatusForm"));
    m_output->setObjectName(QStringLiteral("statusoutput"));
    m_output->setReadOnly(true);
    // The report is a table in fixed columns.
    m_output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_output->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *buttons = new QDialogButtonBox(this);
    const auto add = [&](const char *name, QDialogButtonBox::ButtonRole role) {
        // Made without text: SetCaptions finds the button by its object name and labels it, so the
        // names here and there must match.
        QPushButton *button = buttons->addButton(QString(), role);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    // The action role leaves the window open after the click; only the accept and reject roles set
    // off the signals connected to closing below.
    connect(add("PrintButton", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            &TransceiverStatusForm::PrintButton_Click);
    connect(add("SaveButton", QDialogButtonBox::ActionRole), &QPushButton::clicked, this, &TransceiverStatusForm::SaveButton_Click);
    add("OKButton", QDialogButtonBox::AcceptRole)->setDefault(true);
    add("CancelButton", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_output);
    layout->addWidget(buttons);

    connect(&texts, &Localisation::LanguageChanged, this, &TransceiverStatusForm::SetCaptions);
    connect(&replies, &StatusReplies::TransceiverStatusChanged, this, &TransceiverStatusForm::ShowReports);
    // Needs the buttons and the text box in place. It also does the first fill, so reports that
    // came in before the window was made are shown.
    SetCaptions();
    const QFontMetrics metrics(m_output->font());
    // Room for about 60 columns and 24 lines of the fixed-width font, the frame and buttons
    // included.
    resize(metrics.horizontalAdvance(QString(60, u'M')), metrics.lineSpacing() * 24);
    CentreOverMainWindow(*this, owner);
}

void TransceiverStatusForm::SetCaptions()
{
    const auto set = [this](const char *name, int id, const char *design) {
        findChild<QPushButton *>(QLatin1String(name))->setText(Caption(m_texts, id, design));
    };
    set("OKButton", Ok, "&Ok");
    set("CancelButton", Cancel, "&Cancel");
    set("SaveButton", Save, "&Save...");
    set("PrintButton", Print, "&Print...");
    // The title may be this window's own translated text, so it is worked out again along with the
    // captions.
    ShowReports(m_replies.StatusReportText(), m_replies.StatusReportCaption());
}

void TransceiverStatusForm::ShowReports(const QString &text, const QString &caption)
{
    // A caption that came with the report wins; the translated title stands in when there is none.
    setWindowTitle(caption.isEmpty() ? Caption(m_texts, WindowCaption, "Transceiver Status") : caption);
    m_output->setPlainText(text);
    // Setting the text puts the cursor back at the start, so it is moved to bring the newest
    // report into view.
    m_output->moveCursor(QTextCursor::End);
}

void TransceiverStatusForm::PrintButton_Click()
{
    m_dialogs.PrintText(this, m_replies.StatusReportText());
}

void TransceiverStatusForm::SaveButton_Click()
{
    // A fresh variable for each call: this window carries no folder over from one save to the
    // next.
    QString startFolder;
    m_dialogs.SaveToFile(this, m_replies.StatusReportText(), ProposedFileName, SaveTitle, startFolder);
}

// OK, Cancel, Escape and the title bar's close button all end here, through accept or reject, so
// the clearing need not be repeated for each.
void TransceiverStatusForm::done(int result)
{
    // Must come before the clearing, so that a change signalled by it no longer reaches
    // ShowReports. From here on this instance follows no more reports; another opening needs a new
    // one.
    disconnect(&m_replies, nullptr, this, nullptr);
    m_replies.ClearStatusReport();
    QDialog::done(result);
}
