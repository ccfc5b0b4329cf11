#include "StartUp.h"

#include "AppRoot.h"
#include "CommandEngine.h"

#include "transport/ComPortSettings.h"

#include "les_isp/DefaultLesChoice.h"
#include "sent/StaleOutboxCleanUp.h"
#include "templates/cDefaultMessage.h"

#include "files/CrashMarker.h"
#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "files/WorkingFiles.h"
#include "logs/ErrorReport.h"
#include "settings/AppName.h"
#include "sibling/SiblingInstallation.h"
#include "desktop/UserPrompt.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
enum TextId
{
    InfoCaption = 12,
    SetValidPath = 2672,
    ErrorCaption = 2673,
    LoadError = 2706,
    InstanceAlreadyRunning = 2696,
    NotClosedProperly = 2698,
    UnusableConfigPassword = 4600,
    UnusableTransmitPassword = 4601
};

constexpr int MinimumCommandTimeOut = 4;

const QString SettingsSection = QStringLiteral("Settings");
const QString ConfigSection = QStringLiteral("Config");
}

StartUp::StartUp(AppRoot &root) : m_root(root) {}

StartUpOutcome StartUp::Run(const QStringList &arguments, const std::function<bool()> &acceptDisclaimer)
{
    RunState &state = m_root.State();
    SettingsTable &settings = m_root.Settings();
    UserSettings &user = m_root.User();
    Localisation &texts = m_root.Texts();
    const QString dataPath = m_root.Configuration().DataPath();

    state.VersionDigits = QString::number(BREVANTO_VERSION_MAJOR) + QString::number(BREVANTO_VERSION_MINOR).rightJustified(2, u'0');
    state.VersionText = QString::number(BREVANTO_VERSION_MAJOR) + u'.'
        + QString::number(BREVANTO_VERSION_MINOR).rightJustified(2, u'0') + u' ';
    state.BuildText = QString::number(BREVANTO_VERSION_REVISION).rightJustified(3, u'0');
    const double fontSize = Conversions::LeadingNumber(user.ReadSetting(AppName, SettingsSection, QStringLiteral("MsgFontSize"), QStringLiteral("11")));
    // Any stored number is taken; the font rounds it to a size of its list.
    m_root.Font().SetSize(static_cast<int>(Conversions::RoundHalfEven(std::clamp(fontSize, -1.0, 1000.0))));

    // Before anything of the data folder is read or touched.
    if (!QFileInfo(dataPath).isDir())
        return Fail(RuntimeError::FromNumber(RuntimeError::PathNotFound));
    switch (m_root.Instance().TryAcquire(dataPath)) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldByOther:
        if (m_root.Prompt())
            m_root.Prompt()->Show(texts.LoadResString(InstanceAlreadyRunning), texts.LoadResString(InfoCaption), PromptButtons::Ok);
        return StartUpOutcome::AlreadyRunning;
    case InstanceLock::Result::CannotLock:
        return Fail(m_root.Instance().Failure(), InstanceLock::FilePath(dataPath));
    }

    if (m_screen)
        CheckScreen(*m_screen, texts, m_root.ErrorQueue());
    // Before the settings file is read, so a settings file taken over is the one read.
    if (!m_root.SiblingDir().isEmpty())
        SiblingInstallation(m_root.SiblingDir(), dataPath, user).ImportSiblingInstallation();
    settings.ReadIniFile();
    state.Folders = m_root.Files().FoldersFromSettings();
    m_root.Files().CheckWorkingFiles(state.Folders);
    m_root.Language().TellUnreadableChange();
    m_root.Isps().WriteDefaultFileIfMissing();
    m_root.Passwords().TakeOverOldRemotePassword();
    // A password taken over in another program's reversible form could never be typed right.
    if (m_root.Passwords().Config().RemoveUnusable())
        m_root.ErrorQueue().PostMessageBox(texts.LoadResString(UnusableConfigPassword));
    if (m_root.Passwords().Transmit().RemoveUnusable())
        m_root.ErrorQueue().PostMessageBox(texts.LoadResString(UnusableTransmitPassword));
    // Templates an older version kept among the drafts move to their own folder. The start goes
    // on whatever happens; a move that failed is only logged.
    if (const auto failed = cDefaultMessage(dataPath, texts.TextCodePage()).Upgrade(state.Folders.DraftsDir))
        m_root.ErrorLog().AddLine(QStringLiteral("Error %1: %2").arg(failed->number).arg(failed->description));
    m_root.Messages().FinishInterruptedStore();
    m_root.Egc().FinishInterruptedStore();

    if (settings.GetIniValue(QStringLiteral("[AS IS Accepted?]")).toUpper() != QStringLiteral("YES")) {
        if (!acceptDisclaimer || !acceptDisclaimer())
            return StartUpOutcome::DisclaimerRefused;
        settings.SetIniValue(QStringLiteral("[AS IS Accepted?]"), QStringLiteral("YES"), true);
    }

    if (CrashMarker::Begin(dataPath))
        m_root.ErrorQueue().PostMessageBox(texts.LoadResString(NotClosedProperly), texts.LoadResString(InfoCaption));
    state.Closing = false;

    m_root.Isps().ReadIspFileShowingError();
    m_root.Providers().LoadDefaultIsp();
    m_root.Providers().ReadDefaultIsp(state.RecipientFields);

    const int timeOut = Conversions::LeadingLong(user.ReadSetting(AppName, SettingsSection, QStringLiteral("CommandTimeOut"), QStringLiteral("4")));
    m_root.Engine().Poll().SetCommandTimeOut(std::max(timeOut, MinimumCommandTimeOut));

    m_root.BuildFixedNames();
    MigrateOldListLayout();
    m_root.Comm().DeleteOldLog();
    ReadRunOptions(arguments);
    m_root.Book().ReadAddressBookFile();

    for (quint8 ocean = 0; ocean < CConfiguration::NoOcean; ++ocean)
        m_root.Configuration().SetDefaultLes(ocean, settings.GetIniValue(DefaultLesChoice::EntryName(ocean)));
    m_root.Stations().UpdateAvailableLesLists();

    OpenSerialPort();
    ClearStaleOutboxPc(m_root.SentItems());
    QueueFirstCommands();
    return StartUpOutcome::Started;
}

// The start ends here; the window stays open with the reason queued for the user. A start
// that is tried again and fails for the same reason tells it only once.
StartUpOutcome StartUp::Fail(const RuntimeError &error, const QString &fileName)
{
    const Localisation &texts = m_root.Texts();
    QString report = ErrorReport::WithFileExplanation(texts, ErrorReport::Localised(texts, LoadError, error), error.number,
                                                      fileName);
    if (error.number == RuntimeError::PathNotFound)
        report += QStringLiteral("\r\n") + texts.LoadResString(SetValidPath);
    if (report != m_lastFailure)
        m_root.ErrorQueue().PostMessageBox(report, FormatMsg(texts.LoadResString(ErrorCaption), {QString::number(error.number)}));
    m_lastFailure = report;
    return StartUpOutcome::Failed;
}

void StartUp::ReadRunOptions(const QStringList &arguments)
{
    RunState &state = m_root.State();
    SettingsTable &settings = m_root.Settings();
    const QString dataPath = m_root.Configuration().DataPath();

    m_root.Comm().SetEnabled(settings.GetIniValue(QStringLiteral("[Logging]")) == QStringLiteral("Yes")
                             || arguments.join(u' ').contains(QStringLiteral("-log")));

    const QString formsFolder = m_root.User().ReadSetting(AppName, QStringLiteral("ElectronicForms"), QStringLiteral("Dir"), QStringLiteral("html"));
    state.ElectronicFormsAvailable = QFileInfo(FileLookup::ResolvePathIgnoringCase(QDir(dataPath).filePath(formsFolder))).isDir();

    m_root.PcTime().StartUp();

    m_codePage = settings.GetIniValue(QStringLiteral("[CodePage]")) == QStringLiteral("866") ? QStringLiteral("866") : QStringLiteral("1251");
    m_preferredOcean = settings.GetIniValue(QStringLiteral("[Preferred Ocean]"));
    m_compactMode = settings.GetIniValue(QStringLiteral("[Compact Mode]")) == QStringLiteral("1");
}

// Column layouts of the lists were once kept in "Brevanto.dat"; they move to the per-user
// settings and the file goes, unless a layout could not be stored: the next start tries again.
void StartUp::MigrateOldListLayout()
{
    const QString path = FileLookup::ResolveIgnoringCase(m_root.Configuration().DataPath(), QStringLiteral("Brevanto.dat"));
    if (!QFileInfo(path).isFile())
        return;
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return;
    const QStringList lines = TextHelpers::FileLines(TextCodec::Decode(read.contents));
    const struct
    {
        const char *name;
        const char *key;
        const char *suffix;
    } layouts[] = {{"[InboxGrid]", "INBOXGRID", ":1000"}, {"[EGCGrid]", "EGCGRID", ""}, {"[SentItemsGrid]", "SENTITEMSGRID", ""}};
    bool allStored = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const auto &layout : layouts) {
            if (lines[i].compare(QString::fromLatin1(layout.name), Qt::CaseInsensitive) != 0 || i + 1 >= lines.size())
                continue;
            allStored = m_root.User().WriteSetting(AppName, ConfigSection, QString::fromLatin1(layout.key),
                                                   lines[i + 1] + QString::fromLatin1(layout.suffix))
                && allStored;
            ++i;
            break;
        }
    }
    if (allStored)
        QFile::remove(path);
}

// A port that does not open now is tried again by the status poll. The normalised entries
// replace wrong ones in the file at the next save.
void StartUp::OpenSerialPort()
{
    SettingsTable &settings = m_root.Settings();
    if (settings.GetIniValue(QStringLiteral("[HOST Interface]")) != QStringLiteral("COM"))
        return;
    const QString port = ComPortSettings::GetComPort(settings);
    const QString lineSettings = ComPortSettings::GetComSettings(settings);
    m_root.Engine().Serial().OpenComPort(port, lineSettings);
    settings.SetIniValue(QStringLiteral("[COM port]"), port, false);
    settings.SetIniValue(QStringLiteral("[COM Settings]"), lineSettings, false);
}

void StartUp::QueueFirstCommands()
{
    // The first "st -l" carries an extra carriage return, which wakes a transceiver whose
    // command line still holds half a line.
    ICommandSender &commands = m_root.Commands();
    commands.SendCommand(QStringLiteral("st -l\r"), true, false);
    commands.SendCommand(QStringLiteral("st -l"), true, false);
    commands.SendCommand(QStringLiteral("se -p"), true, false);
}
