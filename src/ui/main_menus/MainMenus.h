#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class CInfo;
class ConfigPasswordGate;
class CSession;
class ICommandSender;
class LinkMenuCommands;
class Localisation;
class MobileNoChangeForm;
class QAction;
class QMainWindow;
class ReplyFormat;
class SettingsTable;
class VerifyConfigPasswordForm;

// The main window's menu bar: the whole tree with its shortcuts and first states, the
// commands that go straight to the transceiver, the configuration password in front of the
// protected commands, and the enabling by connection, model, version and language.
//
// Commands whose work belongs to another window are given to it with SetHandler; until
// then their items stay disabled. The Debug and Test menus are hidden from the start and
// shown only after the configuration password (OpenDebugMenus).
class MainMenus final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        LinkMenuCommands &commands;
        ConfigPasswordGate &gate;
        const CSession &session;
        SettingsTable &settings;
        const Localisation &texts;
        ICommandSender &sender;
        CInfo &info;
        const ReplyFormat &format;
    };

    MainMenus(Services services, QMainWindow *window);
    ~MainMenus() override;

    // An item or submenu by its control name; null for an unknown name.
    QAction *Item(const QString &name) const;
    // The work of an item that opens another window; a protected item runs it behind the
    // configuration password. Throws std::logic_error for a name no item has, an empty
    // handler or an item that has one already.
    void SetHandler(const QString &name, std::function<void()> handler);
    // The work a protected item does once the password was given, when it differs from its
    // work without a password.
    void SetPasswordHandler(const QString &name, std::function<void()> handler);
    // Whether the item or submenu has something to run; one without stays disabled.
    bool HasWork(const QString &name) const;

    // The link came up (true) or went down (false).
    void UpdateMenu(bool enabled);
    // The connected transceiver's class, distress class and version, and the language.
    void UpdateModelDependentControls();
    // "Select Code Page" is shown in the Russian interface only.
    void ShowCodePageMenu();
    void SetCaptions();

    // The developers' menus, after the configuration password.
    void OpenDebugMenus();
    // At start-up, once the settings are read: the stored "[Preferred Ocean]" is checked.
    void CheckStoredPreferredOcean();
    // The transceiver's preferred ocean ('E', 'W', 'I', 'P', 'N') as its status report gives it.
    void CheckPreferredOcean(QChar letter);

    // Null while closed.
    MobileNoChangeForm *MobileNumberWindow() const;
    VerifyConfigPasswordForm *PasswordWindow() const;

signals:
    void DebugModeChanged(bool on);
    // UpdateMenu has set the items that follow the link.
    void MenuUpdated(bool enabled);
    // SetCaptions has put the items' plain captions back; captions made from data go on top.
    void CaptionsSet();

private:
    // The check mark on the preferred ocean's item alone.
    void CheckOnlyPreferred();
    void Build();
    void Connect(const char *name, std::function<void()> handler);
    void ConnectCommands();
    void ConnectProtected();
    void ConnectDebugAndTest();
    void Protect(const char *name, int action, std::function<void()> directPath, std::function<void()> afterPassword);
    static bool IsLinkItem(const QString &name);
    void RunHandler(const QString &name);
    void ShowDebugMenus();
    void SetPreferredOcean(const char *name, int ocean);
    void SetDebugMode(bool on);
    void ShowMobileNumberWindow();
    void AskPassword();
    void SetEnabled(const char *name, bool enabled);
    void SetVisible(const char *name, bool visible);

    Services m_services;
    QMainWindow *m_window;
    QHash<QString, QAction *> m_items;
    QList<QPair<QAction *, int>> m_captions;
    QHash<QString, std::function<void()>> m_handlers;
    QHash<QString, std::function<void()>> m_passwordHandlers;
    // Items with nothing to run stay disabled whatever the link.
    QSet<QString> m_runnable;
    QSet<QString> m_protected;
    bool m_linkUp = true;
    QString m_preferredOcean = QStringLiteral("PreferredNoneMenu");
    bool m_debugMenusOpen = false;
    QPointer<MobileNoChangeForm> m_mobileNumber;
    QPointer<VerifyConfigPasswordForm> m_password;
};
