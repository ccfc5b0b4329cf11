#include "DeliveryReports.h"

#include "ConfirmationRequest.h"
#include "OutboxIndexLine.h"
#include "OutboxStatus.h"
#include "RecordLes.h"
#include "StoredOutboxLine.h"
#include "cOutBox.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <algorithm>

namespace
{
using OutboxStatus::Initiated;
using OutboxStatus::Sending;
const QString NoRefNo = OutboxStatus::None;
const QChar Etx(3);
constexpr int OutFileNameLength = 7;   // "OUT.021"
constexpr int ReportUnreadableText = 4018;
const QString NoReference = QStringLiteral("no reference number in digits");

qsizetype LineEndFrom(const QString &text, qsizetype from)
{
    const auto end = std::find_if(text.cbegin() + from, text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return end - text.cbegin();
}

// The transceiver's out-file name after "File "; empty when the record names none.
QString FileOf(QStringView record)
{
    const qsizetype at = record.indexOf(u"File ", 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : record.mid(at + 5, OutFileNameLength).toString();
}

// A record that names no file of the transceiver is about whichever message alone it can be.
bool NamesOutFile(const QString &file)
{
    return file.startsWith(QStringLiteral("OUT."), Qt::CaseInsensitive);
}

// A line the transceiver's word on how a transmission ended still moves: one it holds, one
// waiting for its report, and one let go before its report came, named or not. A line with its
// outcome keeps it.
bool AwaitsOutcome(const StoredOutboxLine &line)
{
    const QStringView status = line.Status();
    const bool named = line.RefNo().startsWith(QStringLiteral("OUT."), Qt::CaseInsensitive);
    return status == Sending || (status == Initiated && line.RefNo() == NoRefNo)
        || (status == OutboxStatus::PcCleared && (line.RefNo() == NoRefNo || named));
}

// A line the report of its take still names: one waiting for it, also one let go before it came.
bool AwaitsTake(const StoredOutboxLine &line)
{
    return (line.Status() == Initiated || line.Status() == OutboxStatus::PcCleared) && line.RefNo() == NoRefNo;
}

// The whole record on one line of a log, whatever it holds.
QString OneLine(const QString &record)
{
    QString line = TextHelpers::LineBreaksToBlanks(record);
    std::replace_if(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return line;
}

QString ReportName(int code)
{
    return QStringLiteral("INFO ") + QString::number(code);
}
}

void DeliveryReports::HandleInfo80(const QString &record)
{
    // The file name sits in the destination block, which ends in ETX; without it the
    // record is incomplete and nothing is marked.
    const qsizetype etx = record.indexOf(Etx);
    if (etx < 0) {
        ReportUnreadable(80, QStringLiteral("no end of its destination block"), record);
        return;
    }
    const QString file = FileOf(QStringView(record).left(etx));
    // The line keeps the file name as its Ref.No.: the one it had, when the record names none.
    Place(UnitReport::Kind::Failed, 80, file, {}, record, [file](const StoredOutboxLine &line) {
        return AwaitsOutcome(line) ? std::optional<QString>(line.WithRefNoAndStatus(NamesOutFile(file) ? file : QString(), OutboxStatus::Failed))
                                   : std::nullopt;
    }, std::nullopt, OutboxStatus::Failed);
}

void DeliveryReports::HandleInfo81(const QString &record)
{
    QString reference;
    if (!ReferenceOf(record, reference)) {
        ReportUnreadable(81, NoReference, record);
        return;
    }
    // The line's own wish: a delivery confirmation asked for makes it "ConfReq".
    Place(UnitReport::Kind::Sent, 81, FileOf(record), reference, record, [reference](const StoredOutboxLine &line) {
        if (!AwaitsOutcome(line))
            return std::optional<QString>();
        const bool confirmationAsked = line.Confirmation().trimmed() == OutboxIndexLine::ConfirmationAsked;
        return std::optional<QString>(line.WithRefNoAndStatus(reference, confirmationAsked ? OutboxStatus::ConfReq : OutboxStatus::Delivered));
    });
}

void DeliveryReports::HandleInfo82(const QString &record)
{
    const qsizetype at = record.indexOf(QStringLiteral("OUT."), 0, Qt::CaseInsensitive);
    if (at < 0) {
        ReportUnreadable(82, QStringLiteral("no file name"), record);
        // Still a take at its place among the reports: it tells when the unit took a message.
        Place(UnitReport::Kind::Taken, 82, {}, {}, record, {});
        return;
    }
    const QString file = record.mid(at, OutFileNameLength);
    Place(UnitReport::Kind::Taken, 82, file, {}, record, [file](const StoredOutboxLine &line) {
        return AwaitsTake(line) ? std::optional<QString>(line.WithRefNoAndStatus(file, Sending)) : std::nullopt;
    });
}

void DeliveryReports::HandleInfo130_131()
{
    SettingsTable &settings = m_services.settings;
    const QString file = settings.GetIniValue(ConfirmationRequest::SettingName);
    if (file.isEmpty())
        return;
    m_services.outbox.UpdateOutBoxFile(file, {}, OutboxStatus::ConfOk, false);
    // Cleared so that the next confirmation request may be sent.
    settings.SetIniValue(ConfirmationRequest::SettingName, {}, true);
}

void DeliveryReports::HandleInfo140_141(const QString &original, bool delivered)
{
    QString status = delivered ? OutboxStatus::ConfOk : OutboxStatus::Failed;
    // A ";" would split the sent-items line it is written to.
    const QString record = QString(original).remove(OutboxIndexLine::Separator);

    if (m_services.session.Is6450Or6470Family()
        && Conversions::LeadingNumber(m_services.user.ReadSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintMsgConf"),
                                                                  QStringLiteral("0")))
            == 1
        && m_print)
        m_print(record);

    QString reference;
    if (!ReferenceOf(record, reference)) {
        ReportUnreadable(delivered ? 141 : 140, NoReference, record);
        return;
    }
    const QString file = FileOf(record);
    const QString les = RecordLes::Word(record);
    const QString failureLabel = QStringLiteral("failure code:");
    if (const qsizetype at = record.indexOf(failureLabel, 0, Qt::CaseInsensitive); at >= 0) {
        // Only the rest of its line: a line break would break the sent-items line.
        const qsizetype start = at + failureLabel.size();
        status = OutboxStatus::WithErrorCode(status, record.mid(start, LineEndFrom(record, start) - start).trimmed());
    }

    const std::optional<qint64> lesNumber = RecordLes::Number(record);
    Place(delivered ? UnitReport::Kind::Delivered : UnitReport::Kind::DeliveryFailed, delivered ? 141 : 140, file, reference, record,
          [reference, status](const StoredOutboxLine &line) { return std::optional<QString>(line.WithRefNoAndStatus(reference, status)); },
          lesNumber, status);
}

bool DeliveryReports::ReferenceOf(const QString &record, QString &reference)
{
    const QString label = QStringLiteral("Reference number");
    const qsizetype at = record.indexOf(label);
    if (at < 0)
        return false;
    const qsizetype start = at + label.size() + 1;
    const qsizetype end = LineEndFrom(record, at);
    if (start > end)
        return false;
    const QString word = record.mid(start, end - start).trimmed().section(u' ', 0, 0);
    if (word.isEmpty() || !std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    reference = word;
    return true;
}

void DeliveryReports::Place(UnitReport::Kind kind, int code, const QString &file, const QString &reference, const QString &record,
                            OutboxIndex::Change change, std::optional<qint64> les, const QString &status)
{
    UnitReport report;
    report.kind = kind;
    report.code = code;
    if (NamesOutFile(file)) {
        report.unitFile = file;
        bool number = false;
        const int value = file.mid(4).toInt(&number);
        report.number = number && value >= 0 ? value : -1;
    }
    report.reference = reference;
    report.les = les;
    report.record = record;
    report.status = status;
    report.change = std::move(change);
    m_services.outbox.Report(std::move(report));
}

void DeliveryReports::ReportUnreadable(int code, const QString &missing, const QString &record)
{
    const QString name = ReportName(code);
    m_services.errorLog.AddLine(name + QStringLiteral(" not understood (") + missing + QStringLiteral("): ") + OneLine(record));
    m_services.messages.PostMessageBox(FormatMsg(m_services.texts.LoadResString(ReportUnreadableText), {name, missing}),
                                       QStringLiteral("INFO"), cErrorQueue::Information);
}
