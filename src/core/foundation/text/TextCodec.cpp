#include "TextCodec.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <mutex>

namespace
{
const char *CodecName(CodePage page)
{
    switch (page) {
    case CodePage::Windows1251:
        return "windows-1251";
    case CodePage::Dos866:
        return "IBM866";
    case CodePage::Windows1252:
        break;
    }
    return "windows-1252";
}

// One table per code page, built once from the platform's converter. A byte that the
// code page leaves undefined (0x81 in Windows-1252, 0x98 in Windows-1251) maps to the
// control character of the same value, so it comes back unchanged.
struct ByteTable
{
    std::array<char16_t, 256> toText{};
    QHash<char16_t, char> toByte;
    // toByte for the first 256 characters, where nearly all text is; -1 for none.
    std::array<qint16, 256> lowToByte{};
};

ByteTable BuildTable(CodePage page)
{
    ByteTable table;
    QStringDecoder decoder(CodecName(page));
    for (int b = 0; b < 256; ++b) {
        char16_t u = static_cast<char16_t>(b);
        if (decoder.isValid()) {
            const char byte = static_cast<char>(b);
            const QString one = decoder.decode(QByteArrayView(&byte, 1));
            decoder.resetState();
            if (one.size() == 1 && one[0] != QChar::ReplacementCharacter)
                u = one[0].unicode();
        }
        table.toText[static_cast<size_t>(b)] = u;
    }
    for (int b = 0; b < 256; ++b)
        table.toByte.insert(table.toText[static_cast<size_t>(b)], static_cast<char>(b));
    for (char16_t u = 0; u < 256; ++u) {
        const auto found = table.toByte.constFind(u);
        table.lowToByte[u] = found == table.toByte.cend() ? qint16(-1) : qint16(static_cast<unsigned char>(*found));
    }
    return table;
}

const ByteTable &TableFor(CodePage page)
{
    static std::once_flag once;
    static std::array<ByteTable, 3> tables;
    std::call_once(once, [] {
        tables[0] = BuildTable(CodePage::Windows1252);
        tables[1] = BuildTable(CodePage::Windows1251);
        tables[2] = BuildTable(CodePage::Dos866);
    });
    return tables[static_cast<size_t>(page)];
}
}

namespace TextCodec
{
QString Decode(const QByteArray &bytes, CodePage page)
{
    const ByteTable &table = TableFor(page);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(table.toText[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray Encode(const QString &text, CodePage page)
{
    const ByteTable &table = TableFor(page);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const QChar *in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = in[i].unicode();
        if (u < 256)
            out[i] = table.lowToByte[u] < 0 ? '?' : static_cast<char>(table.lowToByte[u]);
        else
            out[i] = table.toByte.value(u, '?');
    }
    return bytes;
}

QString Unencodable(const QString &text, CodePage page)
{
    const ByteTable &table = TableFor(page);
    QString missing;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (table.toByte.contains(text[i].unicode()))
            continue;
        // A character beyond the 16-bit range is a pair of code units, named whole.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        if (!missing.contains(character))
            missing += character;
        i += length - 1;
    }
    return missing;
}
}
