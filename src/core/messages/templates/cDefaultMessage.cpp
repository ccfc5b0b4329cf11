/*
 * Reads, writes, deletes and moves the numbered template files of one folder. Init turns a number
 * into a path, which ExistsFile, CreateMessage and Delete then work on, so it has to come before
 * them; LoadMessage calls it itself. Loading decodes the file and fills the fields from either the
 * XML form or an older bracketed one, while saving writes the XML form alone. The fields are
 * shared by both directions: CreateMessage sets them before BuildDocument turns them into text.
 */
#include "cDefaultMessage.h"

#include "files/FileLookup.h"
#include "files/PathHelpers.h"
#include "files/WholeFile.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>

namespace
{
const QString FolderName = QStringLiteral("DefaultMessages");

QString Element(const QString &name, const QString &value)
{
    // Escaped, so a value holding "<" or "&" ("R&D") keeps the file readable.
    return u'<' + name + u'>' + value.toHtmlEscaped() + QStringLiteral("</") + name + u'>';
}
}

cDefaultMessage::cDefaultMessage(QString dataPath, CodePage page)
    : m_folder(PathHelpers::AddBackslash(dataPath) + FolderName), m_page(page)
{
}

QString cDefaultMessage::FileName(int n)
{
    return QStringLiteral("DefaultMsg%1.txt").arg(n);
}

// Joins the same folder name as the constructor, so it gives the path that Init would select for
// the same data path and number.
QString cDefaultMessage::FilePath(const QString &dataPath, int n)
{
    return FileLookup::ResolveIgnoringCase(PathHelpers::AddBackslash(dataPath) + FolderName, FileName(n));
}

void cDefaultMessage::Init(int n)
{
    m_number = QString::number(n);
    m_filePath = FileLookup::ResolveIgnoringCase(m_folder, FileName(n));
}

bool cDefaultMessage::ExistsFile() const
{
    return !m_filePath.isEmpty() && QFileInfo(m_filePath).isFile();
}

void cDefaultMessage::Clear()
{
    m_version.clear();
    m_name.clear();
    m_to.clear();
    m_cc.clear();
    m_bcc.clear();
    m_subject.clear();
    m_bodyText.clear();
}

// A missing or unreadable file returns before ParseTemplate clears the fields, so the getters may
// still hold an earlier template: use them only after true.
bool cDefaultMessage::LoadMessage(int n)
{
    Init(n);
    if (!ExistsFile())
        return false;
    const WholeFile::ReadResult read = WholeFile::Load(m_filePath);
    if (read.error)
        return false;
    return ParseTemplate(TextCodec::Decode(read.contents, m_page));
}

bool cDefaultMessage::ParseTemplate(const QString &raw)
{
    Clear();
    // An XML document cannot begin with a square bracket, so the first character is enough to tell
    // the two forms apart.
    if (raw.startsWith(u'['))
        return ParseOldFormat(raw);

    QXmlStreamReader reader(raw);
    // The document's first node must be "Message": a declaration, a comment or anything
    // else before it means the file is not a template.
    while (reader.readNext() != QXmlStreamReader::StartElement) {
        if (reader.atEnd())
            return false;
        // The reader reports a start of document even without a declaration; only a version that
        // is not empty shows that one was written.
        if (reader.isStartDocument() && !reader.documentVersion().isEmpty())
            return false;
        if (!reader.isStartDocument() && !reader.isWhitespace())
            return false;
    }
    if (reader.name() != u"Message")
        return false;

    bool bodyFound = false;
    // XML parsing turns CR LF into a bare LF, so the line breaks are restored here. Text inside
    // nested elements is kept rather than raising an error, and the reader stops at the element's
    // end, ready for the next sibling.
    const auto text = [&] { return TextHelpers::NormaliseCrLf(reader.readElementText(QXmlStreamReader::IncludeChildElements)); };
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Version") {
            m_version = text();
        } else if (reader.name() == u"BodyText") {
            m_bodyText = text();
            // An empty body element still counts as found; a document without one is refused at
            // the end.
            bodyFound = true;
        } else if (reader.name() == u"Header") {
            while (reader.readNextStartElement()) {
                const QStringView field = reader.name();
                // The target is chosen before text() moves the reader on, as the name is only a
                // view into the reader's current token. An unknown field gives a null target, but
                // its text is still read so that the loop gets past it.
                QString *value = field == u"Name" ? &m_name
                                 : field == u"To" ? &m_to
                                 : field == u"Cc" ? &m_cc
                                 : field == u"Bcc" ? &m_bcc
                                 : field == u"Subject" ? &m_subject
                                                       : nullptr;
                const QString read = text();
                if (value)
                    *value = read;
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    // A document that is not well formed further on is no template either.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError() && bodyFound;
}

// Takes the name from between the brackets and the body from the line after; whatever follows the
// bracket on its own line is dropped. With "[Fire]", CR LF and "Call us", close is 5, the name is
// the 4 characters from 1, and the body starts at 8. The other fields stay empty, as ParseTemplate
// has just cleared them.
bool cDefaultMessage::ParseOldFormat(const QString &raw)
{
    const qsizetype close = raw.indexOf(u']');
    if (close < 0) {
        m_name = raw.mid(1);
        return false;
    }
    m_name = raw.mid(1, close - 1);
    const qsizetype lineEnd = raw.indexOf(TextHelpers::CrLf, close);
    if (lineEnd < 0)
        return false;
    m_bodyText = raw.mid(lineEnd + TextHelpers::CrLf.size());
    return true;
}

// Starts straight with the root element, because ParseTemplate refuses a file that opens with an
// XML declaration.
QString cDefaultMessage::BuildDocument() const
{
    const QString crLf = TextHelpers::CrLf;
    return QStringLiteral("<Message>") + crLf + Element(QStringLiteral("Version"), m_version) + crLf + QStringLiteral("<Header>") +
           crLf + Element(QStringLiteral("Name"), m_name) + crLf + Element(QStringLiteral("To"), m_to) + crLf +
           Element(QStringLiteral("Cc"), m_cc) + crLf + Element(QStringLiteral("Bcc"), m_bcc) + crLf +
           Element(QStringLiteral("Subject"), m_subject) + crLf + QStringLiteral("</Header>") + crLf +
           Element(QStringLiteral("BodyText"), m_bodyText) + crLf + QStringLiteral("</Message>");
}

bool cDefaultMessage::CreateMessage(const QString &name, const QString &bodyText, const QString &subject, const QString &to,
                                    const QString &cc, const QString &bcc)
{
    // The number is "0" until Init replaces it, and without Init there is no path to write to.
    if (m_number == u"0")
        return false;
    m_version = QStringLiteral("2");
    m_name = name.isEmpty() ? QStringLiteral("Default message ") + m_number : name;
    m_bodyText = bodyText;
    m_subject = subject;
    m_to = to;
    m_cc = cc;
    m_bcc = bcc;
    if (!QDir().mkpath(m_folder))
        return false;
    return !WholeFile::Save(m_filePath, TextCodec::Encode(BuildDocument(), m_page));
}

bool cDefaultMessage::Delete()
{
    if (!ExistsFile())
        return false;
    QFile file(m_filePath);
    // Windows does not delete a read-only file, so the owner's write permission is added first.
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    return file.remove();
}

// A missing drafts folder counts as nothing to move. The loop stops at the first failure and
// leaves the files already moved in place, so a later call goes on with the rest.
std::optional<RuntimeError> cDefaultMessage::Upgrade(const QString &draftsDir) const
{
    if (draftsDir.isEmpty() || !QFileInfo(draftsDir).isDir())
        return std::nullopt;
    if (!QDir().mkpath(m_folder))
        return RuntimeError::FromErrno(errno, m_folder);
    for (int n = 1; n <= SlotCount; ++n) {
        const QString source = FileLookup::ResolveIgnoringCase(draftsDir, FileName(n));
        const QString target = FileLookup::ResolveIgnoringCase(m_folder, FileName(n));
        if (!QFileInfo(source).isFile() || QFileInfo::exists(target))
            continue;
        QFile file(source);
        if (!file.rename(target))
            return RuntimeError::FromFile(file, errno);
    }
    return std::nullopt;
}
