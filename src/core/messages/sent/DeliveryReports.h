#pragma once

#include "cOutBox.h"

#include <QString>
#include <functional>

class CSession;
class Localisation;
class SettingsTable;
class UserSettings;
class cErrorLog;
class cErrorQueue;

// The transceiver's reports that move a sent message along in the sent items: taken by the
// transceiver (INFO 82, the transceiver's "OUT." name as Ref.No., "Sending"), sent (INFO 81,
// the LES reference number, "Delivered" or "ConfReq"), failed (INFO 80), a delivery report
// (INFO 140 failed, 141 delivered) and the answer to a confirmation request (INFO 130, 131).
// Each report goes to the one line it can only mean (ReportPlacement), a delivery report too
// (its reference and LES tell among the messages sent); one that could be about more than one
// line changes none until later reports tell the lines apart: the error log says which, and the
// sent items tell the crew. A record that lacks what its
// handler needs changes nothing: it goes to the error log and the user is told in plain
// words. A reference number is digits only, as it is sent back to the transceiver in the
// confirmation request.
class DeliveryReports
{
public:
    using Printer = std::function<void(const QString &text)>;

    struct Services
    {
        cOutBox &outbox;
        SettingsTable &settings;
        UserSettings &user;
        const CSession &session;
        const Localisation &texts;
        cErrorQueue &messages;
        const cErrorLog &errorLog;
    };

    // print: where a delivery report goes on a model that prints them.
    DeliveryReports(Services services, Printer print) : m_services(services), m_print(std::move(print)) {}

    void HandleInfo80(const QString &record);
    void HandleInfo81(const QString &record);
    void HandleInfo82(const QString &record);
    // INFO 130 and 131 answer the one confirmation request "ConfReq" names.
    void HandleInfo130_131();
    void HandleInfo140_141(const QString &record, bool delivered);

private:
    // The LES reference number: the word after "Reference number" and one character; false
    // when the record holds none or the word is not all digits.
    static bool ReferenceOf(const QString &record, QString &reference);
    // The report goes to the sent items, which find its line; change is what it makes of it.
    void Place(UnitReport::Kind kind, int code, const QString &file, const QString &reference, const QString &record,
               OutboxIndex::Change change, std::optional<qint64> les = std::nullopt, const QString &status = {});
    // code: the report's code; missing: what it lacked, in the user's words.
    void ReportUnreadable(int code, const QString &missing, const QString &record);

    Services m_services;
    Printer m_print;
};
