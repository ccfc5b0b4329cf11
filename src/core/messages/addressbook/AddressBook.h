#pragma once

#include "AddressBookEntry.h"
#include "RecipientLookup.h"

#include "files/WholeFile.h"
#include "text/TextCodec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CConfiguration;
class CSession;
class IUserPrompt;
class Localisation;
class RecipientMatrix;
class SettingsTable;
class cErrorQueue;
struct DataFolders;

// The address book: the names recipients are chosen by, each with the network, presentation
// and address it is reached at. It lives in "address.dat" in the address-book folder, one
// entry per line (CR LF) in the code page of the interface's language, and in memory for the
// whole run. Names are unique without regard to case; the first entry of a name is the one
// every lookup finds.
class AddressBook
{
public:
    struct Services
    {
        SettingsTable &settings;
        DataFolders &folders;   // the address-book folder; its default replaces it when it is gone
        const CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        IUserPrompt *prompt;    // errors of the user's own actions, shown at once
    };

    // session tells a distress message; save writes the file (tests put in a failing disk).
    AddressBook(Services services, const CSession &session, WholeFile::Saver save = WholeFile::Save);

    QString FilePath() const;

    // Loads the table from the file; blank lines are skipped. A file that cannot be read is
    // shown at once, and a missing folder is replaced by the default one. The table always
    // holds at least one entry: an empty book is one empty entry.
    void ReadAddressBookFile();
    // Writes every entry with a name, atomically: a failed write keeps the old file. A full
    // disk is queued for the user, any other failure shown at once; false then.
    bool WriteAddressBookFile();
    // The code page the file is read and written in: that of the language the book was read
    // in, so that what was read is written back as it came.
    CodePage FilePage() const;
    // The file was converted to another code page: it is written in that one from now on.
    void SetFilePage(CodePage page) { m_readPage = page; }

    const QList<AddressBookEntry> &Entries() const { return m_addressBook; }

    // The index of the first entry of that name without regard to case. When there is none:
    // with addIfMissing a new empty entry at the end, else -1.
    int FindAddressBookEntry(const QString &name, bool addIfMissing);
    // The first entry of that name without regard to case.
    std::optional<AddressBookEntry> EntryNamed(const QString &name) const;
    // The entry's network type and presentation; false, and 255 for both, for a name not in
    // the book.
    bool GetEntryTypes(const QString &name, quint8 &networkType, quint8 &presentation) const;
    // The entry of that name, when there is one; else every entry whose name or address
    // holds the text, in table order. All without regard to case.
    RecipientLookup FindMatchingEntries(const QString &name) const;
    // Adds the names of one field (To, Cc or Bcc) to the matrix by their entries' network type
    // and presentation. A distress message goes to the telex "00000" alone, whatever the
    // names. False at the first name not in the book; the names before it stay added.
    bool DistributeRecipients(const QStringList &names, RecipientMatrix &matrix, quint8 kind) const;

    enum class AddResult
    {
        Added,
        NameExists,    // an entry of that name, in any case, is already there
        CannotHold     // a blank name, a field with ":" or a control character, or a letter
                       // the file's code page has no byte for
    };
    // The user's new entry: stored in the book's empty entry or at its end, and the file
    // written. Refused without any change when its name is taken or a field does not fit the
    // file.
    AddResult AddEntry(const AddressBookEntry &entry);

    // Where an entry stands now that stood at hint: there when it is still there, else the
    // first place holding the same entry, else the first entry of its name; -1 when gone.
    // A window that shows an entry finds it again this way after the table has changed.
    int IndexOfEntry(const AddressBookEntry &entry, int hint) const;
    // Whether an entry other than the one at index has that name, in any case.
    bool NameTakenByAnother(const QString &name, int index) const;
    // Puts the entry at index, in memory only; false for an index outside the table.
    bool StoreEntry(int index, const AddressBookEntry &entry);
    // Removes the entry at index, in memory only; the entries after it move up. The last
    // entry leaves the empty book's one empty entry. False for an index outside the table.
    bool DeleteAddressBookEntry(int index);

    // The folder setting back to "Addressbook" in the data folder, saved at once.
    void SetDefaultAddressBookPath();

    // The debug view: every entry's name, network type, presentation, address and member or
    // prefix, separated by ":", each entry followed by CR LF.
    QString DumpAddressList() const;

private:
    int IndexOf(const QString &name) const;
    void ShowFileError(const QString &procedure, const RuntimeError &error);

    SettingsTable &m_settings;
    DataFolders &m_folders;
    const CConfiguration &m_configuration;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    IUserPrompt *m_prompt;
    const CSession &m_session;
    WholeFile::Saver m_save;
    QList<AddressBookEntry> m_addressBook{AddressBookEntry{}};
    std::optional<CodePage> m_readPage;
};
