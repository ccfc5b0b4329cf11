/*
 * Moves Russian letters between their Windows and DOS byte values by taking a text to its
 * Windows-1251 bytes, mapping each byte and decoding the result as Windows-1251 again. Both
 * directions share that path and differ only in the byte function handed in.
 */
#include "CodePageHelpers.h"

#include "TextCodec.h"

namespace CodePageHelpers
{
namespace
{
QString MapBytesOf1251(const QString &text, quint8 (*map)(quint8 &))
{
    if (text.isEmpty())
        return text;
    QByteArray bytes = TextCodec::Encode(text, CodePage::Windows1251);
    for (char &c : bytes) {
        quint8 byte = static_cast<quint8>(c);
        c = static_cast<char>(map(byte));
    }
    return TextCodec::Decode(bytes, CodePage::Windows1251);
}
}

quint8 WinToDosChar(quint8 &byte)
{
    // For example, "А" goes from 192 to 128 and "р" from 240 to 224.
    if (byte >= 192 && byte <= 239)
        byte -= 64;
    else if (byte >= 240)
        byte -= 16;
    return byte;
}

quint8 DosToWinChar(quint8 &byte)
{
    // Bytes 176 to 223 lie between the two DOS letter blocks and stay as they are.
    if (byte >= 128 && byte <= 175)
        byte += 64;
    else if (byte >= 224 && byte <= 239)
        byte += 16;
    return byte;
}

QString ConvertToDosCyrillic(const QString &text)
{
    return MapBytesOf1251(text, WinToDosChar);
}

QString ConvertFromDosCyrillic(const QString &text)
{
    return MapBytesOf1251(text, DosToWinChar);
}
}
