#pragma once

#include <QString>
#include <array>
#include <optional>

// The transceiver's routing listing, its reply to "ro": after the word "Configuration" a
// line per stream, its label ("10 :", "30 :" .. "33 :") and farther on a colon and the
// stream's routing mask (1 to the transceiver's disk, 2 to its local printer, 4 to the remote
// printer), and at the end the prompt "Enter filenumber >", where the transceiver waits for
// a file number.
struct RoutingListing
{
    static constexpr int StreamCount = 5;
    // The streams in the order of the window's rows and of the commands that set them.
    static constexpr std::array<int, StreamCount> Streams{10, 30, 31, 32, 33};
    static inline const QString FileNumberPrompt = QStringLiteral("Enter filenumber >");

    // Per stream its mask; nothing where the listing has no line for the stream.
    std::array<std::optional<int>, StreamCount> masks;

    // Nothing when the reply holds no "Configuration" or no prompt after it. The colon before
    // a value stands at least 34 characters after the start of its label; a colon closer to
    // the label is part of the line's text.
    static std::optional<RoutingListing> Parse(const QString &reply);
    // The transceiver waits at its file-number prompt.
    static bool WaitsForFileNumber(const QString &reply);
};
