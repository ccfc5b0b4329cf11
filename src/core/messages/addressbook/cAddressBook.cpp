/*
 * Adds or replaces one entry in the address book file, working on the file's lines and not on a
 * table in memory. AddAddress first refuses values the file cannot hold, then reads all lines,
 * changes at most one, and writes the whole book to a second file that is renamed over the first.
 * Each early exit comes before that rename, so the old book stays in place. Outcomes other than a
 * plain addition are logged, provided SetLogFile was called before.
 */
#include "cAddressBook.h"

#include "AddressBookFile.h"
#include "AddressBookLine.h"

#include "l10n/Localisation.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace
{
using TextHelpers::CrLf;

const QString FileNotFound = QStringLiteral("Error occurred adding address. File '%1' not found");
const QString Refused = QStringLiteral(
    "Address not added: the name is blank, or a field holds ':', a control character or a letter the file cannot hold");
const QString WillBeOverwritten = QStringLiteral("Address already exists and will be overwritten");
const QString WillNotBeOverwritten = QStringLiteral("Address already exists and will not be overwritten");
const QString UnknownError = QStringLiteral("Unknown error occurred in AddAddress. Address Book might not have been updated");

// The name of an entry as the address book reads it from the line.
QString NameOf(const QString &line)
{
    // Parsing the line the way the book does keeps the comparison in AddAddress in step with what
    // a lookup by name would see.
    return AddressBookLine::Parse(TextHelpers::TrimBlanks(line)).Name;
}

// One rename puts the new file in place of the old, so the book is whole at every moment.
bool MoveOver(const QString &from, const QString &to)
{
    // With an error code given, a failed rename is reported through the result and not thrown.
    std::error_code error;
    std::filesystem::rename(from.toStdU16String(), to.toStdU16String(), error);
    return !error;
}
}

cAddressBook::cAddressBook(QString addressBookFolder, QString dataFolder, const Localisation &texts, const IClock &clock,
                           WholeFile::Saver save)
    : m_addressBookFolder(std::move(addressBookFolder)), m_dataFolder(std::move(dataFolder)), m_texts(texts), m_clock(clock),
      m_save(std::move(save))
{
}

void cAddressBook::SetLogFile(const QString &fileName)
{
    // Calling this again replaces the earlier log object.
    m_log.emplace(m_dataFolder, m_clock, m_texts);
    m_log->SetLogFile(fileName);
}

void cAddressBook::Log(const QString &text)
{
    if (m_log)
        m_log->Log(text);
}

bool cAddressBook::AddAddress(const QString &name, int networkType, int presentation, const QString &address,
                              const QString &memberOrPrefix, bool overwrite)
{
    // Both checks run before the file is touched. The presentation is passed as 0 because it is a
    // number and cannot break the line's format; the three texts are joined so that one call finds
    // a letter missing from the code page.
    if (!AddressBookLine::CanHold(AddressBookEntry{name, networkType, 0, address, memberOrPrefix})
        || !TextCodec::Unencodable(name + address + memberOrPrefix, m_texts.TextCodePage()).isEmpty()) {
        Log(Refused);
        return false;
    }
    const QString newLine = AddressBookLine::Join(
        {name, AddressBookLine::NetworkTypeName(networkType), QString::number(presentation), address, memberOrPrefix});

    const QString path = AddressBookFile::Path(m_addressBookFolder);
    // A missing file is an error and is not created, so an entry can only be added to an existing
    // book.
    if (!QFileInfo(path).isFile()) {
        Log(FileNotFound.arg(AddressBookFile::FileName));
        return false;
    }
    // The lines are decoded here and encoded below with the same code page.
    AddressBookFile::Contents read = AddressBookFile::Read(m_addressBookFolder, m_texts.TextCodePage());
    if (read.error) {
        Log(UnknownError);
        return false;
    }

    // Only the first entry of a name is ever found, so only that one is replaced.
    QStringList &lines = read.lines;
    // Case is ignored, so "OFFICE" replaces the line of "Office", and the new line brings its own
    // spelling of the name.
    const auto existing = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString &line) { return NameOf(line).compare(name, Qt::CaseInsensitive) == 0; });
    if (existing == lines.end()) {
        lines.append(newLine);
    } else if (overwrite) {
        *existing = newLine;
        Log(WillBeOverwritten);
    } else {
        // Keeping the old entry is no failure: the unchanged lines are still written back and the
        // result is true.
        Log(WillNotBeOverwritten);
    }

    // The new book is written whole beside the old one first, as "address.bck".
    const QString backup = path.chopped(3) + QStringLiteral("bck");
    // A result of m_save that tests true means failure, and the rename is then not tried. The new
    // file lies in the same folder as the old one, so the rename does not have to cross volumes.
    if (m_save(backup, TextCodec::Encode(lines.join(CrLf), m_texts.TextCodePage())) || !MoveOver(backup, path)) {
        // The leftover file is removed after either failure, whether it was half written or could
        // not be moved.
        QFile::remove(backup);
        Log(UnknownError);
        return false;
    }
    return true;
}
