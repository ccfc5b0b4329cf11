/*
 * Moves bytes between single-byte code pages with tables built once for every pair of the three
 * pages. Each function fetches its pair's table through MapFor and walks the bytes: Recode, Repair
 * and Restore build a new array and give nothing at the first byte they cannot settle, while the
 * last two functions only look for telling bytes.
 */
#include "CodePageRecode.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace
{
// For each byte of the old code page, its letter's byte in the new one (-1: none), and
// whether a byte is one of those, and which old byte it is then.
struct ByteMap
{
    // From Windows-1251 to DOS-866, "А" is 192 before and 128 after: to[192] is 128, image[128] is
    // true and back[128] is 192.
    std::array<qint16, 256> to{};
    std::array<bool, 256> image{};
    std::array<qint16, 256> back{};
};

ByteMap BuildMap(CodePage from, CodePage to)
{
    ByteMap map;
    // 0 is a byte value like the others, so "no old byte" needs -1.
    map.back.fill(-1);
    for (int b = 0; b < 256; ++b) {
        const QString letter = TextCodec::Decode(QByteArray(1, char(b)), from);
        map.to[size_t(b)] = -1;
        // Only a letter the new page can hold is encoded; the others keep the -1 set above.
        if (TextCodec::Unencodable(letter, to).isEmpty()) {
            const auto moved = static_cast<unsigned char>(TextCodec::Encode(letter, to).at(0));
            map.to[size_t(b)] = moved;
            map.image[moved] = true;
            map.back[moved] = qint16(b);
        }
    }
    return map;
}

const ByteMap &MapFor(CodePage from, CodePage to)
{
    static std::once_flag once;
    static std::array<std::array<ByteMap, 3>, 3> maps;
    // Built under call_once, so threads asking together wait for finished tables, which are only
    // read afterwards. The enum values serve as indexes: another code page needs larger arrays and
    // a place in both loops.
    std::call_once(once, [] {
        for (const CodePage a : {CodePage::Windows1252, CodePage::Windows1251, CodePage::Dos866})
            for (const CodePage b : {CodePage::Windows1252, CodePage::Windows1251, CodePage::Dos866})
                maps[size_t(a)][size_t(b)] = BuildMap(a, b);
    });
    return maps[size_t(from)][size_t(to)];
}
}

namespace CodePageRecode
{
std::optional<QByteArray> Recode(const QByteArray &bytes, CodePage from, CodePage to)
{
    const ByteMap &map = MapFor(from, to);
    QByteArray moved(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const qint16 byte = map.to[static_cast<unsigned char>(bytes[i])];
        if (byte < 0)
            return std::nullopt;
        moved[i] = char(byte);
    }
    return moved;
}

std::optional<QByteArray> Repair(const QByteArray &bytes, CodePage from, CodePage to)
{
    const ByteMap &map = MapFor(from, to);
    QByteArray repaired(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const qint16 moved = map.to[byte];
        const bool isNew = map.image[byte];
        // The byte could be an old letter still to move or a new one already moved. From
        // Windows-1251 to DOS-866, 224 is an old "а" that would become 160, but also the new "р".
        // When the move leaves the byte unchanged, both readings give the same result.
        if (moved >= 0 && isNew && moved != byte)
            return std::nullopt;
        if (moved < 0 && !isNew)
            return std::nullopt;
        // An old byte is moved, and one with no move of its own is taken as already new and kept.
        repaired[i] = char(moved >= 0 ? moved : byte);
    }
    return repaired;
}

std::optional<QByteArray> Restore(const QByteArray &bytes, CodePage from, CodePage to)
{
    const ByteMap &map = MapFor(from, to);
    QByteArray restored(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const qint16 old = map.back[byte];
        // A byte that maps to itself is left out: it needs no way back.
        const bool movedFrom = old >= 0 && old != byte;
        // An old letter the change moves elsewhere, or a byte the change wrote for another one.
        if (movedFrom && map.to[byte] >= 0 && map.to[byte] != byte)
            return std::nullopt;
        restored[i] = char(movedFrom ? old : byte);
    }
    return restored;
}

bool HoldsBytesToMove(const QByteArray &bytes, CodePage from, CodePage to)
{
    const ByteMap &map = MapFor(from, to);
    // Bytes with the same value in both pages do not count, so plain ASCII text gives false.
    return std::any_of(bytes.cbegin(), bytes.cend(), [&map](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return map.to[byte] >= 0 && map.to[byte] != byte;
    });
}

bool HoldsMovedBytes(const QByteArray &bytes, CodePage from, CodePage to)
{
    const ByteMap &map = MapFor(from, to);
    return std::any_of(bytes.cbegin(), bytes.cend(), [&map](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return map.back[byte] >= 0 && map.back[byte] != byte;
    });
}
}
