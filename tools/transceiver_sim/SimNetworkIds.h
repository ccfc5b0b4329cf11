#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The unit's data network ids (DNIDs) and EGC network ids (ENIDs): "st -d" lists the DNIDs
// and "st -d E" or "st -d D" with "LES,DNID,member,sub-address" switches one; "st -g" lists
// the ENIDs and "st -g e" or "st -g d" directly followed by the ENID switches one.
class SimNetworkIds
{
public:
    struct Dnid
    {
        QByteArray provider;
        bool enabled = true;
        int les = 0;
        int dnid = 0;
        int member = 0;
        int subAddress = 0;
        int channel = 1;
        int random = 0;
    };
    struct Enid
    {
        QByteArray provider;
        int enid = 0;
        bool enabled = true;
    };

    QList<Dnid> dnids;
    QList<Enid> enids;

    // The reply lines to a DNID or ENID command; nothing for any other command.
    std::optional<QList<QByteArray>> Answer(const QByteArray &command);

    // The column line over the DNIDs of "st -d"; its last word is "Rd".
    static constexpr const char *DnidHeader = "Name                     En LES DNID    Mem   Sa     Ch  Rd";
    // One DNID as "st -d" prints it: 58 characters, the provider in 1-27, the enabled flag in
    // 28-29, the LES in 31-33, the DNID right-aligned in 35-39, the member in 43-45, the
    // sub-address in 49, the channel in 55 and the random flag in 58.
    static QByteArray DnidLine(const Dnid &dnid);

private:
    QList<QByteArray> DnidListing() const;
    QList<QByteArray> EnidListing() const;
    QList<QByteArray> SwitchDnid(bool enable, const QByteArray &values);
    QList<QByteArray> SwitchEnid(bool enable, const QByteArray &value);
};
