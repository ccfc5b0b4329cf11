/*
 * Turns each read into calls on the running program, then learns what it shows from its files
 * alone: the index and the error log in the data folder. The player keeps state between reads (the
 * folder, the program running on it, how far the log was read), so the reads must be played in
 * order, and Shown gives a telling only once. Between a run's end and the next start there is no
 * program to play on. Each record handed to the report handlers ends with its report's id, by
 * which a log line is matched to its report again.
 */
#include "OutboxPlayer.h"

#include "../SentItemsFolder.h"

#include "sending/FailedTransmission.h"
#include "sent/DeliveryReports.h"
#include "sent/StaleOutboxCleanUp.h"
#include "sent/cOutBox.h"

#include "support/TestRoot.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace ReportReference
{
namespace
{
const QString CrLf = QStringLiteral("\r\n");

// Pads with zeros on the left, 7 to "007"; a longer number keeps all its digits.
QString ThreeDigits(int number)
{
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Leaves the target with the source's files and no others. The old ones go first: QFile::copy does
// not write over a file that is there, and one the source lacks would stay. Subfolders are left
// alone.
void CopyFiles(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(to).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(to + u'/' + name);
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QFile::copy(from + u'/' + name, to + u'/' + name);
}

// "... INFO 82 could be about 26121401.out or 26121402.out; ...: INFO 82: ... #3" as a telling.
bool TellingOf(const QString &logLine, const std::vector<SentLine> &lines, Telling &telling)
{
    // The middle part is greedy and the id is tied to the line's end, so the last # counts. The
    // line above gives "could be about", then the names with what follows them, then 3.
    static const QRegularExpression told(QStringLiteral("INFO (\\d+) (could be about|was not placed|is about none of the sent messages|"
                                                        "names reference|is about the sent message|repeats)(.*)#(\\d+)\\s*$"));
    const QRegularExpressionMatch match = told.match(logLine);
    if (!match.hasMatch())
        return false;
    telling.report = match.captured(4).toInt();
    const QString phrase = match.captured(2);
    const QString rest = match.captured(3);
    const auto lineOfFile = [&lines](const QString &file) {
        for (std::size_t line = 0; line < lines.size(); ++line)
            if (QString::fromStdString(lines[line].file) == file.trimmed())
                return int(line);
        // A file that is none of the history's lines stays in the telling as -1 instead of
        // dropping out of it.
        return -1;
    };
    if (phrase == QLatin1String("could be about")) {
        telling.kind = Telling::Kind::Held;
        // The names end at the first semicolon or colon: " 26121401.out or 26121402.out; ..." is
        // cut to the two names, which the separator then splits. lineOfFile trims the blanks left
        // over.
        const QString names = rest.section(u';', 0, 0).section(u':', 0, 0);
        static const QRegularExpression separator(QStringLiteral(",| or "));
        for (const QString &name : names.split(separator, Qt::SkipEmptyParts))
            telling.lines.push_back(lineOfFile(name));
        // Sorted, so the order in which the log names the files does not count.
        std::sort(telling.lines.begin(), telling.lines.end());
    } else if (phrase == QLatin1String("was not placed")) {
        telling.kind = Telling::Kind::GivenUp;
    } else if (phrase == QLatin1String("is about the sent message")) {
        telling.kind = Telling::Kind::AboutDeletedLine;
        telling.lines.push_back(lineOfFile(rest.trimmed().section(u' ', 0, 0).remove(u',')));
    } else if (phrase == QLatin1String("repeats")) {
        telling.kind = Telling::Kind::Repeat;
    } else {
        // Both "is about none of the sent messages" and "names reference" end here.
        telling.kind = Telling::Kind::AboutNoMessage;
    }
    return true;
}
}

// The reads are held by reference, so they must outlive the player.
OutboxPlayer::OutboxPlayer(const HistoryReads &reads) : m_reads(reads)
{
    m_folder = m_data.File(QStringLiteral("sent items"));
    m_kept = m_data.File(QStringLiteral("sent items before the answer"));
    QDir().mkpath(m_folder);
    Start();
}

// Defined here, where TestRoot is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
OutboxPlayer::~OutboxPlayer() = default;

void OutboxPlayer::Start()
{
    // The assignment destroys an earlier program only after the new one is built, so a RunEnd must
    // have let it go before, or two would stand on the same folder.
    m_program = std::make_unique<TestRoot>(m_data.Path());
    m_program->root->State().Folders.OutboxDir = m_folder;
    ClearStaleOutboxPc(m_program->root->SentItems());
}

QString OutboxPlayer::FileOf(int line) const
{
    // A line of -1 throws here, so callers that may have none test for it first.
    return QString::fromStdString(m_reads.lines.at(std::size_t(line)).file);
}

// What the read lacks is left out of the text: a number of 0, an LES of -1, a failure code of 0. A
// Sent report with number 1 and reference 4711 becomes "INFO 81: Transmission to LES 021 done.
// File OUT.001", then "Reference number 4711", then its id.
QString OutboxPlayer::Record(const ReadReport &report) const
{
    const QString out = QStringLiteral("OUT.") + ThreeDigits(report.number);
    const QString reference = QStringLiteral("Reference number ") + QString::number(report.reference);
    QString record;
    switch (report.kind) {
    case ReportKind::Taken:
        record = QStringLiteral("INFO 82: Message ") + (report.fileLine >= 0 ? FileOf(report.fileLine) + u' ' : QString())
            + QStringLiteral("queued for transmission as ") + out;
        break;
    case ReportKind::Failed:
        // Without a number the "29" line stays and just its file name is missing.
        record = QStringLiteral("INFO 80: Transmission failed.") + CrLf + QStringLiteral("LES 021 Destination ") + CrLf + QChar(2) + CrLf
            + QStringLiteral("29       ") + (report.number > 0 ? QStringLiteral("File ") + out : QString()) + CrLf + QChar(3);
        break;
    case ReportKind::Sent:
        record = QStringLiteral("INFO 81: Transmission to LES 021 done.") + (report.number > 0 ? QStringLiteral(" File ") + out : QString())
            + CrLf + reference;
        break;
    case ReportKind::DeliveryFailed:
    case ReportKind::Delivered:
        record = (report.kind == ReportKind::Delivered ? QStringLiteral("INFO 141: Delivery notification.")
                                                       : QStringLiteral("INFO 140: Delivery failure."))
            + (report.les >= 0 ? QStringLiteral(" LES ") + ThreeDigits(report.les) : QString()) + CrLf + reference
            + (report.failureCode > 0 ? CrLf + QStringLiteral("failure code: ") + QString::number(report.failureCode) : QString());
        break;
    }
    // Which report it is, for the error log's lines about it.
    return record + CrLf + u'#' + QString::number(report.id);
}

void OutboxPlayer::KeepSentItems()
{
    CopyFiles(m_folder, m_kept);
}

void OutboxPlayer::RestoreSentItems()
{
    CopyFiles(m_kept, m_folder);
}

void OutboxPlayer::Answer(const Read &read)
{
    cOutBox &sent = m_program->root->SentItems();
    DeliveryReports &reports = m_program->root->Deliveries();
    // The batch lives to the end of the method, so StatusAnswerRead still runs inside it.
    cOutBox::Batch batch(sent);
    sent.BeginStatusAnswer();
    // A kill may come before what the answer changes is written, not before the program began it.
    KeepSentItems();
    for (const ReadReport &report : read.reports) {
        const QString record = Record(report);
        switch (report.kind) {
        case ReportKind::Taken:
            reports.HandleInfo82(record);
            break;
        case ReportKind::Failed:
            reports.HandleInfo80(record);
            break;
        case ReportKind::Sent:
            reports.HandleInfo81(record);
            break;
        case ReportKind::DeliveryFailed:
        case ReportKind::Delivered:
            reports.HandleInfo140_141(record, report.kind == ReportKind::Delivered);
            break;
        }
    }
    sent.StatusAnswerRead();
}

void OutboxPlayer::Play(int index)
{
    const Read &read = m_reads.reads.at(std::size_t(index));
    // Looked at only for a lost answer, to tell whether the program was killed while waiting.
    const Read *next = index + 1 < int(m_reads.reads.size()) ? &m_reads.reads[std::size_t(index) + 1] : nullptr;
    switch (read.kind) {
    case Read::Kind::Tx:
    case Read::Kind::LineOnly: {
        const SentLine &line = m_reads.lines.at(std::size_t(read.line));
        cOutBox &sent = m_program->root->SentItems();
        // Both kinds get the same new line, with no reference and status Initiated. Only a "tx"
        // that went out is then marked as written; a LineOnly read stops short of that.
        sent.AppendIndexLineNow(::SentLine(FileOf(read.line), ThreeDigits(line.les), OutboxStatus::None, OutboxStatus::Initiated,
                                           line.confirm ? QStringLiteral("1") : QStringLiteral("0")));
        if (read.kind == Read::Kind::Tx)
            sent.MarkTransmitWritten(FileOf(read.line));
        return;
    }
    case Read::Kind::TxAnswer: {
        cOutBox &sent = m_program->root->SentItems();
        // An unknown answer matches neither branch: the sent items are told nothing, and Judging
        // allows for that when it compares.
        if (read.answer == Read::TxAnswer::Accepted) {
            sent.MarkTransmitAccepted(FileOf(read.line));
        } else if (read.answer == Read::TxAnswer::Refused) {
            sent.MarkTransmitRefused(FileOf(read.line));
            MarkTransmissionFailed(sent, FileOf(read.line), OutboxStatus::TransmitErrorRefNo);
        }
        return;
    }
    case Read::Kind::Answer:
        Answer(read);
        return;
    case Read::Kind::AnswerLost:
        // A program killed while it waited for the answer tells nothing.
        if (!(next && next->kind == Read::Kind::RunEnd && next->killed))
            m_program->root->SentItems().StatusAnswerLost(read.printed);
        return;
    case Read::Kind::Dark:
        m_program->root->SentItems().ReportsMayBeLost();
        return;
    case Read::Kind::Restart:
        ClearStaleOutboxMes(m_program->root->SentItems(), read.line >= 0 ? FileOf(read.line) : QString());
        return;
    case Read::Kind::Deleted:
        m_program->root->SentItems().DeleteMessage(FileOf(read.line));
        return;
    case Read::Kind::RunEnd:
        if (!read.killed)
            m_program->root->SentItems().EndRun();
        // The program goes before the files are put back, so whatever it writes while it is torn
        // down is undone too. The restore returns to the copy made by the last answer played: a
        // run end with nothing written needs such an answer before it, and loses whatever was
        // changed since.
        m_program.reset();
        if (!read.written)
            RestoreSentItems();
        return;
    case Read::Kind::RunStart:
        Start();
        return;
    }
}

ShownEnds OutboxPlayer::Shown()
{
    ShownEnds shown;
    // A line the index does not have, or an index that cannot be opened, leaves this default: no
    // reference, no status, not there.
    shown.lines.assign(m_reads.lines.size(), ExpectedLine{"", "", false});
    QFile index(m_folder + QStringLiteral("/OUT.IDX"));
    if (index.open(QIODevice::ReadOnly))
        for (const QByteArray &bytes : index.readAll().split('\n')) {
            const QList<QByteArray> fields = bytes.trimmed().split(';');
            if (fields.size() <= OutboxIndexLine::StatusField)
                continue;
            const std::string file = fields[OutboxIndexLine::FileNameField].toStdString();
            // Should a file stand in the index twice, the later entry is the one shown.
            for (std::size_t line = 0; line < m_reads.lines.size(); ++line)
                if (m_reads.lines[line].file == file)
                    shown.lines[line] = {fields[OutboxIndexLine::RefNoField].toStdString(), fields[OutboxIndexLine::StatusField].toStdString(),
                                         true};
        }
    QFile log(m_data.File(QStringLiteral("ErrorLog.txt")));
    // Starts where the last call stopped, so a telling belongs to the read just played. While
    // there is no log yet, the position stays where it was.
    if (log.open(QIODevice::ReadOnly) && log.seek(m_logRead)) {
        const QByteArray added = log.readAll();
        m_logRead += added.size();
        for (const QByteArray &bytes : added.split('\n')) {
            Telling telling;
            if (TellingOf(QString::fromLatin1(bytes).trimmed(), m_reads.lines, telling))
                shown.tellings.push_back(telling);
        }
    }
    return shown;
}

// Reads from the beginning and leaves m_logRead alone, so asking for the text takes no telling
// from the next Shown.
QString OutboxPlayer::ErrorLogText() const
{
    QFile log(m_data.File(QStringLiteral("ErrorLog.txt")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}
}
