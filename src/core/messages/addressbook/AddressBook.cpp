/*
 * Holds the address book as a list in memory, loads and saves it as lines of text, and answers
 * searches by name without regard to case. A read fixes the code page that later writes and the
 * check for unstorable letters use. AddEntry saves by itself, while StoreEntry and
 * DeleteAddressBookEntry change only the list, so their caller has to write the file. A blank
 * entry stands in when a read or a delete would leave the list empty. File errors pass through
 * ShowFileError, which may move the book to another folder.
 */
#include "AddressBook.h"

#include "AddressBookFile.h"
#include "AddressBookLine.h"

#include "sending/RecipientMatrix.h"
#include "sending/RecipientTypes.h"

#include "session/CSession.h"

#include "files/DataFolders.h"
#include "files/FileLookup.h"
#include "files/PathHelpers.h"
#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "settings/CConfiguration.h"
#include "settings/SettingsTable.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QDir>

namespace
{
using TextHelpers::CrLf;

enum TextId
{
    WriteDiskFull = 2788,
    AddressBookNotSaved = 2789
};

constexpr quint8 DistressPriority = 1;
const QString DistressRecipient = QStringLiteral("00000;");
const QString DefaultFolderName = QStringLiteral("Addressbook");
const QString SettingDefaultPath = QStringLiteral("Setting default path.");

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}

AddressBook::AddressBook(Services services, const CSession &session, WholeFile::Saver save)
    : m_settings(services.settings),
      m_folders(services.folders),
      m_configuration(services.configuration),
      m_texts(services.texts),
      m_messages(services.messages),
      m_prompt(services.prompt),
      m_session(session),
      m_save(std::move(save))
{
}

QString AddressBook::FilePath() const
{
    return AddressBookFile::Path(m_folders.AddressBookDir);
}

CodePage AddressBook::FilePage() const
{
    // Once a file has been read its page stays in force, even if the page of the texts changes
    // meanwhile; before that, the current one serves.
    return m_readPage.value_or(m_texts.TextCodePage());
}

void AddressBook::ReadAddressBookFile()
{
    m_readPage = m_texts.TextCodePage();
    const AddressBookFile::Contents read = AddressBookFile::Read(m_folders.AddressBookDir, *m_readPage);
    m_addressBook.clear();
    for (const QString &fileLine : read.lines) {
        const QString line = TextHelpers::TrimBlanks(fileLine);
        if (!line.isEmpty())
            m_addressBook.append(AddressBookLine::Parse(line));
    }
    // Keeps at least one entry in the list after a read, also when the file is empty or could not
    // be read. AddEntry later fills this blank entry instead of appending.
    if (m_addressBook.isEmpty())
        m_addressBook.append(AddressBookEntry{});
    // Shown last, when the list is usable again; lines read before the error are kept.
    if (read.error)
        ShowFileError(QStringLiteral("ReadAddressBookFile"), *read.error);
}

bool AddressBook::WriteAddressBookFile()
{
    QString text;
    for (const AddressBookEntry &entry : std::as_const(m_addressBook))
        if (!TextHelpers::TrimBlanks(entry.Name).isEmpty())
            text += AddressBookLine::Format(entry) + CrLf;

    const auto error = m_save(FilePath(), TextCodec::Encode(text, FilePage()));
    if (!error)
        return true;
    if (error->IsDiskFull())
        m_messages.PostMessageBox(ErrorReport::DiskFull(m_texts, WriteDiskFull, AddressBookNotSaved), QStringLiteral("Error"));
    else
        ShowFileError(QStringLiteral("WriteAddressBookFile"), *error);
    // The list keeps its changes after a failed save, so the write can be repeated.
    return false;
}

// After a missing folder the book moves to its default folder, so that the next read or
// write can succeed.
void AddressBook::ShowFileError(const QString &procedure, const RuntimeError &error)
{
    QString report = ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(m_texts, procedure, error), error.number,
                                                      ErrorReport::UnknownFileName);
    const bool pathNotFound = error.number == RuntimeError::PathNotFound;
    if (pathNotFound)
        report += CrLf + SettingDefaultPath;
    ErrorReport::ShowErrorNow(m_prompt, report, error.number);
    // Only the folder changes here; the failed read or write is not run again.
    if (pathNotFound)
        SetDefaultAddressBookPath();
}

int AddressBook::IndexOf(const QString &name) const
{
    const auto found = std::find_if(m_addressBook.cbegin(), m_addressBook.cend(),
                                    [&](const AddressBookEntry &entry) { return SameName(entry.Name, name); });
    return found == m_addressBook.cend() ? -1 : static_cast<int>(found - m_addressBook.cbegin());
}

// An added entry is blank and does not carry the name searched for: the caller must fill it in at
// the returned index.
int AddressBook::FindAddressBookEntry(const QString &name, bool addIfMissing)
{
    const int index = IndexOf(name);
    if (index >= 0 || !addIfMissing)
        return index;
    m_addressBook.append(AddressBookEntry{});
    return static_cast<int>(m_addressBook.size() - 1);
}

std::optional<AddressBookEntry> AddressBook::EntryNamed(const QString &name) const
{
    const int index = IndexOf(name);
    return index < 0 ? std::nullopt : std::optional(m_addressBook[index]);
}

// Both outputs are set to 255 for an unknown name, so they do not keep what the caller had in
// them.
bool AddressBook::GetEntryTypes(const QString &name, quint8 &networkType, quint8 &presentation) const
{
    const int index = IndexOf(name);
    if (index < 0) {
        networkType = 255;
        presentation = 255;
        return false;
    }
    networkType = static_cast<quint8>(m_addressBook[index].NetworkType);
    presentation = static_cast<quint8>(m_addressBook[index].Presentation);
    return true;
}

RecipientLookup AddressBook::FindMatchingEntries(const QString &name) const
{
    // An exact name wins alone: with "Ann" and "Annex" in the book, "Ann" gives one entry and "nn"
    // gives both. An empty text picks an entry with an empty name if there is one, otherwise it
    // matches every entry.
    if (const int index = IndexOf(name); index >= 0)
        return {true, {m_addressBook[index].Name}};
    RecipientLookup lookup;
    for (const AddressBookEntry &entry : m_addressBook) {
        if (entry.Name.contains(name, Qt::CaseInsensitive) || entry.Address.contains(name, Qt::CaseInsensitive))
            lookup.Names.append(entry.Name);
    }
    lookup.Found = !lookup.Names.isEmpty();
    return lookup;
}

bool AddressBook::DistributeRecipients(const QStringList &names, RecipientMatrix &matrix, quint8 kind) const
{
    // At distress priority the names are not looked at: one fixed recipient goes into the matrix,
    // so an empty list of names succeeds too.
    if (m_session.MessagePriority() == DistressPriority) {
        matrix.SetCell(Network::Telex, Presentation::SevenBit, RecipientKind::To, DistressRecipient);
        return true;
    }
    for (const QString &name : names) {
        if (name.isEmpty())
            continue;
        quint8 networkType = 0;
        quint8 presentation = 0;
        // The first unknown name ends the work; names before it are already in the matrix when
        // false is returned.
        if (!GetEntryTypes(name, networkType, presentation))
            return false;
        matrix.Append(networkType, presentation, kind, name);
    }
    return true;
}

AddressBook::AddResult AddressBook::AddEntry(const AddressBookEntry &entry)
{
    if (!AddressBookLine::CanHold(entry)
        || !UnstorableText::Letters({entry.Name, entry.Address, entry.MemberOrPrefix}, FilePage()).isEmpty())
        return AddResult::CannotHold;
    if (IndexOf(entry.Name) >= 0)
        return AddResult::NameExists;
    // The search for an empty name finds a blank entry to overwrite, or appends one. The name
    // check above has to come first, since this step would store a duplicate.
    m_addressBook[FindAddressBookEntry(QString(), true)] = entry;
    WriteAddressBookFile();
    // Added speaks for the list in memory; a failed save is reported by WriteAddressBookFile
    // itself.
    return AddResult::Added;
}

// Finds an entry again after the list may have shifted: first at the hint, then by equal content,
// last by name. If an earlier entry was deleted, one remembered at 4 is found at 3. A blank name
// is not searched for, as it could hit an unrelated blank entry.
int AddressBook::IndexOfEntry(const AddressBookEntry &entry, int hint) const
{
    if (hint >= 0 && hint < m_addressBook.size() && m_addressBook[hint] == entry)
        return hint;
    if (const qsizetype same = m_addressBook.indexOf(entry); same >= 0)
        return static_cast<int>(same);
    return TextHelpers::TrimBlanks(entry.Name).isEmpty() ? -1 : IndexOf(entry.Name);
}

// Leaving out the entry's own index lets it keep its name or change only the case; with -1 the
// whole list is checked.
bool AddressBook::NameTakenByAnother(const QString &name, int index) const
{
    for (int i = 0; i < m_addressBook.size(); ++i)
        if (i != index && SameName(m_addressBook[i].Name, name))
            return true;
    return false;
}

// Duplicate names are not checked here, so NameTakenByAnother has to be asked beforehand.
bool AddressBook::StoreEntry(int index, const AddressBookEntry &entry)
{
    if (index < 0 || index >= m_addressBook.size())
        return false;
    m_addressBook[index] = entry;
    return true;
}

bool AddressBook::DeleteAddressBookEntry(int index)
{
    if (index < 0 || index >= m_addressBook.size())
        return false;
    m_addressBook.removeAt(index);
    // The same rule as after a read: the list is not left empty.
    if (m_addressBook.isEmpty())
        m_addressBook.append(AddressBookEntry{});
    return true;
}

void AddressBook::SetDefaultAddressBookPath()
{
    const QString dataPath = m_configuration.DataPath();
    const QString folder = PathHelpers::AddBackslash(FileLookup::ResolveIgnoringCase(dataPath, DefaultFolderName));
    QDir().mkpath(folder);
    // FilePath() builds on this folder, so the next read or write already goes there.
    m_folders.AddressBookDir = folder;
    m_settings.SetIniValue(QStringLiteral("[addressbook]"), folder, true);
}

QString AddressBook::DumpAddressList() const
{
    QString dump;
    // Colons inside a field are not escaped, so the text cannot be split back into fields
    // reliably.
    for (const AddressBookEntry &entry : m_addressBook)
        dump += QStringList{entry.Name, QString::number(entry.NetworkType), QString::number(entry.Presentation),
                            entry.Address, entry.MemberOrPrefix}
                    .join(u':')
            + CrLf;
    return dump;
}
