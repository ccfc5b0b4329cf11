/*
 * Keeps at most one search and one version query open, each in an optional, and matches replies to
 * them by xid. A service reply adds units to the search and asks each for its attributes; the
 * attribute replies fill them in, and FinishSearch() keeps the units of the wanted model. Only
 * Tick() ends a search, so it must be called regularly while IsAsking() is true.
 */
#include "DeviceDiscovery.h"

#include "ServiceUrl.h"
#include "SlpClient.h"

#include "settings/CConfiguration.h"
#include "system/Clock.h"
#include "text/Conversions.h"

#include <algorithm>

namespace
{
const QString SwVersionLabel = QStringLiteral("device-sw-version=");
}

DeviceDiscovery::DeviceDiscovery(SlpClient &client, CConfiguration &configuration, const IClock &clock,
                                 QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_configuration(configuration)
    , m_clock(clock)
{
    connect(&m_client, &SlpClient::ServiceReplyReceived, this, &DeviceDiscovery::OnServiceReply);
    connect(&m_client, &SlpClient::AttributeReplyReceived, this, &DeviceDiscovery::OnAttributeReply);
}

void DeviceDiscovery::FindSlpDevices()
{
    if (m_search)
        return;
    // The xid stays the same through all repeats of the request, so a late reply to an earlier
    // repeat still counts.
    m_search = Search{m_client.NextXid(), m_clock.NowUtc(), {}, {}};
    m_client.SendServiceRequest(m_search->xid, ServiceType, {});
}

void DeviceDiscovery::GetSlpDeviceSwVersion(const QString &address)
{
    m_versionQuery = VersionQuery{address, m_client.NextXid(), m_clock.NowUtc()};
    m_client.SendAttributeRequest(m_versionQuery->xid, address, ServiceType);
}

void DeviceDiscovery::Tick()
{
    if (m_versionQuery) {
        if (HasPassed(m_versionQuery->started, WaitMs))
            m_versionQuery.reset();
        else
            m_client.SendAttributeRequest(m_versionQuery->xid, m_versionQuery->address, ServiceType);
    }
    if (!m_search)
        return;
    const bool collected = HasPassed(m_search->started, CollectMs);
    // True for an empty list as well, so a search that nobody answered ends after 2000 ms. A unit
    // that stays silent about its attributes stretches it to 4000 ms at most.
    const bool allAnswered = std::all_of(m_search->units.cbegin(), m_search->units.cend(),
                                         [](const Unit &unit) { return unit.attributes.has_value(); });
    if ((collected && allAnswered) || HasPassed(m_search->started, WaitMs)) {
        FinishSearch();
        return;
    }
    // The responders go along so that units already heard need not answer the repeated request
    // again.
    if (!collected)
        m_client.SendServiceRequest(m_search->xid, ServiceType, m_search->responders);
    for (const Unit &unit : m_search->units) {
        if (!unit.attributes)
            m_client.SendAttributeRequest(unit.xid, unit.address, ServiceType);
    }
}

std::optional<std::pair<qint16, qint16>> DeviceDiscovery::TcuSwVersion(const QString &attributes)
{
    const qsizetype label = attributes.indexOf(SwVersionLabel);
    if (!attributes.contains(TcuModel) || label < 0)
        return std::nullopt;
    // The search for the point starts behind the label, so points earlier in the attributes do not
    // matter and point - 1 lies at the label's "=" or later.
    const qsizetype point = attributes.indexOf(u'.', label + SwVersionLabel.size());
    if (point < 0)
        return std::nullopt;
    return std::pair{Conversions::LeadingInteger(attributes.mid(point - 1, 1)),
                     Conversions::LeadingInteger(attributes.mid(point + 1, 2))};
}

void DeviceDiscovery::OnServiceReply(quint16 xid, const QHostAddress &from, const QStringList &urls)
{
    // Replies after the collecting time are dropped: the list of units then stands still, and the
    // remaining time goes to their attributes.
    if (!m_search || xid != m_search->xid || HasPassed(m_search->started, CollectMs))
        return;
    const QString responder = from.toString();
    if (!m_search->responders.contains(responder))
        m_search->responders.append(responder);
    for (const QString &url : urls) {
        const QString host = ServiceUrl::Host(url, ServiceType);
        const bool known = std::any_of(m_search->units.cbegin(), m_search->units.cend(),
                                       [&](const Unit &unit) { return unit.address == host; });
        if (host.isEmpty() || known || m_search->units.size() >= MaxUnits)
            continue;
        m_search->units.push_back(Unit{host, m_client.NextXid(), std::nullopt});
        m_client.SendAttributeRequest(m_search->units.back().xid, host, ServiceType);
    }
}

void DeviceDiscovery::OnAttributeReply(quint16 xid, const QString &attributes)
{
    if (m_versionQuery && xid == m_versionQuery->xid) {
        if (const auto version = TcuSwVersion(attributes))
            m_configuration.SetTcuSwVersion(version->first, version->second);
        // Closed even when the reply held no readable version, so the unit is not asked again by
        // Tick().
        m_versionQuery.reset();
        return;
    }
    if (!m_search)
        return;
    for (Unit &unit : m_search->units) {
        // Repeated requests can bring the same reply twice; the first one is kept.
        if (unit.xid == xid && !unit.attributes)
            unit.attributes = attributes;
    }
}

void DeviceDiscovery::FinishSearch()
{
    QStringList found;
    for (const Unit &unit : m_search->units) {
        if (unit.attributes && unit.attributes->contains(TcuModel))
            found.append(unit.address);
    }
    // Cleared before Finished is sent, so a listener may start the next search straight away.
    m_search.reset();
    m_configuration.SetSlpTcuAddresses(found);
    emit Finished(m_configuration.SlpTcuAddresses());
}

bool DeviceDiscovery::HasPassed(const QDateTime &since, qint64 limitMs) const
{
    const qint64 elapsed = since.msecsTo(m_clock.NowUtc());
    // The limit itself counts as passed: with 2000, an elapsed 1999 is still open and 2000 is
    // over. A negative span would otherwise keep a search open until the clock caught up.
    return elapsed < 0 || elapsed >= limitMs;
}
