/*
 * Moves sent-items lines from status to status as transceiver reports arrive, finding each line by
 * whatever name it carries at that moment. A line starts as "<None>" and "Initiated"; HandleInfo82
 * gives it the out-file name and "Sending", and HandleInfo81 swaps that name for the reference
 * number, by which HandleInfo140_141 later finds it. When an earlier step never reached the line,
 * a later report can fall back to the first line still "Initiated". Without an outbox no line
 * changes.
 */
#include "DeliveryReports.h"

#include "IOutBox.h"

#include "session/CSession.h"

#include "logs/cErrorQueue.h"
#include "logs/ErrorReport.h"
#include "logs/RuntimeError.h"
#include "settings/AppName.h"
#include "settings/SettingsTable.h"
#include "settings/UserSettings.h"
#include "text/Conversions.h"

#include <algorithm>

namespace
{
const QString NoRefNo = QStringLiteral("<None>");
const QString Initiated = QStringLiteral("Initiated");
const QString Sending = QStringLiteral("Sending");
const QString ConfReqEntry = QStringLiteral("ConfReq");
const QChar Etx(3);
constexpr int RefNoField = 7;
constexpr int ConfirmationField = 9;
constexpr int OutFileNameLength = 7;   // "OUT.021"

// Gives the text's size when no line break follows, so the result can always end a mid(). from
// must lie within the text.
qsizetype LineEndFrom(const QString &text, qsizetype from)
{
    const auto end = std::find_if(text.cbegin() + from, text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return end - text.cbegin();
}

// The transceiver's out-file name after "File "; empty when the record names none.
QString FileOf(const QString &record)
{
    const qsizetype at = record.indexOf(QStringLiteral("File "), 0, Qt::CaseInsensitive);
    // 5 skips "File " itself: "File OUT.021 sent" gives "OUT.021".
    return at < 0 ? QString() : record.mid(at + 5, OutFileNameLength);
}

// Only a record that names the transceiver's file may fall back to the oldest waiting
// message: without it the report may be about any message, and an unsent one must never
// be shown as delivered or failed.
bool NamesOutFile(const QString &file)
{
    return file.startsWith(QStringLiteral("OUT."), Qt::CaseInsensitive);
}
}

DeliveryReports::DeliveryReports(SettingsTable &settings, UserSettings &user, const CSession &session, const Localisation &texts,
                                 cErrorQueue &errorQueue, Printer print)
    : m_settings(settings), m_user(user), m_session(session), m_texts(texts), m_errorQueue(errorQueue),
      m_print(std::move(print))
{
}

void DeliveryReports::HandleInfo80(const QString &record)
{
    // The file name sits in the destination block, which ends in ETX; without it the
    // record is incomplete and nothing is marked.
    const qsizetype etx = record.indexOf(Etx);
    if (etx < 0)
        return;
    const QString file = FileOf(record.left(etx));
    if (!NamesOutFile(file) || !m_outbox)
        return;
    const QString failed = QStringLiteral("Failed");
    // After INFO 82 the line carries the out-file name and "Sending". If no line does, the first
    // one still waiting is taken and given the name; one only, so that the other waiting messages
    // keep their status.
    if (m_outbox->UpdateOutBox({}, file, Sending, file, failed, true) == 0)
        m_outbox->UpdateOutBox({}, NoRefNo, Initiated, file, failed, false);
}

void DeliveryReports::HandleInfo81(const QString &record)
{
    QString reference;
    if (!ReferenceOf(record, reference)) {
        ReportMissingField(QStringLiteral("CInfo.HandleInfo81"));
        return;
    }
    const QString file = FileOf(record);
    if (!NamesOutFile(file) || !m_outbox)
        return;
    // Read before the update below, which replaces the out-file name in the very field this lookup
    // uses as its key.
    const bool confirmationAsked = m_outbox->GetIndexValue(RefNoField, file, ConfirmationField) == QStringLiteral("1");
    const QString status = confirmationAsked ? QStringLiteral("ConfReq") : QStringLiteral("Delivered");
    if (m_outbox->UpdateOutBox({}, file, Sending, reference, status, true) == 0)
        m_outbox->UpdateOutBox({}, NoRefNo, Initiated, reference, status, false);
}

void DeliveryReports::HandleInfo82(const QString &record)
{
    const qsizetype at = record.indexOf(QStringLiteral("OUT."), 0, Qt::CaseInsensitive);
    if (at < 0) {
        ReportMissingField(QStringLiteral("CInfo.HandleInfo82"));
        return;
    }
    // The record has no reference to match, so the first line still "<None>" and "Initiated" is
    // taken as the one meant. The name written here is what INFO 80 and 81 look for later.
    if (m_outbox)
        m_outbox->UpdateOutBox({}, NoRefNo, Initiated, record.mid(at, OutFileNameLength), Sending, false);
}

void DeliveryReports::HandleInfo130_131()
{
    const QString file = m_settings.GetIniValue(ConfReqEntry);
    if (file.isEmpty() || !m_outbox)
        return;
    m_outbox->UpdateOutBoxFile(file, {}, QStringLiteral("Conf.Ok"), false);
    // Cleared so that the next confirmation request may be sent.
    m_settings.SetIniValue(ConfReqEntry, {}, true);
}

void DeliveryReports::HandleInfo140_141(const QString &original, bool delivered)
{
    QString status = delivered ? QStringLiteral("Conf.Ok") : QStringLiteral("Failed");
    // A ";" would split the sent-items line it is written to.
    const QString record = QString(original).remove(QLatin1Char(';'));

    // Printed before the reference is looked for, so a report without one still reaches the
    // printer.
    if (m_session.Is6450Or6470Family()
        && Conversions::LeadingNumber(m_user.ReadSetting(AppName, QStringLiteral("Settings"), QStringLiteral("PrintMsgConf"),
                                                         QStringLiteral("0")))
            == 1)
        m_print(record);

    QString reference;
    if (!ReferenceOf(record, reference)) {
        ReportMissingField(QStringLiteral("CInfo.HandleInfo140_141"));
        return;
    }
    const QString file = FileOf(record);
    QString les;
    // "LES 112 " gives "112". Without an LES in the record les stays empty, and the updates below
    // then match lines of any LES.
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
        // With "failure code: 12" in a failed report the status becomes "Failed. Error code:
        // '12'".
        status += QStringLiteral(". Error code: '") + record.mid(start, LineEndFrom(record, start) - start).trimmed()
            + QLatin1Char('\'');
    }

    // The old status is left empty because the line may stand at "Delivered" or "ConfReq" by now;
    // the reference number alone identifies it.
    if (!m_outbox || m_outbox->UpdateOutBox(les, reference, {}, reference, status, true) > 0)
        return;
    // A line that INFO 81 did not change still has the out-file name as its Ref.No.; it is found
    // by that and gets the reference here.
    if (m_outbox->UpdateOutBox(les, file, {}, reference, status, true) > 0 || !NamesOutFile(file))
        return;
    m_outbox->UpdateOutBox(les, NoRefNo, Initiated, reference, status, false);
}

bool DeliveryReports::ReferenceOf(const QString &record, QString &reference)
{
    const qsizetype at = record.indexOf(QStringLiteral("Reference number"));
    if (at < 0)
        return false;
    // 17 is the 16 characters of "Reference number" and the one after them: "Reference
    // number:123456" gives "123456".
    const qsizetype start = at + 17;
    // Searched from the label, not from start: if the line breaks right after the label, end is
    // one less than start and the record counts as having no reference. A search from start would
    // run into the next line, or begin beyond the end of the text.
    const qsizetype end = LineEndFrom(record, std::min<qsizetype>(at, record.size()));
    if (start > end)
        return false;
    reference = record.mid(start, end - start);
    return true;
}

// The message is queued with the error number in its title; procedure tells which report was
// incomplete.
void DeliveryReports::ReportMissingField(const QString &procedure)
{
    const RuntimeError error = RuntimeError::FromNumber(RuntimeError::InvalidProcedureCall);
    m_errorQueue.PostMessageBox(
        ErrorReport::WithFileExplanation(m_texts, ErrorReport::Plain(procedure, error), error.number, ErrorReport::UnknownFileName),
        QStringLiteral("Error ") + QString::number(error.number));
}
