/*
 * Fills the compose fields and the editor from a template chosen by menu item or function key;
 * both ways meet in HandleFunctionKey, which hands the template's number to LoadDefaultMessage.
 * SetMenuHandlers has to run first, because UpdateFMenu does nothing until the menus are known. No
 * template is kept between calls: each operation makes its own cDefaultMessage from the data path
 * and the current code page. A key without a template file leads to the function-key window, which
 * reports its changes back through UpdateFMenu.
 */
#include "DefaultMessages.h"

#include "FunctionKeyForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/LiteralCaption.h"

#include "templates/cDefaultMessage.h"

#include "l10n/Localisation.h"
#include "session/CSession.h"
#include "desktop/UserPrompt.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{
enum TextId
{
    Empty = 2060,
    LoadErrorTitle = 3044,
    NotLoaded = 3045,
    LoadTitle = 3046,
    LoadQuestion = 3047,
    DistressEditorInUse = 3262
};

constexpr quint8 DistressPriority = 1;

QString MenuItem(int index)
{
    return QStringLiteral("mnuF(%1)").arg(index);
}
}

DefaultMessages::DefaultMessages(Services services, QWidget &mainWindow)
    : QObject(&mainWindow), m_services(std::move(services)), m_mainWindow(mainWindow)
{
}

void DefaultMessages::SetMenuHandlers(MainMenus &menus)
{
    m_menus = &menus;
    // Menu items count from 0, templates from 1: mnuF(0) passes F1 and so loads template 1,
    // mnuF(7) passes F8 and loads template 8.
    for (int index = 0; index < cDefaultMessage::SlotCount; ++index)
        menus.SetHandler(MenuItem(index), [this, index] { HandleFunctionKey(Qt::Key_F1 + index, Qt::NoModifier); });
    menus.SetHandler(QStringLiteral("mnuFunctionKeySetup"), [this] { mnuFunctionKeySetup_Click(); });
    UpdateFMenu();
    // The start and each language change set the keys' plain captions first.
    connect(&menus, &MainMenus::CaptionsSet, this, &DefaultMessages::UpdateFMenu);
    // Queued, so that it runs after the receivers that LanguageChanged calls directly, whatever
    // the order of connection. A plain caption set after this update would wipe out the template
    // names.
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &DefaultMessages::UpdateFMenu, Qt::QueuedConnection);
}

void DefaultMessages::UpdateFMenu()
{
    if (!m_menus)
        return;
    cDefaultMessage message(m_services.dataPath, m_services.texts.TextCodePage());
    for (int n = 1; n <= cDefaultMessage::SlotCount; ++n) {
        const QString name = message.LoadMessage(n) ? LiteralCaption(message.GetName()) : m_services.texts.LoadResString(Empty);
        if (QAction *item = m_menus->Item(MenuItem(n - 1)))
            item->setText(QStringLiteral("F%1 [%2]").arg(n).arg(name));
    }
}

bool DefaultMessages::HandleFunctionKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt rule a key out; other modifier flags are ignored. The result tells
    // that the key was taken, even when the crew then declines the template.
    if (key < Qt::Key_F1 || key > Qt::Key_F8 || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    LoadDefaultMessage(key - Qt::Key_F1 + 1);
    return true;
}

void DefaultMessages::LoadDefaultMessage(int n)
{
    const Localisation &texts = m_services.texts;
    IUserPrompt *prompt = m_services.prompt;
    // Tested before the file is looked for, so a key without a template does not open the
    // function-key window either while the distress editor is in use.
    if (m_services.session.MessagePriority() == DistressPriority) {
        if (prompt)
            prompt->Show(texts.LoadResString(DistressEditorInUse), texts.LoadResString(LoadTitle), PromptButtons::Ok);
        return;
    }
    cDefaultMessage message(m_services.dataPath, m_services.texts.TextCodePage());
    message.Init(n);
    if (!message.ExistsFile()) {
        ShowKeyWindow(n);
        return;
    }
    if (!message.LoadMessage(n)) {
        if (prompt)
            prompt->Show(texts.LoadResString(NotLoaded), texts.LoadResString(LoadErrorTitle), PromptButtons::Ok);
        return;
    }
    // Without a prompt there is nobody to agree to the replacement, so the texts being written are
    // kept.
    if (!prompt)
        return;
    // The callback holds its own copy of the template, since the answer may come after this method
    // and its local object are gone.
    prompt->Show(texts.LoadResString(LoadQuestion) + QStringLiteral(": ") + message.GetName(), texts.LoadResString(LoadTitle),
                 PromptButtons::YesNo, [this, message](PromptAnswer answer) {
                     // The distress editor may have been entered while the question was open.
                     if (answer == PromptAnswer::Yes && m_services.session.MessagePriority() != DistressPriority)
                         Replace(message);
                 });
}

void DefaultMessages::Replace(const cDefaultMessage &message)
{
    const struct
    {
        const char *name;
        QString text;
    } fields[] = {{"ToFieldText", message.GetTo()},
                  {"CCFieldText", message.GetCc()},
                  {"BccFieldText", message.GetBcc()},
                  {"SubjectFieldText", message.GetSubject()}};
    // A field that is not found is passed over, and the others are still filled. An empty template
    // field empties its box.
    for (const auto &field : fields)
        if (auto *box = m_mainWindow.findChild<QLineEdit *>(QLatin1String(field.name)))
            box->setText(field.text);
    // Any line end the file holds becomes one line break of the editor, which gives CR LF.
    QString body = message.GetBodyText();
    // The pairs go first: "a\r\nb" becomes "a\nb". Replacing single CRs first would turn it into
    // "a\n\nb".
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (auto *editor = m_mainWindow.findChild<QPlainTextEdit *>(QStringLiteral("Editor")))
        editor->setPlainText(body);
}

void DefaultMessages::mnuFunctionKeySetup_Click()
{
    ShowKeyWindow(0);
}

FunctionKeyForm *DefaultMessages::KeyWindow() const
{
    // A closed window is released a moment later.
    return m_keyWindow && m_keyWindow->isVisible() ? m_keyWindow.data() : nullptr;
}

void DefaultMessages::ShowKeyWindow(int key)
{
    if (!KeyWindow())
        m_keyWindow = new FunctionKeyForm({m_services.dataPath, m_services.texts, m_services.prompt, [this] { UpdateFMenu(); }},
                                          m_mainWindow);
    // Set before show(), because showEvent selects the row from it. A window already visible gets
    // no show event, so its row is selected directly.
    m_keyWindow->SelectedKey = key;
    if (m_keyWindow->isVisible())
        m_keyWindow->SelectKey(key);
    m_keyWindow->show();
    m_keyWindow->raise();
}
