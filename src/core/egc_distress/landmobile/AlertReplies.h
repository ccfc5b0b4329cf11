#pragma once

#include "logs/RuntimeError.h"

#include <QString>

#include <array>
#include <optional>

// The transceiver's land-mobile alert settings as its "se -m" replies print them. What a
// reply does not hold stays empty; a reply that breaks off keeps what was read before it
// and says where it broke.
namespace AlertReplies
{
// The reply to "se -m ": the land station and the nature of distress, in words.
struct NatureReply
{
    std::optional<QString> lesId;
    std::optional<int> natureRow;   // a row of LandMobileNatureCodes
};
NatureReply ReadAlertNatureReply(const QString &reply);

enum class Layout
{
    None,
    LandMobile,   // "Land Mobile": the alert LES of each ocean region
    Maritime,     // "Alert LES": the distress generator's LES of each ocean region
    List          // "LES IDs": the four alert LES on one line
};

// The reply to "se -m ALL_OCEANS", regions West Atlantic, East Atlantic, Pacific, Indian.
struct LesReply
{
    Layout layout = Layout::None;
    std::array<std::optional<QString>, 4> alertLes;           // land-mobile and list layouts
    std::array<std::optional<qint16>, 4> distressGeneratorLes;  // maritime layout, numeric ids only
    std::optional<RuntimeError> error;
};
LesReply ReadAlertLesReply(const QString &reply);
}
