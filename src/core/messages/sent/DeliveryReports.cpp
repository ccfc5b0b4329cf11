#include "DeliveryReports.h"

#include "ConfirmationRequest.h"
#include "OutboxIndexLine.h"
#include "OutboxStatus.h"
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

// Only a record that names the transceiver's file may fall back to the oldest waiting
// message: without it the report may be about any message, and an unsent one must never
// be shown as delivered or failed.
bool NamesOutFile(const QString &file)
{
    return file.startsWith(QStringLiteral("OUT."), Qt::CaseInsensitive);
}
}

void DeliveryReports::HandleInfo80(const QString &record)
{
    // The file name sits in the destination block, which ends in ETX; without it the
    // record is incomplete and nothing is marked.
    const qsizetype etx = record.indexOf(Etx);
    if (etx < 0)
        return;
    const QString file = FileOf(QStringView(record).left(etx));
    if (!NamesOutFile(file))
        return;
    UpdateNamedOrWaiting(file, file, OutboxStatus::Failed);
}

void DeliveryReports::HandleInfo81(const QString &record)
{
    QString reference;
    if (!ReferenceOf(record, reference)) {
        ReportUnreadable(81, NoReference, record);
        return;
    }
    const QString file = FileOf(record);
    if (!NamesOutFile(file))
        return;
    const bool confirmationAsked = m_services.outbox.GetIndexValue(OutboxIndexLine::RefNoField, file, OutboxIndexLine::ConfirmationField)
        == OutboxIndexLine::ConfirmationAsked;
    UpdateNamedOrWaiting(file, reference, confirmationAsked ? OutboxStatus::ConfReq : OutboxStatus::Delivered);
}

void DeliveryReports::UpdateNamedOrWaiting(const QString &file, const QString &newRefNo, const QString &newStatus)
{
    cOutBox &outbox = m_services.outbox;
    if (outbox.UpdateOutBox({}, file, Sending, newRefNo, newStatus, true) > 0)
        return;
    // The unit's restart cleared the line, yet the unit went on with it: what it says now is
    // what the list shows.
    if (outbox.UpdateOutBox({}, file, OutboxStatus::MesCleared, newRefNo, newStatus, true) > 0)
        return;
    // A line that has its outcome keeps it; the report is about no other line.
    if (outbox.HoldsRefNo(file))
        return;
    outbox.UpdateWaitingTransmission({}, newRefNo, newStatus);
}

void DeliveryReports::HandleInfo82(const QString &record)
{
    const qsizetype at = record.indexOf(QStringLiteral("OUT."), 0, Qt::CaseInsensitive);
    if (at < 0) {
        ReportUnreadable(82, QStringLiteral("no file name"), record);
        return;
    }
    m_services.outbox.UpdateWaitingTransmission({}, record.mid(at, OutFileNameLength), Sending, record);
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
    QString les;
    if (const qsizetype at = record.indexOf(QStringLiteral("LES ")); at >= 0) {
        const qsizetype start = at + 4;
        const auto end = std::find_if(record.cbegin() + start, record.cend(),
                                      [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
        les = record.mid(start, end - record.cbegin() - start);
    }
    const QString failureLabel = QStringLiteral("failure code:");
    if (const qsizetype at = record.indexOf(failureLabel, 0, Qt::CaseInsensitive); at >= 0) {
        // Only the rest of its line: a line break would break the sent-items line.
        const qsizetype start = at + failureLabel.size();
        status = OutboxStatus::WithErrorCode(status, record.mid(start, LineEndFrom(record, start) - start).trimmed());
    }

    cOutBox &outbox = m_services.outbox;
    if (outbox.UpdateOutBox(les, reference, {}, reference, status, true) > 0)
        return;
    if (outbox.UpdateOutBox(les, file, {}, reference, status, true) > 0 || !NamesOutFile(file) || outbox.HoldsRefNo(file))
        return;
    outbox.UpdateWaitingTransmission(les, reference, status);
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

void DeliveryReports::ReportUnreadable(int code, const QString &missing, const QString &record)
{
    const QString name = QStringLiteral("INFO ") + QString::number(code);
    // One line of the log, whatever the record holds.
    QString line = TextHelpers::LineBreaksToBlanks(record);
    std::replace_if(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    m_services.errorLog.AddLine(name + QStringLiteral(" not understood (") + missing + QStringLiteral("): ") + line);
    m_services.messages.PostMessageBox(FormatMsg(m_services.texts.LoadResString(ReportUnreadableText), {name, missing}),
                                       QStringLiteral("INFO"), cErrorQueue::Information);
}
