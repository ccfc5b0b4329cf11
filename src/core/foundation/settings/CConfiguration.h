#pragma once

#include "logs/RuntimeError.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The configuration every part of the program shares: the data folder, the LES choices per
// ocean region (0 West Atlantic, 1 East Atlantic, 2 Pacific, 3 Indian; 4 is none), the
// region last logged into, the units' software versions and the control units found on
// the network. It stores nothing itself: start-up fills it and replies update it.
class CConfiguration
{
public:
    static constexpr quint8 NoOcean = 4;

    // The default LES of a region. A region above 3 is a caller's fault and gives
    // "Subscript out of range" (9) for its error handler.
    std::optional<RuntimeError> SetDefaultLes(quint8 ocean, const QString &les);
    std::optional<QString> DefaultLes(quint8 ocean) const;   // nothing: error 9

    // The LES of the default service provider per region; setting a region above 3 gives 9,
    // reading one gives an empty text.
    std::optional<RuntimeError> SetDefaultISPLes(quint8 ocean, const QString &les);
    QString DefaultISPLes(quint8 ocean) const;

    bool Support4ExtraNavAreas() const { return m_support4ExtraNavAreas; }
    void SetSupport4ExtraNavAreas(bool on) { m_support4ExtraNavAreas = on; }

    // A region above 3 reads the region last logged into instead, and 0 when there is none.
    qint16 GetDistressGenLes(quint8 ocean) const;
    void SetDistressGenLes(quint8 ocean, qint16 les);   // a region above 3 is ignored

    QString AvailableLESs(quint8 ocean) const;                 // ids joined by ","
    bool SetavailableLESs(quint8 ocean, const QString &list);  // false for a region above 3

    quint8 LastOcean() const { return m_lastOcean; }
    void SetLastOcean(quint8 ocean);   // a value above 3 keeps the old one

    QString DataPath() const { return m_dataPath; }
    void SetDataPath(const QString &path) { m_dataPath = path; }

    // The control unit's software version from its "ver" reply.
    qint16 GetMinicSwMajor() const { return m_minicSwMajor; }
    qint16 GetMinicSwMinor() const { return m_minicSwMinor; }
    void SetMinicSwVersion(qint16 major, qint16 minor);

    // The control unit's software version as network discovery reports it.
    qint16 GetTcuSwMajor() const { return m_tcuSwMajor; }
    qint16 GetTcuSwMinor() const { return m_tcuSwMinor; }
    void SetTcuSwVersion(qint16 major, qint16 minor);

    // The control-unit addresses found by network discovery. A list holding only one empty
    // address counts as none.
    QStringList SlpTcuAddresses() const { return m_slpTcuAddresses; }
    void SetSlpTcuAddresses(const QStringList &addresses);
    qint16 SlpTcuAddressCount() const { return m_slpTcuAddressCount; }

private:
    static bool IsOcean(quint8 ocean) { return ocean < NoOcean; }

    std::array<QString, 4> m_defaultLes;
    std::array<QString, 4> m_defaultIspLes;
    std::array<qint16, 4> m_distressGenLes{};
    std::array<QString, 4> m_availableLes;
    bool m_support4ExtraNavAreas = false;
    quint8 m_lastOcean = NoOcean;
    QString m_dataPath;
    qint16 m_minicSwMajor = 0;
    qint16 m_minicSwMinor = 0;
    qint16 m_tcuSwMajor = 0;
    qint16 m_tcuSwMinor = 0;
    QStringList m_slpTcuAddresses{QString()};
    qint16 m_slpTcuAddressCount = 0;
};
