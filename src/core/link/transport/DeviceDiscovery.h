#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class CConfiguration;
class IClock;
class SlpClient;

// Finds the networked control units (model 6490) with the Service Location Protocol and asks
// one of them for its software version. Nothing here waits: requests go out at once, replies
// arrive as datagrams, and the link's 500 ms tick repeats what is unanswered and ends what is
// due, so a silent network costs a few ticks and never a hang.
class DeviceDiscovery : public QObject
{
    Q_OBJECT

public:
    static inline const QString ServiceType = QStringLiteral("service:device.vindel");
    static inline const QString TcuModel = QStringLiteral("device-model=6490");
    static constexpr qint64 CollectMs = 2000;   // service replies are taken this long
    static constexpr qint64 WaitMs = 4000;      // the longest a search or version query lasts
    static constexpr int MaxUnits = 16;         // more announcements than a ship has are ignored

    DeviceDiscovery(SlpClient &client, CConfiguration &configuration, const IClock &clock,
                    QObject *parent = nullptr);

    // Starts a search unless one is running. When it ends, the addresses of the 6490 units
    // in the order they were announced (one empty text when there is none) are stored with
    // SetSlpTcuAddresses and reported by Finished.
    void FindSlpDevices();
    bool IsSearching() const { return m_search.has_value(); }
    // A search or a version query is open: the tick has work.
    bool IsAsking() const { return m_search.has_value() || m_versionQuery.has_value(); }

    // Asks one unit for its attributes; a 6490 that states its version has it stored with
    // SetTcuSwVersion. Nothing is stored otherwise. A newer query replaces an open one.
    void GetSlpDeviceSwVersion(const QString &address);

    // Repeats the requests still unanswered and ends a search or query that is due.
    void Tick();

    // The version in the attributes of a 6490: the one character before the first "." after
    // "device-sw-version=" is the major, the two after it the minor ("1.12" gives 1 and 12).
    static std::optional<std::pair<qint16, qint16>> TcuSwVersion(const QString &attributes);

signals:
    void Finished(const QStringList &addresses);

private:
    struct Unit
    {
        QString address;
        quint16 xid = 0;
        std::optional<QString> attributes;
    };
    struct Search
    {
        quint16 xid = 0;
        QDateTime started;
        QStringList responders;
        std::vector<Unit> units;
    };
    struct VersionQuery
    {
        QString address;
        quint16 xid = 0;
        QDateTime started;
    };

    void OnServiceReply(quint16 xid, const QHostAddress &from, const QStringList &urls);
    void OnAttributeReply(quint16 xid, const QString &attributes);
    void FinishSearch();
    // Whether limitMs has passed since a time; a clock set back counts as passed.
    bool HasPassed(const QDateTime &since, qint64 limitMs) const;

    SlpClient &m_client;
    CConfiguration &m_configuration;
    const IClock &m_clock;
    std::optional<Search> m_search;
    std::optional<VersionQuery> m_versionQuery;
};
