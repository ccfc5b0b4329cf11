#include "LanguageSelect.h"

#include "ButtonRow.h"

#include "reporting_windows/OkCancelButtons.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/MessageBoxLines.h"

#include "LanguageChange.h"

#include "l10n/LanguageChoice.h"
#include "l10n/Localisation.h"

#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace
{
enum TextId
{
    Cancel = 4,
    Ok = 1906,
    WindowCaption = 2124,
    RestartText = 2984,
    RestartCaption = 3011,
    Converting = 4907,
    UnsentMessageLost = 5420
};

// How often the progress of a change is drawn at most.
constexpr int ProgressPaceMs = 200;
}

LanguageSelect::LanguageSelect(LanguageChoice &choice, Localisation &texts, LanguageChange &change, std::function<void()> closeProgram,
                               QWidget *mainWindow, UnsentMessage unsent)
    : QDialog(mainWindow), m_choice(choice), m_texts(texts), m_change(change), m_closeProgram(std::move(closeProgram)),
      m_unsent(std::move(unsent)), m_list(new QListWidget(this)),
      m_showAtStart(choice.ShowAtStart())
{
    setObjectName(QStringLiteral("LanguageSelect"));
    m_list->setObjectName(QStringLiteral("LanguageList"));
    const OkCancelButtons buttons(this, QString(), QString());
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    for (const int lcid : Localisation::SupportedLanguages()) {
        auto *item = new QListWidgetItem(LanguageChoice::NativeLanguageName(lcid), m_list);
        item->setData(Qt::UserRole, lcid);
        if (lcid == texts.Language())
            m_list->setCurrentItem(item);
    }
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 40);
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * (m_list->count() + 1));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(ButtonRow(m_ok, m_cancel));

    connect(m_ok, &QPushButton::clicked, this, &LanguageSelect::OKButton_Click);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &LanguageSelect::OKButton_Click);
    connect(&texts, &Localisation::LanguageChanged, this, &LanguageSelect::SetCaptions);
    connect(&change, &LanguageChange::Finished, this, &LanguageSelect::ChangeFinished);
    SetCaptions();
    adjustSize();
    CentreOverMainWindow(*this, mainWindow);
}

LanguageSelect::~LanguageSelect()
{
    Unload();
}

void LanguageSelect::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Select Language"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "&Cancel"));
}

// The language chosen is not compared with the one in use: choosing it again closes the
// program all the same.
void LanguageSelect::OKButton_Click()
{
    const QListWidgetItem *chosen = m_list->currentItem();
    if (!chosen) {
        reject();
        return;
    }
    const int lcid = chosen->data(Qt::UserRole).toInt();
    if (m_unsent.held && m_unsent.held())
        AskAboutUnsentMessage(lcid);
    else
        Change(lcid);
}

void LanguageSelect::AskAboutUnsentMessage(int lcid)
{
    auto *box = new QMessageBox(QMessageBox::Question, windowTitle(), m_texts.LoadResString(UnsentMessageLost),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("UnsentMessageBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::No);
    KeepMessageBoxLinesWhole(*box);
    connect(box, &QMessageBox::finished, this, [this, lcid](int answer) {
        if (answer == QMessageBox::Yes) {
            Change(lcid);
            return;
        }
        reject();
        if (m_unsent.goBack)
            m_unsent.goBack();
    });
    box->open();
}

void LanguageSelect::Change(int lcid)
{
    // The language and the stored texts change now, so the restart notice comes in the
    // language chosen.
    m_changing = true;
    m_change.Change(lcid);
    if (m_change.Running())
        ShowProgress();
}

void LanguageSelect::ShowProgress()
{
    m_progress = new QProgressDialog(m_texts.LoadResString(Converting), Caption(m_texts, Cancel, "&Cancel"), 0, 0, this);
    m_progress->setObjectName(QStringLiteral("LanguageProgress"));
    m_progress->setWindowTitle(windowTitle());
    // The crew's files wait for the conversion: nothing else of the program is typed into
    // meanwhile, while its timers and its link go on.
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    // The bar is drawn anew the moment its value moves, and a modal progress window lets every
    // waiting event run then: told of each step, the windows' thread would wait for as many
    // drawings while the change keeps every processor busy. It follows at a reader's pace.
    auto *pace = m_progressPace = new QTimer(m_progress);
    pace->setSingleShot(true);
    pace->setInterval(ProgressPaceMs);
    auto told = std::make_shared<std::pair<qsizetype, qsizetype>>(0, 0);
    connect(&m_change, &LanguageChange::Progress, pace, [pace, told](qsizetype done, qsizetype total) {
        *told = {done, total};
        if (!pace->isActive())
            pace->start();
    });
    connect(pace, &QTimer::timeout, m_progress, [progress = m_progress, told] {
        progress->setMaximum(int(told->second));
        progress->setValue(int(told->first));
    });
    connect(m_progress, &QProgressDialog::canceled, &m_change, &LanguageChange::Cancel);
    m_progress->show();
}

void LanguageSelect::ChangeFinished(bool changed, const QString &text)
{
    if (!std::exchange(m_changing, false))
        return;
    if (m_progress) {
        m_progressPace->stop();
        m_progress->disconnect(&m_change);
        m_progress->deleteLater();
        m_progress->hide();
        m_progress = nullptr;
    }
    if (!changed) {
        if (text.isEmpty())
            return;
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("LanguageRefusedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        KeepMessageBoxLinesWhole(*box);
        box->open();
        return;
    }
    // The change stored the choice, the show-at-start flag off, where it waited for the disk
    // away from the windows' thread: it is not written again here.
    m_showAtStart = false;
    m_stored = true;
    // Owned by the main window: the notice stays when this window goes.
    QWidget *owner = parentWidget() ? parentWidget() : this;
    // What the change tells besides (a log set aside) follows the restart text.
    const QString restart = m_texts.LoadResString(RestartText);
    auto *box = new QMessageBox(QMessageBox::NoIcon, m_texts.LoadResString(RestartCaption),
                                text.isEmpty() ? restart : restart + QStringLiteral("\r\n\r\n") + text, QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("RestartBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    KeepMessageBoxLinesWhole(*box);
    connect(box, &QMessageBox::finished, box, [closeProgram = m_closeProgram] {
        if (closeProgram)
            closeProgram();
    });
    box->open();
    if (owner != this)
        close();
}

void LanguageSelect::reject()
{
    Unload();
    QDialog::reject();
}

void LanguageSelect::Unload()
{
    if (std::exchange(m_stored, true))
        return;
    m_choice.Store(m_texts.Language(), m_showAtStart);
}
