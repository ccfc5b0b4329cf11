/*
 * Carries out the commands of a decoded packet by looking each name up in a table that gives its
 * parameter count and its handler. ProcessConfig runs them in packet order, goes on after a
 * failure and returns true only if none failed. The handlers write pages, the provider list,
 * address-book entries and default settings, or send the end of a log file to an address-book
 * entry. They get the packet's body through m_body and report by log lines and a bool. SetLogFile
 * has to be called first, because Log drops its lines while there is no log.
 */
#include "cRemoteConfigProcess.h"

#include "FormPageName.h"
#include "LogSafeText.h"

#include "addressbook/cAddressBook.h"
#include "sending/CTransmission.h"
#include "sending/MessageSending.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "logs/DebugLog.h"
#include "settings/CConfiguration.h"
#include "les_isp/IspList.h"
#include "settings/SettingsTable.h"
#include "text/AddressChecks.h"
#include "text/Conversions.h"
#include "text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace
{
const QString SaveHtml = QStringLiteral("SAVEHTML");
const QString SaveIsp = QStringLiteral("SAVEISP");
const QString SaveContact = QStringLiteral("SAVECONTACT");
const QString SetDefLes = QStringLiteral("SETDEFLES");
const QString SetDefIsp = QStringLiteral("SETDEFISP");
const QString RemoteLogFile = QStringLiteral("RemoteLog.txt");
const QString HtmlFolder = QStringLiteral("html");
constexpr double MaxLogCharacters = 10000;
constexpr int Queued = CTransmission::Queued;

// The values are the positions of the words in the list in GetAddressType, so neither can be
// reordered alone.
enum NetworkType
{
    Email = 0,
    Mobile = 3,
    Dnid = 6
};

// The presentations the address book stores: 5, 7 or 8 bits.
bool IsPresentation(std::optional<qint16> presentation)
{
    // An empty optional equals none of the three numbers, so a presentation that could not be
    // converted is refused too.
    return presentation == 5 || presentation == 7 || presentation == 8;
}

// A field of the address book, and of the recipient fields its names go into, keeps its
// separators (":" in the file, ";" between names) and its line to itself.
bool FitsAddressBook(const QString &field)
{
    // An empty field passes, since only the characters present are tested.
    return std::none_of(field.cbegin(), field.cend(),
                        [](QChar c) { return c == u':' || c == u';' || c.category() == QChar::Other_Control; });
}

// The shore writes the names in a packet in the ship's code page, that of the interface's
// language: the link reads the packet's bytes as Windows-1252, and a name the program looks
// up or stores (a file, an address-book entry) takes them as they came, in the page of its files.
QString AsPageText(const QString &linkText, CodePage page)
{
    // Encoding without a page restores the bytes of the link, which are then read in the given
    // page. The byte E0 (hexadecimal) arrives as "à", for example, and becomes the Cyrillic "а"
    // when the page is Windows-1251.
    return TextCodec::Decode(TextCodec::Encode(linkText), page);
}

// The leading number of a text, rounded half to even.
double RoundedNumber(const QString &text)
{
    // 2.5 gives 2 and 3.5 gives 4.
    return Conversions::RoundHalfEven(Conversions::LeadingNumber(text));
}

RuntimeError MissingText(int code)
{
    // Lets a sending result whose status text is empty be logged through Failed like a run-time
    // error.
    return {326, QStringLiteral("Resource with identifier '%1' not found").arg(code)};
}
}

// The number in a row is the exact parameter count that ProcessConfig demands before it calls the
// handler, so a handler can rely on the parameters it reads having been sent. The lambdas capture
// this: a copied table would go on calling the object it was built in.
cRemoteConfigProcess::cRemoteConfigProcess(RemoteConfigServices services)
    : m_services(services),
      m_table{{{SaveHtml, 1, [this](const Params &p) { return ProcessSAVEHTML(p[0]); }},
               {SaveIsp, 0, [this](const Params &) { return ProcessSAVEISP(); }},
               {SaveContact, 5, [this](const Params &p) { return ProcessSAVECONTACT(p[0], p[1], p[2], p[3], p[4]); }},
               {SetDefLes, 4, [this](const Params &p) { return ProcessSETDEFLES(p); }},
               {SetDefIsp, 1, [this](const Params &p) { return ProcessSETDEFISP(p[0]); }},
               {QStringLiteral("GETDEBUGLOG"), 2, [this](const Params &p) { return ProcessGETDEBUGLOG(p[0], p[1]); }},
               {QStringLiteral("GETREMCONFLOG"), 2, [this](const Params &p) { return ProcessGETREMCONFLOG(p[0], p[1]); }}}}
{
}

// A second call replaces the log. The name is kept as well, because SAVECONTACT passes it on to
// the address book.
void cRemoteConfigProcess::SetLogFile(const QString &fileName)
{
    m_logFileName = fileName;
    m_log.emplace(m_services.configuration.DataPath(), m_services.clock, m_services.texts);
    m_log->SetLogFile(fileName);
}

void cRemoteConfigProcess::Log(const QString &text)
{
    if (m_log)
        m_log->Log(text);
}

// A command that is unknown, not valid or has the wrong number of parameters is skipped and counts
// as failed. What earlier commands changed stays in effect when a later one fails, and an empty
// list gives true.
bool cRemoteConfigProcess::ProcessConfig(const RemoteConfigPacket &packet)
{
    bool result = true;
    for (const RemoteConfigCommand &command : packet.Commands) {
        bool ok = false;
        const auto row = std::find_if(m_table.cbegin(), m_table.cend(), [&](const CommandRow &r) { return r.Name == command.Name; });
        if (row == m_table.cend()) {
            // The decoder has logged the command as not valid.
        } else if (!command.Valid) {
            Log(QStringLiteral("Error processing command '") + command.Name + QStringLiteral("': Command not valid"));
        } else if (command.ParamCount != row->ParamCount) {
            Log(QStringLiteral("Error in command '") + command.Name + QStringLiteral("': Wrong number of parameters"));
        } else {
            // The body belongs to the packet, not to one command: two SAVEHTML commands in a
            // packet write the same contents under two names.
            m_body = packet.Body;
            Log(QStringLiteral("Processing command ") + command.Name + QStringLiteral("..."));
            ok = row->run(command.Params);
            LogCommandResult(command.Name, ok);
        }
        result = result && ok;
    }
    return result;
}

void cRemoteConfigProcess::LogCommandResult(const QString &name, bool ok)
{
    Log(QStringLiteral("Command ") + name + (ok ? QStringLiteral(" completed sucessfully") : QStringLiteral(" failed")));
}

// Returns false in each case, so a handler can log an error and leave in one statement. An empty
// consequence adds no second line.
bool cRemoteConfigProcess::Failed(const QString &command, const RuntimeError &error, const QString &consequence)
{
    LogFor(command, QStringLiteral(":Error '") + QString::number(error.number) + QStringLiteral("' ") + error.description);
    if (!consequence.isEmpty())
        LogFor(command, consequence);
    return false;
}

QString cRemoteConfigProcess::DataFile(const QString &name) const
{
    // The handlers reach the files of the data folder through here, so that names are resolved in
    // one way, ignoring case.
    return FileLookup::ResolveIgnoringCase(m_services.configuration.DataPath(), name);
}

int cRemoteConfigProcess::GetAddressType(const QString &word)
{
    static const QStringList Words = {QStringLiteral("email"), QStringLiteral("telex"), QStringLiteral("fax"),
                                      QStringLiteral("mobile"), QStringLiteral("modem"), QStringLiteral("sac"),
                                      QStringLiteral("dnid"), QStringLiteral("x25")};
    // indexOf gives -1 for an unknown word, and max turns that into Email: "Fax" gives 2, while
    // "pager" gives 0 and its address is then checked as an e-mail address.
    return std::max<int>(Words.indexOf(word.toLower()), Email);
}

bool cRemoteConfigProcess::ProcessSAVEHTML(const QString &fileName)
{
    const FormPageName page = FormPageName::Parse(AsPageText(fileName, m_services.texts.TextCodePage()));
    // The escaped name is for the log only; the file itself is looked up and written under
    // page.fileName.
    const QString shownName = LogSafeText::Escape(page.fileName);
    const QString illegalPath = QStringLiteral(":Error: illegal character(s) in file path (") + LogSafeText::Escape(page.folderPart) + u')';
    switch (page.problem) {
    case FormPageName::Problem::EmptyName:
        LogFor(SaveHtml, QStringLiteral(":Error: filename is empty."));
        return false;
    case FormPageName::Problem::IllegalName:
        LogFor(SaveHtml, QStringLiteral(":Error: illegal character(s) in filename (") + shownName + u')');
        return false;
    case FormPageName::Problem::IllegalPath:
        LogFor(SaveHtml, illegalPath);
        return false;
    // A refused extension is not reported here, so that the line about an added default extension
    // can come before it.
    case FormPageName::Problem::ExtensionNotAllowed:
    case FormPageName::Problem::None:
        break;
    }
    if (page.extensionAdded)
        LogFor(SaveHtml, QStringLiteral(":Filename has no extension. Default extension .htm added"));
    if (page.problem == FormPageName::Problem::ExtensionNotAllowed) {
        LogFor(SaveHtml, QStringLiteral(":Error: file extension (") + LogSafeText::Escape(page.extension) + QStringLiteral(") not allowed"));
        return false;
    }

    // This path serves only to choose the log line. The real target is worked out again below,
    // once the folders have been made.
    const QStringList levels = QStringList{DataFile(HtmlFolder)} + page.folders + QStringList{page.fileName};
    const bool exists = QFileInfo::exists(FileLookup::ResolvePathIgnoringCase(levels.join(u'/')));
    LogFor(SaveHtml, exists ? QStringLiteral(":File '") + shownName + QStringLiteral("' already exists. Overwriting...")
                            : QStringLiteral(":Creating file '") + shownName + u'\'');

    const QString consequence = QStringLiteral(":File '") + shownName + QStringLiteral("' might not have been saved");
    // There are three outcomes: an error, neither error nor path when a level leads out of the
    // html folder or is a link to nowhere, or the folder to write into. The error is tested first
    // because path is empty then as well.
    const PageFolder folder = MakePageFolder(page.folders);
    if (folder.error)
        return Failed(SaveHtml, *folder.error, consequence);
    if (!folder.path) {
        LogFor(SaveHtml, illegalPath);
        return false;
    }
    const QString target = FileLookup::ResolveIgnoringCase(*folder.path, page.fileName);
    const QFileInfo targetInfo(target);
    // A target that is already there must resolve to a place inside the html folder. A link to
    // nowhere is refused too: exists() is false for it, which is why isSymLink() is asked as well,
    // and its canonical path is empty. A new file needs no such test, as MakePageFolder has
    // checked its folder.
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !InsideHtml(target)) {
        LogFor(SaveHtml, illegalPath);
        return false;
    }
    if (targetInfo.isDir())
        return Failed(SaveHtml, RuntimeError::FromNumber(RuntimeError::PathFileAccessError), consequence);
    // The body is encoded without a page, unlike the file name, so the page is stored with the
    // bytes the link delivered.
    if (const auto error = WholeFile::Save(target, TextCodec::Encode(m_body)))
        return Failed(SaveHtml, *error, consequence);
    LogFor(SaveHtml, QStringLiteral(":Saved file ") + shownName);
    return true;
}

// Walks down from the html folder one level at a time and creates what is missing, so that each
// level is checked before another is made inside it. Levels created before a failure stay on the
// disk.
cRemoteConfigProcess::PageFolder cRemoteConfigProcess::MakePageFolder(const QStringList &folders) const
{
    const RuntimeError accessError = RuntimeError::FromNumber(RuntimeError::PathFileAccessError);
    QString current = DataFile(HtmlFolder);
    // mkdir makes a single level, so the data folder itself must already exist.
    if (!QFileInfo(current).isDir() && !QDir().mkdir(current))
        return {std::nullopt, accessError};
    for (const QString &name : folders) {
        current = FileLookup::ResolveIgnoringCase(current, name);
        const QFileInfo level(current);
        // A link that leads nowhere is not followed into a folder of its making.
        if (level.isSymLink() && !level.exists())
            return {};
        if (!level.exists() && !QDir().mkdir(current))
            return {std::nullopt, accessError};
        // This check has to follow mkdir, because a path that does not exist has no canonical form
        // and would be refused.
        if (!InsideHtml(current))
            return {};
        if (!QFileInfo(current).isDir())
            return {std::nullopt, accessError};
    }
    return {current, std::nullopt};
}

bool cRemoteConfigProcess::InsideHtml(const QString &path) const
{
    // Both paths are compared with their links resolved, so a link inside the html folder is
    // judged by where it leads. The added "/" keeps a neighbouring folder such as "html2" from
    // passing as a part of "html". A path that does not exist gives false.
    const QString root = QFileInfo(DataFile(HtmlFolder)).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && !canonical.isEmpty() && (canonical == root || canonical.startsWith(root + u'/'));
}

bool cRemoteConfigProcess::ProcessSAVEISP()
{
    // A body that is not a whole provider list (cut short, or something else altogether)
    // would leave the ship without providers: the old list stays.
    if (!IspList::IsCompleteFile(m_body)) {
        LogFor(SaveIsp, QStringLiteral(":Error: the body is not a complete service-provider file. File 'isp.dat' was not changed"));
        return false;
    }
    const QString path = DataFile(IspList::FileName);
    const bool exists = QFileInfo::exists(path);
    LogFor(SaveIsp, exists ? QStringLiteral(":File 'isp.dat' already exists. Overwriting...") : QStringLiteral(":Creating file 'isp.dat'"));
    const QString consequence = QStringLiteral(":File 'Isp.dat' might not have been updated");
    // The old list is copied to the backup file before the new one is written. If it cannot be
    // read or the copy cannot be saved, the command fails with 'isp.dat' untouched.
    if (exists) {
        const WholeFile::ReadResult old = WholeFile::Load(path);
        if (old.error)
            return Failed(SaveIsp, *old.error, consequence);
        if (const auto error = WholeFile::Save(DataFile(IspList::BackupFileName), old.contents))
            return Failed(SaveIsp, *error, consequence);
    }
    if (const auto error = WholeFile::Save(path, TextCodec::Encode(m_body)))
        return Failed(SaveIsp, *error, consequence);
    return true;
}

// Adds one entry to the address book after checking all five fields. The name, the address and the
// last field are converted to the page of the interface's language first, so the checks see the
// text that would be stored.
bool cRemoteConfigProcess::ProcessSAVECONTACT(const QString &linkName, const QString &typeWord, const QString &presentation,
                                              const QString &linkAddress, const QString &linkMemberOrPrefix)
{
    const CodePage page = m_services.texts.TextCodePage();
    const QString name = AsPageText(linkName, page);
    const QString address = AsPageText(linkAddress, page);
    const QString memberOrPrefix = AsPageText(linkMemberOrPrefix, page);
    cAddressBook book(m_services.folders.AddressBookDir, m_services.configuration.DataPath(), m_services.texts, m_services.clock);
    if (m_log)
        book.SetLogFile(m_logFileName);
    const int networkType = GetAddressType(typeWord);
    const AddressChecks &checks = m_services.addresses;
    QString reason;
    bool addressOk = true;
    // The other types have no address check of their own: addressOk stays true for them, and only
    // the separators and the presentation can refuse the entry.
    if (networkType == Email)
        addressOk = checks.ValidateEmailAddress(address, false, reason);
    else if (networkType == Mobile)
        addressOk = checks.ValidateInmcAddress(address, false, reason);
    else if (networkType == Dnid)
        addressOk = checks.ValidateDnid(address, false, reason);
    // Only the leading number counts, so "7bit" is taken as 7.
    const std::optional<qint16> presentationNumber = Conversions::ToInteger(Conversions::LeadingNumber(presentation));
    const QString fields[] = {name, typeWord, presentation, address, memberOrPrefix};
    const bool fieldsOk = std::all_of(std::begin(fields), std::end(fields), FitsAddressBook);
    if (!addressOk || !fieldsOk || !IsPresentation(presentationNumber)) {
        LogFor(SaveContact, QStringLiteral(":Error occurred. Address validation failed"));
        LogFor(SaveContact, QStringLiteral(":Address book was not updated"));
        return false;
    }
    if (!book.AddAddress(name, networkType, *presentationNumber, address, memberOrPrefix, false)) {
        LogFor(SaveContact, QStringLiteral(":Error occurred. Address book might not have been updated"));
        return false;
    }
    LogFor(SaveContact, QStringLiteral(":Address book successfully updated"));
    return true;
}

bool cRemoteConfigProcess::ProcessSETDEFLES(const Params &codes)
{
    // The order matches the parameters and the ocean digit of the codes: the first parameter is
    // West with codes below 100, the last one Indian with codes above 300.
    static const std::array<QString, 4> Entries = {QStringLiteral("[Default LES West]"), QStringLiteral("[Default LES East]"),
                                                   QStringLiteral("[Default LES Pacific]"), QStringLiteral("[Default LES Indian]")};
    // Every code is checked before any is stored, so a packet never sets some oceans only.
    for (int ocean = 0; ocean < 4; ++ocean) {
        // An empty code leaves the setting of its ocean as it is.
        if (codes[ocean].isEmpty())
            continue;
        const double code = Conversions::LeadingNumber(codes[ocean]);
        // The code must lie strictly between the two limits: for ocean 2 that accepts 201 to 263
        // and refuses 200 and 264.
        if (code <= ocean * 100 || code >= ocean * 100 + 64) {
            LogFor(SetDefLes, QStringLiteral(":Error '0' "));
            Log(QStringLiteral("Error occurred processing SETDEFLES. Could not validate data for ocean ") + QString::number(ocean));
            return false;
        }
    }
    for (int ocean = 0; ocean < 4; ++ocean) {
        // The text is stored as it was sent; the number read from it above served only for the
        // check.
        if (!codes[ocean].isEmpty() && !m_services.settings.SetIniValue(Entries[ocean], codes[ocean], true))
            return Failed(SetDefLes, RuntimeError::FromNumber(RuntimeError::PathFileAccessError),
                          QStringLiteral(":Default LES's might not have been updated"));
    }
    return true;
}

// The provider name is not converted with AsPageText: the file is decoded without a page too, so
// both sides are compared in the same reading. The line break in front and the "|" behind keep
// "ABC" from matching a line that starts with "ABCD|" or "XABC|". The first line of the file is
// not matched, as no line break precedes it.
bool cRemoteConfigProcess::ProcessSETDEFISP(const QString &ispName)
{
    const QString path = DataFile(IspList::FileName);
    if (!QFileInfo::exists(path)) {
        LogFor(SetDefIsp, QStringLiteral(":Error processing command. File 'isp.dat' not found"));
        return false;
    }
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return Failed(SetDefIsp, *read.error, {});
    if (read.contents.isEmpty())
        return Failed(SetDefIsp, RuntimeError::FromNumber(RuntimeError::InputPastEndOfFile), {});
    // The name as the first field of a provider line, in its exact case.
    if (!TextCodec::Decode(read.contents).contains(QStringLiteral("\r\n") + ispName + u'|')) {
        LogFor(SetDefIsp, QStringLiteral(":Error processing command. New ISP name not found in list"));
        return false;
    }
    if (!m_services.settings.SetIniValue(IspList::DefaultIspEntry, ispName, true))
        return Failed(SetDefIsp, RuntimeError::FromNumber(RuntimeError::PathFileAccessError), {});
    return true;
}

bool cRemoteConfigProcess::ProcessGETDEBUGLOG(const QString &recipient, const QString &count)
{
    return SendLogFile({QStringLiteral("GETDEBUGLOG"), DebugLog::FileName, QStringLiteral("Brevanto debug log"),
                        QStringLiteral(":Debug log might not have been sent"), true},
                       recipient, count);
}

bool cRemoteConfigProcess::ProcessGETREMCONFLOG(const QString &recipient, const QString &count)
{
    // With the last value false, a missing log file adds no line of its own; LogCommandResult
    // still records that the command failed.
    return SendLogFile({QStringLiteral("GETREMCONFLOG"), RemoteLogFile, QStringLiteral("Brevanto remoteconfig log"),
                        QStringLiteral(":Remote configuration log might not have been sent"), false},
                       recipient, count);
}

// Shared by both log commands, which differ only in the values of the LogFileCommand. The log is
// read as it stands at this moment, so when the remote log is sent it can include lines about the
// packet being processed.
bool cRemoteConfigProcess::SendLogFile(const LogFileCommand &command, const QString &recipient, const QString &count)
{
    // A count below 1 or above 10000 becomes 10000, so "0" asks for the longest extract, while
    // "2.5" is rounded to 2.
    double characters = RoundedNumber(count);
    if (characters < 1 || characters > MaxLogCharacters)
        characters = MaxLogCharacters;
    const QString path = DataFile(command.file);
    if (!QFileInfo(path).isFile()) {
        if (command.reportMissing)
            LogFor(command.name, QStringLiteral(":Error executing command. File '") + command.file + QStringLiteral("' does not exist"));
        return false;
    }
    const WholeFile::ReadResult read = WholeFile::Load(path);
    if (read.error)
        return Failed(command.name, *read.error, command.consequence);
    if (read.contents.isEmpty())
        return Failed(command.name, RuntimeError::FromNumber(RuntimeError::InputPastEndOfFile), command.consequence);
    // Decoding comes before the cut, so the count is in characters and not bytes. right() keeps
    // the end of the log, where it may begin in the middle of a line; a log shorter than the count
    // is sent whole.
    const QString text = TextCodec::Decode(read.contents, m_services.texts.TextCodePage()).right(static_cast<qsizetype>(characters));

    QString reference;
    const int code = CTransmission(m_services.sending.ForTransmission())
                         .SendMessageToAddressBookEntry(AsPageText(recipient, m_services.texts.TextCodePage()), command.subject, text,
                                                        reference);
    // Both outcomes below quote the status text, so it is fetched before the code is judged, and a
    // code without a text fails the command.
    const QString status = m_services.texts.LoadResString(code);
    if (status.isEmpty())
        return Failed(command.name, MissingText(code), command.consequence);
    // Queued is the only result that counts as success: the command is complete once the message
    // waits to be sent, not when it has been delivered.
    if (code != Queued) {
        LogFor(command.name, QStringLiteral(":Error ") + QString::number(code) + QStringLiteral(": ") + status);
        return false;
    }
    LogFor(command.name, QStringLiteral(": ") + status + QStringLiteral("<br>Ref:") + reference);
    return true;
}
