#pragma once

#include "IdentitySnapshot.h"
#include "PositionRecord.h"

#include <QDateTime>
#include <QString>

// The state of the link and of the transceiver behind it. Reply parsers write it, every
// part of the program reads it, nobody keeps a copy. A lost connection resets it, so the
// next status burst identifies the transceiver afresh.
//
// Setters with a range store 0 for a value outside it. A field of a reply that cannot be
// converted leaves the old value; the setter says so and the parser logs it.
class CSession
{
public:
    CSession() { Reset(); }

    // The TCP link's flags belong to the network link and survive Reset.
    bool LanLinkActive = false;   // the commands go over TCP instead of the serial port
    bool TcpConnected = false;
    bool PromptSeen = false;      // a shell prompt ended a reply

    // Back to the initial state (not connected, no ocean, time 1970-01-01, no position).
    // Course and speed of the position stay, as the link flags do.
    void Reset();

    bool MesConnected() const { return m_mesConnected; }
    void SetMesConnected(bool connected) { m_mesConnected = connected; }

    // The LES id of the TDM the transceiver listens to; it also sets the ocean region.
    int TDMOrigin() const { return m_tdmOrigin; }
    void SetTDMOrigin(int lesId);
    // 0 West Atlantic, 1 East Atlantic, 2 Pacific, 3 Indian, 4 none.
    quint8 CurrentOcean() const { return m_currentOcean; }

    bool Syncronization() const { return m_syncronization; }
    void SetSyncronization(bool synchronised) { m_syncronization = synchronised; }
    quint8 SignalStrength() const { return m_signalStrength; }
    void SetSignalStrength(quint8 strength) { m_signalStrength = strength; }
    QString CurrentChannel() const { return m_currentChannel; }   // "NCS" or empty
    void SetCurrentChannel(const QString &channel) { m_currentChannel = channel; }
    QString CurrentProtocol() const { return m_currentProtocol; }
    void SetCurrentProtocol(const QString &protocol) { m_currentProtocol = protocol; }

    QDateTime SystemTime() const { return m_systemTime; }   // the transceiver's UTC clock
    void SetSystemTime(const QDateTime &utc) { m_systemTime = utc; }
    bool SystemTimeSet() const { return m_systemTimeSet; }
    void SetSystemTimeSet(bool set) { m_systemTimeSet = set; }

    int MobileType() const { return m_mobileType; }          // 0..5
    void SetMobileType(int value) { m_mobileType = InRange(value, 5); }
    qint32 MobileNumber() const { return m_mobileNumber; }
    void SetMobileNumber(qint32 number) { m_mobileNumber = number; }
    int ProductType() const { return m_productType; }        // 0..5
    void SetProductType(int value) { m_productType = InRange(value, 5); }
    // The 6450 and 6470 families (product types 4 and 5): they print on the PC only, take
    // every ocean and keep their own EGC and message numbering.
    bool Is6450Or6470Family() const { return m_productType == 4 || m_productType == 5; }
    int ProductModel() const { return m_productModel; }      // 0..20
    void SetProductModel(int value) { m_productModel = InRange(value, 20); }
    int AtcType() const { return m_atcType; }                // 0..1
    void SetAtcType(int value) { m_atcType = InRange(value, 1); }
    int SolasType() const { return m_solasType; }            // 0..3
    // A SOLAS distress terminal (types 2 and 3): it has the distress editor and the warnings on closing.
    bool IsSolasDistressTerminal() const { return m_solasType == 2 || m_solasType == 3; }
    void SetSolasType(int value) { m_solasType = InRange(value, 3); }
    bool MobileType6410AB() const { return m_mobileType6410AB; }
    void SetMobileType6410AB(bool on) { m_mobileType6410AB = on; }
    // The serial number from the status report, for the system information view.
    QString SerialNumber() const { return m_serialNumber; }
    void SetSerialNumber(const QString &number) { m_serialNumber = number; }
    QString PCBNumber() const { return m_pcbNumber; }
    void SetPCBNumber(const QString &number) { m_pcbNumber = number; }

    // The software version text ("2.05"); false when a part was too large to convert and
    // kept its old value.
    bool SetSwVersion(const QString &text);
    QString SwVerStr() const { return m_swVerStr; }
    int SwVerInt() const { return m_swVerInt; }
    int SwVerMajor() const { return m_swVerMajor; }
    int SwVerMinor() const { return m_swVerMinor; }

    bool AddDistressAlertToOutbox() const { return m_addDistressAlertToOutbox; }
    void SetAddDistressAlertToOutbox(bool on) { m_addDistressAlertToOutbox = on; }
    quint8 DistressAlertStatus() const { return m_distressAlertStatus; }
    void SetDistressAlertStatus(quint8 status) { m_distressAlertStatus = status; }
    bool ProcessingEgcs() const { return m_processingEgcs; }
    void SetProcessingEgcs(bool on) { m_processingEgcs = on; }
    bool ProcessingMsgs() const { return m_processingMsgs; }
    void SetProcessingMsgs(bool on) { m_processingMsgs = on; }
    quint8 MessagePriority() const { return m_messagePriority; }   // 1 distress
    void SetMessagePriority(quint8 priority) { m_messagePriority = priority; }

    // Position: eight blank-separated parts ("55 40 12 N 12 30 45 E"); any other count
    // clears the position. Course and speed are taken when numeric. False when a part could
    // not be converted (it kept its old value).
    bool SetPos(const QString &position, const QString &course, const QString &fixTime, const QString &speed, bool valid);
    void ResetPos();
    PositionRecord GetPosition() const { return m_position; }
    QString PositionText() const;   // "55,40.12N , 12,30.45E"
    QString SpeedText() const { return QString::number(m_position.Speed); }
    QString CourseText() const { return QString::number(m_position.Course); }

    void SetGpsStatus(const QString &text) { m_gpsStatus = text; }
    bool GpsStatus() const { return m_gpsStatus == QStringLiteral("OK"); }

    // Whether another transceiver answers than the one in the snapshot.
    bool IsOtherMobile(const IdentitySnapshot &snapshot) const;
    IdentitySnapshot Identity() const;

private:
    static int InRange(int value, int maximum) { return value >= 0 && value <= maximum ? value : 0; }

    bool m_mesConnected = false;
    int m_tdmOrigin = 0;
    quint8 m_currentOcean = 4;
    bool m_syncronization = false;
    quint8 m_signalStrength = 0;
    QString m_currentChannel;
    QString m_currentProtocol;
    QDateTime m_systemTime;
    bool m_systemTimeSet = false;
    int m_mobileType = 0;
    qint32 m_mobileNumber = 0;
    int m_productType = 0;
    int m_productModel = 0;
    int m_atcType = 1;
    int m_solasType = 0;
    bool m_mobileType6410AB = false;
    QString m_serialNumber;
    QString m_pcbNumber;
    QString m_swVerStr;
    int m_swVerInt = 0;
    int m_swVerMajor = 0;
    int m_swVerMinor = 0;
    bool m_addDistressAlertToOutbox = false;
    quint8 m_distressAlertStatus = 0;
    bool m_processingEgcs = false;
    bool m_processingMsgs = false;
    quint8 m_messagePriority = 0;
    PositionRecord m_position;
    QString m_gpsStatus;
};
