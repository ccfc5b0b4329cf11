/*
 * Turns the lines of the settings file into a list of name and value pairs and writes that list
 * back in the same layout. GetIniValue, SetIniValue and Entries load the file on first use; Parse
 * cuts its lines into entries and FileBytes builds the bytes to write. WriteIniFile refuses until
 * m_loaded is set and as long as m_fileProtected is, so a table that was never read or could not
 * be read does not replace the file. The code page set at reading is used again for writing.
 */
#include "SettingsTable.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"
#include "logs/RuntimeError.h"
#include "logs/cErrorQueue.h"
#include "text/FormatMsg.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace
{
using TextHelpers::CrLf;

enum TextId
{
    ErrorCaption = 2546,
    PartlyReadNotice = 5210,
    NoBackupNotice = 5211
};

// The name an entry's line gives it: the line itself when it is in brackets, or the bracketed
// name of an entry earlier versions wrote without them; empty for any other line.
QString EntryName(const QString &line)
{
    if (line.startsWith(u'[') && line.endsWith(u']'))
        return line;
    if (u'[' + line + u']' == SettingsTable::ConfirmationRequestName)
        return SettingsTable::ConfirmationRequestName;
    return QString();
}

constexpr QChar SignatureEscape = u'\\';

// The backslashes in front of the end marker on a signature line that reads, blanks trimmed,
// as the marker after them; -1 for any other line.
qsizetype EscapesBeforeEndMarker(const QString &line)
{
    const QString trimmed = TextHelpers::TrimBlanks(line);
    qsizetype escapes = 0;
    while (escapes < trimmed.size() && trimmed[escapes] == SignatureEscape)
        ++escapes;
    // What follows the backslashes must be exactly the marker: "\[End Of Signature]" gives 1, the
    // bare marker 0, and a backslash before other text -1.
    return QStringView(trimmed).mid(escapes) == SettingsTable::EndOfSignature ? escapes : -1;
}

qsizetype FirstNonBlank(const QString &line)
{
    qsizetype first = 0;
    while (first < line.size() && line[first] == u' ')
        ++first;
    return first;
}

// A signature line that would read as the end marker is stored with one more backslash in
// front, so no text of the signature ends it early; a reader that does not know the escape
// still finds the real end and shows the line as text.
QString StoredSignatureLine(const QString &line)
{
    // The backslash goes in after the leading blanks, so the indentation survives. The bare marker
    // is stored with one backslash, and a line that already has one is stored with two.
    return EscapesBeforeEndMarker(line) < 0 ? line : QString(line).insert(FirstNonBlank(line), SignatureEscape);
}

// Undoes StoredSignatureLine by taking away one backslash, so a line stored with two reads back
// with one.
QString SignatureLineAsRead(const QString &line)
{
    return EscapesBeforeEndMarker(line) > 0 ? QString(line).remove(FirstNonBlank(line), 1) : line;
}

// The signature's lines as the reader will cut them, each ended by CR LF.
QString StoredSignature(const QString &value)
{
    QString stored;
    // An empty signature gives no lines, so the end marker directly follows the name line in the
    // file.
    if (value.isEmpty())
        return stored;
    for (const QString &line : TextHelpers::FileLines(value + CrLf))
        stored += StoredSignatureLine(line) + CrLf;
    return stored;
}
}

SettingsTable::SettingsTable(QString dataPath, IUserPrompt *prompt, cErrorQueue &messages, const Localisation &texts)
    : m_dataPath(std::move(dataPath)), m_prompt(prompt), m_messages(messages), m_texts(texts)
{
}

QString SettingsTable::FilePath() const
{
    return FileLookup::ResolveIgnoringCase(m_dataPath, FileName);
}

QString SettingsTable::BackupFilePath() const
{
    return FileLookup::ResolveIgnoringCase(m_dataPath, BackupFileName);
}

void SettingsTable::ReportError(const QString &procedure, int number, const QString &description)
{
    const QString report = ErrorReport::Plain(procedure, RuntimeError{number, description});
    ErrorReport::ShowErrorNow(m_prompt, ErrorReport::WithFileExplanation(m_texts, report, number, FilePath()), number);
}

// Writes fixed lines straight to the disk and leaves m_entries alone, so the defaults reach the
// table only when the file is read afterwards, as ReadIniFile does.
bool SettingsTable::CreateIniFile104()
{
    const QString d = QDir(m_dataPath).absolutePath() + QDir::separator();
    // The empty line after "[Default ISP]" is its value, not a spacer: without it Parse would take
    // the next name line as that value.
    const QStringList lines = {
        QStringLiteral("[Version]"), QStringLiteral("1. 0. 4"),
        QStringLiteral("[Default ISP]"), QString(),
        QStringLiteral("[AS IS Accepted?]"), QStringLiteral("NO"), QString(),
        QStringLiteral("[COM port]"), QStringLiteral("1"), QString(),
        QStringLiteral("[COM Settings]"), QStringLiteral("115200,n,8,1"), QString(),
        QStringLiteral("[HOST Interface]"), QStringLiteral("LAN"), QString(),
        QStringLiteral("[working dir]"), d, QString(),
        QStringLiteral("[egc]"), d + QStringLiteral("egc") + QDir::separator(), QString(),
        QStringLiteral("[inbox]"), d + QStringLiteral("inbox") + QDir::separator(), QString(),
        QStringLiteral("[outbox]"), d + QStringLiteral("sent items") + QDir::separator(), QString(),
        QStringLiteral("[addressbook]"), d + QStringLiteral("addressbook") + QDir::separator(), QString(),
        QStringLiteral("[Default LES East]"), QStringLiteral("000"), QString(),
        QStringLiteral("[Default LES Pacific]"), QStringLiteral("000"), QString(),
        QStringLiteral("[Default LES Indian]"), QStringLiteral("000"), QString(),
        QStringLiteral("[Default LES West]"), QStringLiteral("000"), QString(),
        QStringLiteral("[Preferred Ocean]"), QStringLiteral("None"), QString(),
        SignatureName, EndOfSignature, QString(),
        QStringLiteral("[End Of File]"),
    };
    const QString text = lines.join(CrLf) + CrLf;
    if (const auto error = WholeFile::Save(FilePath(), TextCodec::Encode(text, FilePage()))) {
        ReportError(QStringLiteral("CreateIniFile104"), error->number, error->description);
        return false;
    }
    return true;
}

// Until the file is read or SetFilePage is called, the page of the interface's language applies.
CodePage SettingsTable::FilePage() const
{
    return m_readPage.value_or(m_texts.TextCodePage());
}

void SettingsTable::SetFilePage(CodePage page)
{
    m_readPage = page;
}

// Goes through the lines once, with i at the next unread line. A name line takes the line after it
// as its value whatever that holds, even text in brackets. The lines "[COM port]", "1" and "" give
// one entry with firstLine 0 and endLine 2; the blank line is then skipped.
SettingsTable::ParsedFile SettingsTable::Parse(const QStringList &lines)
{
    ParsedFile parsed;
    qsizetype i = 0;
    while (i < lines.size()) {
        const qsizetype first = i;
        const QString line = TextHelpers::TrimBlanks(lines[i++]);
        // This line is in brackets and would otherwise become an entry. It does not stop the
        // reading, and since it is not kept, FileBytes does not write it back.
        if (line == QStringLiteral("[End Of File]"))
            continue;
        const QString name = EntryName(line);
        if (name.isEmpty()) {
            parsed.damaged = parsed.damaged || !line.isEmpty();
            continue;
        }
        Entry entry{name, QString()};
        if (name != SignatureName) {
            // A name on the very last line keeps an empty value and does not count as damage.
            if (i < lines.size())
                entry.Value = TextHelpers::TrimBlanks(lines[i++]);
        } else {
            // A signature without its end marker runs to the end of the file.
            QStringList signature;
            // The marker is looked for in the line as stored, before a backslash is removed, so an
            // escaped marker does not end the signature.
            while (i < lines.size() && TextHelpers::TrimBlanks(lines[i]) != EndOfSignature)
                signature.append(SignatureLineAsRead(lines[i++]));
            if (i < lines.size())
                ++i;   // the end marker itself
            else
                parsed.damaged = parsed.damaged || !signature.isEmpty();
            entry.Value = signature.join(CrLf);
        }
        parsed.entries.append({entry, first, i});
    }
    return parsed;
}

QString SettingsTable::EntryAtLine(const QStringList &lines, qsizetype line)
{
    for (const ParsedEntry &entry : Parse(lines).entries)
        if (line >= entry.firstLine && line < entry.endLine)
            return entry.entry.Name;
    return QString();
}

void SettingsTable::ReadIniFile()
{
    // Set before the default file is written, because CreateIniFile104 encodes through FilePage. A
    // new reading also drops a page set by SetFilePage.
    m_readPage = m_texts.TextCodePage();
    if (!QFileInfo::exists(FilePath()))
        CreateIniFile104();

    // The state is reset before the load can fail. With m_loaded already true, a failed read is
    // not tried and reported again at each access; the protection is lifted here and set again
    // only by a new failure.
    m_entries.clear();
    m_loaded = true;
    m_fileProtected = false;

    const WholeFile::ReadResult read = WholeFile::Load(FilePath());
    if (read.error) {
        m_fileProtected = true;
        ReportError(QStringLiteral("ReadIniFile"), read.error->number, read.error->description);
        return;
    }

    const ParsedFile parsed = Parse(TextHelpers::FileLines(TextCodec::Decode(read.contents, *m_readPage)));
    for (const ParsedEntry &entry : parsed.entries)
        m_entries.append(entry.entry);
    // The backup gets the bytes as read, not the parsed table, so it also holds the text that
    // Parse dropped.
    if (parsed.damaged)
        KeepBackup(read.contents);
}

void SettingsTable::KeepBackup(const QByteArray &original)
{
    const QStringList names{FileName, BackupFileName};
    // Without a backup the file is the one full copy of the user's text, so writing stays blocked.
    // Once the backup is saved, the table may replace the file.
    if (const auto error = WholeFile::Save(BackupFilePath(), original)) {
        m_fileProtected = true;
        m_messages.PostMessageBox(ErrorReport::Plain(QStringLiteral("ReadIniFile"), *error) + CrLf
                                      + FormatMsg(m_texts.LoadResString(NoBackupNotice), names),
                                  m_texts.LoadResString(ErrorCaption));
        return;
    }
    m_messages.PostMessageBox(FormatMsg(m_texts.LoadResString(PartlyReadNotice), names));
}

QByteArray SettingsTable::FileBytes() const
{
    QString text;
    for (const Entry &entry : std::as_const(m_entries)) {
        text += entry.Name + CrLf;
        if (entry.Name == SignatureName)
            text += StoredSignature(entry.Value) + EndOfSignature + CrLf;
        else
            text += entry.Value + CrLf;
        text += CrLf;
    }
    return TextCodec::Encode(text, FilePage());
}

bool SettingsTable::WriteIniFile()
{
    // Cleared first, so that a refused write does not leave the error of an earlier one behind.
    m_lastWriteError.reset();
    if (!m_loaded || m_fileProtected)
        return false;
    m_lastWriteError = WholeFile::Save(FilePath(), FileBytes());
    return !m_lastWriteError;
}

bool SettingsTable::WriteIniFileUnlessWritten()
{
    if (m_loaded && !m_fileProtected) {
        const WholeFile::ReadResult read = WholeFile::Load(FilePath());
        // The comparison covers the layout too, so a file with the same values can still be
        // rewritten: the default file ends with "[End Of File]", which FileBytes leaves out.
        if (!read.error && read.contents == FileBytes()) {
            m_lastWriteError.reset();
            return true;
        }
    }
    return WriteIniFile();
}

void SettingsTable::EnsureLoaded()
{
    if (!m_loaded)
        ReadIniFile();
}

QString SettingsTable::GetIniValue(const QString &name)
{
    EnsureLoaded();
    for (const Entry &entry : std::as_const(m_entries))
        if (entry.Name == name)
            return entry.Value;
    // An unknown name and an entry with an empty value give the same answer, so a caller cannot
    // tell them apart.
    return QString();
}

bool SettingsTable::SetIniValue(const QString &name, const QString &value, bool save)
{
    EnsureLoaded();
    // The rest of a broken value would stand on a line of its own, and Parse would take it for
    // stray text or for another name.
    const QString stored = name == SignatureName ? value : TextHelpers::LineBreaksToBlanks(value);
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.Name == name; });
    if (found != m_entries.end())
        found->Value = stored;
    else
        m_entries.append(Entry{name, stored});
    // When the save fails the new value stays in the table, so it still reads back and goes out
    // with the next write that succeeds.
    return !save || WriteIniFile();
}

const QList<SettingsTable::Entry> &SettingsTable::Entries()
{
    EnsureLoaded();
    // This is the live list, not a copy: a later SetIniValue or ReadIniFile changes what the
    // caller sees and can invalidate its iterators.
    return m_entries;
}
