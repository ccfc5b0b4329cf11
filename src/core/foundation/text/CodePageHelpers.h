#pragma once

#include <QString>

// Russian text for transceivers that print DOS Cyrillic (code page 866). The 64 letters
// А..я are moved between their Windows-1251 and DOS-866 byte values; Ё, ё, punctuation and
// every other byte pass unchanged. Text in memory is Unicode, so a converted text is one
// whose Windows-1251 bytes are the DOS bytes: written out through code page 1251 it gives
// the DOS Cyrillic bytes, and DOS bytes read in through code page 1251 become proper text
// through ConvertFromDosCyrillic.
namespace CodePageHelpers
{
// 192..239 -> 128..175, 240..255 -> 224..239; the result is also left in byte.
quint8 WinToDosChar(quint8 &byte);
// 128..175 -> 192..239, 224..239 -> 240..255; the result is also left in byte.
quint8 DosToWinChar(quint8 &byte);

QString ConvertToDosCyrillic(const QString &text);
QString ConvertFromDosCyrillic(const QString &text);
}
