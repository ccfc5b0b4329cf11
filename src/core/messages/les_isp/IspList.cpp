/*
 * Holds the e-mail providers in memory and keeps them in a text file of one version line and one
 * line of 16 fields per provider. A missing or blank file is replaced by the built-in list, and so
 * is one of an older version once its backup has been saved. A file with damaged provider lines is
 * read as far as possible and left as it is, with a backup beside it. SetISPData and DeleteIsp
 * change the list in memory; WriteIspFile must follow to keep the change, since the next read
 * starts the list afresh.
 */
#include "IspList.h"

#include "settings/LineBreakMarkers.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"
#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QFileInfo>
#include <algorithm>

namespace
{
using TextHelpers::CrLf;
const QString VersionLine = QStringLiteral("VERSION ") + QString::number(IspList::FileVersion);
// A file whose version cannot be read counts as this, an older layout.
constexpr int UnknownVersion = 100;

enum TextId
{
    FileNotSaved = 2815,
    WriteIspFileDiskFull = 2816
};

// The built-in providers, as file lines so that they take the same road as the file.
const QStringList DefaultLines = {
    QStringLiteral("CTTC China|||211|311|TO:|CC:||SUBJECT:|STX:|SAC|EMAIL|;||||"),
    QStringLiteral("KDDI SatMail-C Japan|003|103|203|303|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||"),
    QStringLiteral("Morsviazsputnik Russia||117|217|317|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||"),
    QStringLiteral("OTE Greece||120||305|TO:|CC:||SUBJECT:|STX:|SAC|28|;||||"),
    QStringLiteral("SingTel Mail65 (SAC65)|002|102|210|328|to+|cc+||subject:||SAC|65|;|sms+||65|"),
    QStringLiteral("SingTel Mail65 (SAC6500)|002|102|210|328|to+|cc+||subject:||SAC|6500|;||||"),
    QStringLiteral("SingTel Mail65 (SAC6599)|002|102|210|328|to+|cc+||subject:||SAC|6599|;||||"),
    QStringLiteral("Stratos Global C-email 02|002|102|202|302|TO+|CC+||SU+|STX:|SAC|63|<CR><LF>CC+||||"),
    QStringLiteral("Stratos Global C-email 12|012|112|212|312|TO:|CC:||SU:|STX:|SAC|28|;|| |SMS|"),
    QStringLiteral("Telemar X25|004|104|204|304|To:|||Su:|Stx:|X.25|0000000000000|;||||"),
    QStringLiteral("Vizada SkyFile C 01|001|101|201|301|TO:|CC:||SUBJECT:|STX:|SAC|28|;||#|66|"),
    QStringLiteral("Vizada SkyFile C 04|004|104|204|304|TO:|CC:||SUBJECT:|STX:|SAC|28|;||#|66|"),
    QStringLiteral("Vizada SkyFile C 21|021|121|221|321|TO+|CC+|BCC+|SUBJ+||SAC|28|,|SMS+ ||28|"),
};

// These two fields may contain line breaks, as in the built-in delimiter "<CR><LF>CC+". The file
// holds them as markers because a real line break would cut the provider's line in two. Reading,
// writing and fitting share this test and so agree on the fields.
bool KeepsLineBreaks(int element)
{
    return element == IspRecord::MessagePrefixElement || element == IspRecord::DelimiterElement;
}

// A "|" or a CR ends a field; fields after the 16th, and text after the last "|", are not
// stored.
IspRecord ParseLine(const QString &line)
{
    // "OTE Greece||120||305|" puts the name in element 1, leaves 2 empty, puts "120" in 3, leaves
    // 4 empty and puts "305" in 5. Two bars in a row therefore keep the later fields in their
    // places.
    IspRecord record;
    int element = 1;
    QString field;
    for (const QChar c : line) {
        if (c != u'|' && c != u'\r') {
            field += c;
            continue;
        }
        record.SetElement(element, KeepsLineBreaks(element) ? LineBreakMarkers::DecodeLineBreaks(field) : field);
        ++element;
        field.clear();
    }
    return record;
}

QString FormatLine(const IspRecord &record)
{
    QString line;
    for (int element = 1; element <= IspRecord::ElementCount; ++element) {
        const QString value = record.Element(element);
        // The last field gets its "|" too, because ParseLine stores a field only when something
        // closes it.
        line += (KeepsLineBreaks(element) ? LineBreakMarkers::EncodeLineBreaks(value) : value) + u'|';
    }
    return line;
}

// A line as the file is written: exactly 16 fields, each closed by "|", and no CR inside.
bool IsWholeProviderLine(const QString &line)
{
    // 16 bars with one of them at the very end mean 16 closed fields and no text left over.
    return line.count(u'|') == IspRecord::ElementCount && line.endsWith(u'|') && !line.contains(u'\r');
}

// Only the last three characters of the version line count.
int VersionOf(const QString &firstLine)
{
    bool isNumber = false;
    // "VERSION 99" leaves " 99" after the cut, which the second trim turns into 99.
    const int version = firstLine.trimmed().right(3).trimmed().toInt(&isNumber);
    return isNumber ? version : UnknownVersion;
}

QStringList SplitLines(const QString &text)
{
    // Splitting at the line feed leaves the CR at the end of each line, so the callers trim before
    // they judge a line. An empty text ends up as an empty list.
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();   // the line end of the last line starts no new line
    return lines;
}

// What the file can hold: no "|" in any field, and line breaks only where markers keep them.
QString FitForFile(int element, const QString &text)
{
    // Markers typed as text become real line breaks here, just as they would on reading the file
    // back, so the record in memory matches what a later read gives.
    QString fitted = KeepsLineBreaks(element) ? LineBreakMarkers::DecodeLineBreaks(text)
                                              : TextHelpers::LineBreaksToBlanks(text);
    return fitted.remove(u'|');
}
}

IspList::IspList(QString dataPath, IUserPrompt *prompt, cErrorQueue &messages, const Localisation &texts)
    : m_dataPath(std::move(dataPath)), m_prompt(prompt), m_messages(messages), m_texts(texts)
{
}

QString IspList::FilePath() const
{
    return FileLookup::ResolveIgnoringCase(m_dataPath, FileName);
}

QString IspList::BackupFilePath() const
{
    return FileLookup::ResolveIgnoringCase(m_dataPath, BackupFileName);
}

std::optional<RuntimeError> IspList::ReadIspFile()
{
    // The list starts with one blank record, which the first provider line fills. It stays the
    // only one when loading fails or the file has nothing after its version line.
    m_ispList = {IspRecord{}};
    if (!QFileInfo::exists(FilePath())) {
        ReadDefaultIspData();
        WriteIspFile();
        return std::nullopt;
    }

    const WholeFile::ReadResult read = WholeFile::Load(FilePath());
    if (read.error)
        return read.error;
    const QString text = TextCodec::Decode(read.contents);
    if (text.trimmed().isEmpty()) {   // nothing in it worth keeping
        ReadDefaultIspData();
        WriteIspFile();
        return std::nullopt;
    }

    const QStringList lines = SplitLines(text);
    // A version equal to or above the current one is read as it stands. The first line exists
    // here, because a blank text has already returned.
    if (VersionOf(lines.first()) < FileVersion) {
        // The raw bytes are handed over, not the decoded text, so the backup equals the file byte
        // for byte.
        ReplaceWithDefaults(read.contents);
        return std::nullopt;
    }

    bool damaged = false;
    for (qsizetype n = 0; n + 1 < lines.size(); ++n) {
        const QString line = lines[n + 1].trimmed();
        // Line n + 1 of the file goes into record n. Record 0 is already there, so two provider
        // lines append just one record. A blank line gets a record as well, which keeps index and
        // list in step.
        if (n > 0)
            m_ispList.append(IspRecord{});
        LineToIsp(line, static_cast<int>(n));
        // A blank line is no damage. A damaged line still keeps the fields that could be read from
        // it.
        damaged = damaged || (!line.isEmpty() && !IsWholeProviderLine(line));
    }
    if (damaged)
        KeepBackup(read.contents, PartlyReadNotice);
    return std::nullopt;
}

void IspList::ReplaceWithDefaults(const QByteArray &original)
{
    ReadDefaultIspData();
    // The old file is overwritten only after its copy has been saved. If that fails, the built-in
    // providers are used from memory and the file stays untouched.
    if (KeepBackup(original, ReplacedNotice))
        WriteIspFile();
}

bool IspList::KeepBackup(const QByteArray &original, const QString &notice)
{
    if (const auto error = WholeFile::Save(BackupFilePath(), original)) {
        m_messages.PostMessageBox(ErrorReport::Plain(QStringLiteral("ReadIspFile"), *error) + CrLf + NoBackupNotice,
                                  QStringLiteral("Error"));
        return false;
    }
    m_messages.PostMessageBox(notice);
    return true;
}

bool IspList::IsCompleteFile(const QString &text)
{
    // Judges a text without touching the list, and more strictly than the reader: the first line
    // must begin with "VERSION". That line alone, with no providers after it, counts as complete.
    const QStringList lines = SplitLines(text);
    if (lines.isEmpty() || !lines.first().trimmed().startsWith(QStringLiteral("VERSION")) || VersionOf(lines.first()) < FileVersion)
        return false;
    return std::all_of(lines.cbegin() + 1, lines.cend(), [](const QString &line) {
        const QString trimmed = line.trimmed();
        return trimmed.isEmpty() || IsWholeProviderLine(trimmed);
    });
}

bool IspList::ReadIspFileShowingError()
{
    const auto error = ReadIspFile();
    if (error) {
        const QString report = ErrorReport::Plain(QStringLiteral("ReadIspFile"), *error);
        ErrorReport::ShowErrorNow(m_prompt, ErrorReport::WithFileExplanation(m_texts, report, error->number, FilePath()),
                                  error->number);
    }
    return !error;
}

bool IspList::WriteIspFile()
{
    QString text = VersionLine + CrLf;
    // Records without a name are left out, so the blank ones made for empty lines do not reach the
    // file.
    for (const IspRecord &record : std::as_const(m_ispList))
        if (!record.Name.isEmpty())
            text += FormatLine(record) + CrLf;

    const auto error = WholeFile::Save(FilePath(), TextCodec::Encode(text));
    if (!error)
        return true;
    // A full disk is reported through the message queue; other errors are shown at once through
    // the prompt. Both return false, and the list in memory is kept.
    if (error->IsDiskFull()) {
        m_messages.PostMessageBox(ErrorReport::DiskFull(m_texts, WriteIspFileDiskFull, FileNotSaved), QStringLiteral("Error"));
    } else {
        const QString report = ErrorReport::Plain(QStringLiteral("WriteIspFile"), *error);
        ErrorReport::ShowErrorNow(m_prompt, ErrorReport::WithFileExplanation(m_texts, report, error->number, FilePath()),
                                  error->number);
    }
    return false;
}

void IspList::WriteDefaultFileIfMissing()
{
    // An existing file is not read or checked, and the list stays as it is; otherwise the built-in
    // providers replace the list before it is written.
    if (QFileInfo::exists(FilePath()))
        return;
    ReadDefaultIspData();
    WriteIspFile();
}

void IspList::ReadDefaultIspData()
{
    m_ispList.clear();
    for (const QString &line : DefaultLines)
        m_ispList.append(ParseLine(line));
}

void IspList::LineToIsp(const QString &line, int index)
{
    // The record must already exist, since this method fills and never appends. An index outside
    // the list is reported and changes nothing.
    if (index < 0 || index >= m_ispList.size()) {
        const RuntimeError error = RuntimeError::FromNumber(RuntimeError::SubscriptOutOfRange);
        const QString report = ErrorReport::Plain(QStringLiteral("LineToIsp"), error);
        ErrorReport::ShowErrorNow(m_prompt, ErrorReport::WithFileExplanation(m_texts, report, error.number, QString()),
                                  error.number);
        return;
    }
    m_ispList[index] = ParseLine(line);
}

int IspList::GetISPData(const QString &name) const
{
    // Names are compared exactly, upper and lower case included, and the first of several equal
    // names wins. The index holds until the list is read again or a record is removed.
    const auto found = std::find_if(m_ispList.cbegin(), m_ispList.cend(),
                                    [&](const IspRecord &record) { return record.Name == name; });
    return found == m_ispList.cend() ? -1 : static_cast<int>(found - m_ispList.cbegin());
}

QString IspList::GetISPElement(const QString &name, int element) const
{
    const int index = GetISPData(name);
    // An unknown name gives the same empty text as an empty field; GetISPData tells the two apart.
    if (index < 0)
        return QString();
    const QString value = m_ispList[index].Element(element);
    return KeepsLineBreaks(element) ? LineBreakMarkers::DecodeLineBreaks(value) : value;
}

int IspList::SetISPData(const IspRecord &record)
{
    IspRecord fitted;
    for (int element = 1; element <= IspRecord::ElementCount; ++element)
        fitted.SetElement(element, FitForFile(element, record.Element(element)));

    // The search uses the fitted name: "A|B" is stored as "AB" and replaces a provider already
    // called "AB". A record with a changed name is appended, and the one under the old name
    // remains.
    int index = GetISPData(fitted.Name);
    if (index < 0) {
        m_ispList.append(fitted);
        index = static_cast<int>(m_ispList.size() - 1);
    } else {
        m_ispList[index] = fitted;
    }
    return index;
}

int IspList::DeleteIsp(const QString &name)
{
    const int index = GetISPData(name);
    if (index < 0)
        return -1;
    // The records behind it move down by one, so indexes obtained earlier no longer fit. The
    // result 1 means removed and is not a position.
    m_ispList.removeAt(index);
    return 1;
}

QString IspList::DumpIspList() const
{
    QString names;
    // Each name is followed by a line end, so a record without a name shows as an empty line.
    for (const IspRecord &record : m_ispList)
        names += record.Name + CrLf;
    return names;
}
