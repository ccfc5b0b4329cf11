#pragma once

#include <QString>
#include <functional>

class CSession;
class Localisation;
class SettingsTable;
class UserSettings;
class cErrorQueue;
class cOutBox;

// The transceiver's reports that move a sent message along in the sent items: taken by the
// transceiver (INFO 82, the transceiver's "OUT." name as Ref.No., "Sending"), sent (INFO 81,
// the LES reference number, "Delivered" or "ConfReq"), failed (INFO 80), a delivery report
// (INFO 140 failed, 141 delivered) and the answer to a confirmation request (INFO 130, 131).
// A record that lacks what its handler needs changes nothing and is reported to the user.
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
    // The LES reference number after "Reference number" and one character, to the line end;
    // false when the record holds none.
    static bool ReferenceOf(const QString &record, QString &reference);
    void ReportMissingField(const QString &procedure);

    Services m_services;
    Printer m_print;
};
