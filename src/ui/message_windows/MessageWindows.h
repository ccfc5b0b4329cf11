#pragma once

#include "lists/IMessageOpener.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CommonDialogs;
class DefineSignatureForm;
class IUserPrompt;
class Localisation;
class MainForm;
class MainLists;
class MainMenus;
class MessageForm;
class SettingsTable;
class UserSettings;
class cErrorLog;
class cErrorQueue;
class cFont;
struct DataFolders;

// The message viewer as the lists open it, and the signature editor of the Edit menu. Each
// window has one instance at a time, made when it opens and released when it closes; the
// viewer steps through the list it was opened from.
class MessageWindows final : public QObject, public IMessageOpener
{
    Q_OBJECT

public:
    struct Services
    {
        const Localisation &texts;
        UserSettings &user;
        SettingsTable &settings;       // the signature
        cErrorQueue &messages;
        cErrorLog &errorLog;
        IUserPrompt *prompt;
        CommonDialogs &dialogs;
        const cFont &font;
        const DataFolders &folders;
        // One use of a command for the hot list, by its caption's string id and its menu's.
        std::function<void(int itemId, int parentId)> countUse;
    };

    MessageWindows(Services services, MainForm &mainWindow);

    // The lists whose rows the viewer shows, for its Next and Previous buttons.
    void SetLists(MainLists &lists) { m_lists = &lists; }
    // The Define-signature item of the Edit menu.
    void SetMenuHandlers(MainMenus &menus);

    bool LoadText(const QString &folder, const QString &fileName, bool nextAvailable, bool previousAvailable,
                  Kind kind) override;
    void SetStepsAvailable(bool nextAvailable, bool previousAvailable) override;
    void DefineSignature_Click();
    // The main window's text size changed: an open viewer takes it (the main window's hook).
    void TextSizeChanged(int size);

    // Null while closed.
    MessageForm *Viewer() const;
    DefineSignatureForm *SignatureEditor() const;

private:
    void Step(Kind kind, bool next);

    Services m_services;
    MainForm &m_mainWindow;
    MainLists *m_lists = nullptr;
    QPointer<MessageForm> m_viewer;
    QPointer<DefineSignatureForm> m_signature;
};
