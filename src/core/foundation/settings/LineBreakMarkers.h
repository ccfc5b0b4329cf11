#pragma once

#include <QString>

// A provider's message prefix and address delimiter may hold line breaks, but "isp.dat" and
// the provider window keep one provider per line. There a CR is written as "<CR>" and an LF
// as "<LF>"; "<CRLF>" is also understood when reading and stands for the pair.
namespace LineBreakMarkers
{
// Every CR becomes "<CR>", then every LF "<LF>" (a CR LF pair gives "<CR><LF>").
QString EncodeLineBreaks(const QString &text);
// Every "<CR>" becomes CR, then every "<LF>" LF, then every "<CRLF>" CR LF.
QString DecodeLineBreaks(const QString &text);
}
