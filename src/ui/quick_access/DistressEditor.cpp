/*
 * Turns the compose view into a distress message in steps chained by the callbacks of two modal
 * prompts: the question, Enter on a yes, then a notice, and TakeTheFields once the notice is
 * closed. The session's message priority is what tells distress mode from normal writing. Enter
 * sets it before the notice appears, so a further press from then on only moves the focus.
 */
#include "DistressEditor.h"

#include "compose/EditorCommands.h"
#include "egc_distress/DistressEditorInfo.h"
#include "main_window/MainForm.h"
#include "ui_support/cShowModal.h"

#include "l10n/Localisation.h"
#include "session/CSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace
{
enum TextId
{
    Important = 322,
    WriteInEnglish = 500,
    SentToMrcc = 503,
    ContinueQuestion = 504
};

constexpr quint8 DistressPriority = 1;
// The id of the distress editor's row in HotListCommands, which is marked as not counted at the
// menu because Enter counts it.
constexpr int DistressEditorHotListId = 2002;
constexpr int NoticePointSize = 10;
const QString DistressAddress = QStringLiteral("SEARCH & RESCUE;");

// A prompt of the distress editor: red, 10 points, centred.
DistressEditorInfo *Prompt(DistressEditorInfo::Kind kind, const Localisation &texts, const QString &caption,
                           const QString &text, QWidget &owner)
{
    auto *prompt = new DistressEditorInfo(kind, texts, &owner);
    prompt->setWindowTitle(caption);
    prompt->SetText(text);
    // The label is reached by its object name, which must stay the same as in DistressEditorInfo.
    auto *label = prompt->findChild<QLabel *>(QStringLiteral("DistressEditorInfoText"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    QFont font = label->font();
    font.setPointSize(NoticePointSize);
    label->setFont(font);
    return prompt;
}
}

DistressEditor::DistressEditor(Services services, MainForm &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_window(mainWindow)
{
}

void DistressEditor::DistressEditorButton_Click()
{
    if (m_services.session.MessagePriority() == DistressPriority) {
        FocusEditor();
        return;
    }
    const Localisation &texts = m_services.texts;
    const QString question = texts.LoadResString(ContinueQuestion);
    DistressEditorInfo *ask = Prompt(DistressEditorInfo::Kind::YesNo, texts, question,
                                     texts.LoadResString(SentToMrcc) + QStringLiteral("\n\n") + question, m_window);
    cShowModal::ShowModal(ask, &m_window, [this, ask] {
        // Only 1 is a yes; any other result leaves the priority and the fields as they were.
        const bool yes = ask->Result() == 1;
        ask->deleteLater();
        if (yes)
            Enter();
        else
            FocusEditor();
    });
}

void DistressEditor::Enter()
{
    m_window.ChangeViewEditor();
    // Counted after the crew has agreed, so a refused question adds no use to the hot list.
    if (m_services.countUse)
        m_services.countUse(DistressEditorHotListId, 0);
    m_services.session.SetMessagePriority(DistressPriority);
    const Localisation &texts = m_services.texts;
    DistressEditorInfo *notice = Prompt(DistressEditorInfo::Kind::Notice, texts, texts.LoadResString(Important),
                                        texts.LoadResString(WriteInEnglish), m_window);
    cShowModal::ShowModal(notice, &m_window, [this, notice] {
        notice->deleteLater();
        TakeTheFields();
    });
}

void DistressEditor::TakeTheFields()
{
    // The crew's texts wait for the normal editor; the normal editor view emptied the store.
    m_window.SaveComposeTexts();
    // Emptied only after the save above, or the crew's own texts would be lost.
    for (const char *name : {"ToFieldText", "CCFieldText", "BccFieldText", "SubjectFieldText"})
        m_window.findChild<QLineEdit *>(QLatin1String(name))->clear();
    m_window.findChild<QLineEdit *>(QStringLiteral("ToFieldText"))->setText(DistressAddress);
    if (m_services.enableEditorGui)
        m_services.enableEditorGui(m_window.IsComposeEditable());
    auto *editor = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
    // The cursor goes to the start first so that the position, mobile number and vessel lines land
    // above any text already written.
    editor->moveCursor(QTextCursor::Start);
    m_services.editor.InsertPosition_Click();
    m_services.editor.insertmobilenumber_Click();
    m_services.editor.mnuInsertVesselData_Click();
    FocusEditor();
}

void DistressEditor::FocusEditor()
{
    auto *editor = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
    // After a no, the editor may not be the view on show; the focus then stays where it is.
    if (editor && editor->isVisible())
        editor->setFocus();
}
