#pragma once

#include <QString>
#include <array>

// One e-mail service provider's profile: how the provider is reached in each ocean region and
// how it wants the e-mail header and the SMS text laid out. Each field has an element number,
// its place in a line of "isp.dat", counted from 1.
struct IspRecord
{
    static constexpr int ElementCount = 16;
    static constexpr int MessagePrefixElement = 10;
    static constexpr int DelimiterElement = 13;

    QString Name;           // 1: the key of every lookup, compared with exact case
    QString LesWest;        // 2: LES code in each ocean region; empty where not reachable
    QString LesEast;        // 3
    QString LesPacific;     // 4
    QString LesIndian;      // 5
    QString ToPrefix;       // 6
    QString CcPrefix;       // 7: empty when the provider takes no Cc
    QString BccPrefix;      // 8: empty when the provider takes no Bcc
    QString SubjectPrefix;  // 9
    QString MessagePrefix;  // 10: may hold line breaks
    QString AddressType;    // 11: "SAC" or "X.25"
    QString Address;        // 12: the special access code or the X.25 address
    QString Delimiter;      // 13: between two addresses of one kind; may hold line breaks
    QString SmsPrefix;      // 14
    QString SmsPostfix;     // 15
    QString SmsSac;         // 16: empty when the provider offers no SMS

    // Element 1..16; an empty text for any other number.
    QString Element(int element) const
    {
        return IsElement(element) ? this->*Fields[element - 1] : QString();
    }
    // Sets element 1..16; any other number is ignored.
    void SetElement(int element, const QString &text)
    {
        if (IsElement(element))
            this->*Fields[element - 1] = text;
    }
    static bool IsElement(int element) { return element >= 1 && element <= ElementCount; }

    bool operator==(const IspRecord &) const = default;

private:
    static constexpr std::array<QString IspRecord::*, ElementCount> Fields = {
        &IspRecord::Name,          &IspRecord::LesWest,    &IspRecord::LesEast,       &IspRecord::LesPacific,
        &IspRecord::LesIndian,     &IspRecord::ToPrefix,   &IspRecord::CcPrefix,      &IspRecord::BccPrefix,
        &IspRecord::SubjectPrefix, &IspRecord::MessagePrefix, &IspRecord::AddressType, &IspRecord::Address,
        &IspRecord::Delimiter,     &IspRecord::SmsPrefix,  &IspRecord::SmsPostfix,    &IspRecord::SmsSac,
    };
};
