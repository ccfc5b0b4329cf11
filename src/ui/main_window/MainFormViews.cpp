/*
 * Switches the main window between its views and sends its keys to the right command. A change of
 * view sets routine priority, records the view in m_view and ends in MainFormSetUp, which lays the
 * controls out for it. Going to the editor or to a form also brings back the texts kept in
 * m_savedComposeTexts while the distress editor used the fields. Work that belongs to other
 * windows goes through hooks, each tested before its call because it may not be set.
 */
#include "MainForm.h"

#include "CommandEngine.h"
#include "ProgramTimers.h"

#include "lists/MainLists.h"

#include "harbour/InHarbourOutput.h"
#include "session/CSession.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr quint8 RoutinePriority = 0;
constexpr quint8 DistressPriority = 1;
constexpr int EditorHotListId = 2001;
constexpr int InboxHotListId = 2003;
constexpr int OutboxHotListId = 2004;
constexpr int EgcHotListId = 2005;
constexpr int InfoLogHotListId = 2006;
constexpr int FirstFunctionKey = 1;
constexpr int LastFunctionKey = 8;
const QString DistressAddress = QStringLiteral("SEARCH & RESCUE;");
}

void MainForm::EditorButton_Click()
{
    ChangeViewEditor();
    CountUse(EditorHotListId);
}

void MainForm::InboxButton_Click()
{
    ShowListView(View::Inbox);
    CountUse(InboxHotListId);
}

void MainForm::OutboxButton_Click()
{
    ShowListView(View::SentItems);
    CountUse(OutboxHotListId);
}

void MainForm::EGCButton_Click()
{
    ShowListView(View::EgcList);
    CountUse(EgcHotListId);
}

void MainForm::mnuInfoLog_Click()
{
    ShowListView(View::InfoLog);
    CountUse(InfoLogHotListId);
}

// The electronic form shown last; the forms themselves come from the forms server.
void MainForm::FormsButton_Click()
{
    if (m_services.hooks.formsButton)
        m_services.hooks.formsButton();
}

void MainForm::PrepareFormMessage()
{
    // Set before the hook is called: IsComposeEditable reads m_view, so the compose controls are
    // told they are not editable while a form is shown.
    m_view = View::ElectronicForm;
    m_services.engine.Session().SetMessagePriority(RoutinePriority);
    RestoreComposeTexts();
    if (m_services.hooks.enableEditorGui)
        m_services.hooks.enableEditorGui(IsComposeEditable());
    // Emptied only after the texts were put back, since HoldsUnsentMessage counts them too.
    // Filling keeps the list's length, on which the indexes in RestoreComposeTexts depend.
    m_savedComposeTexts.fill(QString());
    if (m_lists)
        m_lists->HideLists();
    MainFormSetUp();
}

QWidget *MainForm::FormViewArea() const
{
    return m_clientArea->findChild<QWidget *>(QStringLiteral("oWebBrowser"));
}

void MainForm::ShowListView(View view)
{
    m_services.engine.Session().SetMessagePriority(RoutinePriority);
    m_view = view;
    // The list is loaded before it is shown, and the layout comes last, so the control appears
    // with its contents in place.
    if (m_services.hooks.loadList)
        m_services.hooks.loadList(static_cast<int>(view));
    if (m_lists) {
        switch (view) {
        case View::Inbox: m_lists->ShowInbox(); break;
        case View::SentItems: m_lists->ShowSentItems(); break;
        case View::EgcList: m_lists->ShowEgcList(); break;
        case View::InfoLog: m_lists->ShowInfoLog(); break;
        case View::Editor:
        case View::ElectronicForm: break;
        }
    }
    MainFormSetUp();
}

void MainForm::ChangeViewEditor()
{
    m_services.engine.Session().SetMessagePriority(RoutinePriority);
    RestoreComposeTexts();
    // m_view still names the view being left, so coming from a list this passes false. The second
    // call, after the set-up, passes the answer for the editor view.
    if (m_services.hooks.enableEditorGui)
        m_services.hooks.enableEditorGui(IsComposeEditable());
    m_savedComposeTexts.fill(QString());
    m_view = View::Editor;
    if (m_lists)
        m_lists->HideLists();
    MainFormSetUp();
    if (m_services.hooks.enableEditorGui)
        m_services.hooks.enableEditorGui(IsComposeEditable());
}

// The distress editor left its address in the To field: the crew's texts come back.
void MainForm::RestoreComposeTexts()
{
    // The order To, Cc, Bcc, subject must match SaveComposeTexts, because the texts are put back
    // by index.
    QLineEdit *const fields[] = {m_toField, m_ccField, m_bccField, m_subjectField};
    // Any other text in the To field means the fields already hold the crew's own message, and
    // they are left alone.
    if (m_toField->text() == DistressAddress)
        for (int i = 0; i < 4; ++i)
            fields[i]->setText(m_savedComposeTexts[i]);
}

void MainForm::ChangeToEditor()
{
    // ChangeViewEditor would set the priority back to routine, so a distress message being written
    // is reached through its own editor instead.
    if (m_services.engine.Session().MessagePriority() != DistressPriority)
        ChangeViewEditor();
    else if (m_services.hooks.distressEditor)
        m_services.hooks.distressEditor();
}

bool MainForm::IsComposeEditable() const
{
    return m_view == View::Editor && m_services.engine.Session().MessagePriority() != DistressPriority;
}

void MainForm::SaveComposeTexts()
{
    m_savedComposeTexts = {m_toField->text(), m_ccField->text(), m_bccField->text(), m_subjectField->text()};
}

bool MainForm::HoldsUnsentMessage() const
{
    // The distress editor's own address is none of the crew's typing.
    const QString to = m_toField->text() == DistressAddress ? QString() : m_toField->text();
    // Texts set aside for the distress editor count as well as those on the screen, so a message
    // hidden behind it is not taken for none. Blanks alone do not count.
    const QStringList texts = m_savedComposeTexts
        + QStringList{m_editor->toPlainText(), to, m_ccField->text(), m_bccField->text(), m_subjectField->text()};
    return std::any_of(texts.cbegin(), texts.cend(), [](const QString &text) { return !text.trimmed().isEmpty(); });
}

void MainForm::BackToMessage()
{
    ChangeToEditor();
    BringToFront();
    m_editor->setFocus();
}

void MainForm::UpdateDistressEditorButton()
{
    const bool shown = m_services.engine.Session().IsSolasDistressTerminal();
    m_distressEditorButton->setEnabled(shown);
    // The controls are laid out again only when the answer changes, while the menu is told on each
    // call.
    if (shown != m_distressEditorShown) {
        m_distressEditorShown = shown;
        ApplyLayout();
    }
    emit DistressEditorMenuShown(shown);
}

void MainForm::EnableTimers(bool enabled)
{
    // A queued message on the screen starts its timer again when it is closed.
    if (enabled && !m_queuedBoxOpen)
        m_messageBoxTimer->start();
    else if (!enabled)
        StopMessageBoxTimer();
    m_services.timers.EnableTimers(enabled);
    SwitchWindowTimers(enabled);
}

void MainForm::CountUse(int itemId)
{
    if (m_services.hooks.countUse)
        m_services.hooks.countUse(itemId, 0);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Seen for every object of the program, some still being built or torn down: only key
    // events are looked at, and only then is the object asked what it is.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *control = qobject_cast<QWidget *>(watched);
    // Other windows of the program, such as dialogs opened over this one, keep their keys.
    if (!control || control->window() != this)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The compose shortcuts come before any menu's mnemonic, a hidden menu's too.
        if (m_services.hooks.isEditShortcut && m_services.hooks.isEditShortcut(*static_cast<QKeyEvent *>(event))) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // running a menu shortcut. That press comes back through this filter to Form_KeyDown,
            // where the command is carried out.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (Form_KeyDown(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::InHarbourButton_Click()
{
    m_services.inHarbour.Press();
}

bool MainForm::Form_KeyDown(const QKeyEvent &event)
{
    // The compose shortcuts come first, whichever control has the focus.
    if (m_services.hooks.editShortcut && m_services.hooks.editShortcut(event))
        return true;
    // The keypad flag is dropped here, so Ctrl with the keypad's Enter compares equal to Ctrl
    // alone.
    const Qt::KeyboardModifiers held = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A plain Enter goes on to the control with the focus, where it can start a new line.
        // Ctrl+Shift+Enter is passed on too, as Ctrl must be the only key held.
        if (held != Qt::ControlModifier)
            return false;
        if (m_services.hooks.send)
            m_services.hooks.send();
        return true;
    case Qt::Key_F11:
        InHarbourButton_Click();
        return true;
    case Qt::Key_F12:
        m_hotListTimer->start();
        return true;
    default:
        break;
    }
    // Qt numbers its function keys in sequence: F3 gives 3 and is handled, F9 gives 9 and is
    // passed on. Letters and other keys fall outside 1 to 8 in the same way.
    const int functionKey = event.key() - Qt::Key_F1 + 1;
    if (functionKey < FirstFunctionKey || functionKey > LastFunctionKey || held != Qt::NoModifier)
        return false;
    if (m_services.hooks.functionKey)
        m_services.hooks.functionKey(functionKey);
    return true;
}
