#pragma once

#include "TextCodec.h"

#include <QString>

// Decodes the form data of the built-in web server: "+" becomes a blank and "%" with two
// hexadecimal digits the character of that 8-bit code in the code page of the page the form
// came in (no UTF-8: two escapes give two characters). A "%" without two hexadecimal digits
// after it stays as it is, so "50% off" arrives as typed.
QString UrlDecode(const QString &text, CodePage page = CodePage::Windows1252);
