#pragma once

#include <QString>
#include <functional>

class CSession;
class IOutBox;
class Localisation;
class SettingsTable;
class UserSettings;
class cErrorQueue;

// The reports that move a sent message along in the sent items: taken by the transceiver
// (INFO 82, the transceiver's "OUT." name as Ref.No., "Sending"), sent (INFO 81, the LES
// reference number, "Delivered" or "ConfReq"), failed (INFO 80), a delivery report (INFO
// 140 failed, 141 delivered) and the answer to a confirmation request (INFO 130, 131).
// A record that lacks what its handler needs changes nothing and is reported to the user.
class DeliveryReports
{
public:
    using Printer = std::function<void(const QString &text)>;

    DeliveryReports(SettingsTable &settings, UserSettings &user, const CSession &session, const Localisation &texts,
                    cErrorQueue &errorQueue, Printer print);

    // The sent items the reports move along; null while the program keeps none, when the
    // reports change nothing there.
    void SetOutBox(IOutBox *outbox) { m_outbox = outbox; }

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

    IOutBox *m_outbox = nullptr;
    SettingsTable &m_settings;
    UserSettings &m_user;
    const CSession &m_session;
    const Localisation &m_texts;
    cErrorQueue &m_errorQueue;
    Printer m_print;
};
