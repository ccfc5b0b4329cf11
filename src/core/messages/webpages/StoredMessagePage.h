#pragma once

#include <QString>

class Localisation;

// The page of one stored message that a browser asks for by its file name.
namespace StoredMessagePage
{
// Whether name is a bare name under which a store writes a message: "yymmdd", a counter of
// at least two digits and extension ("26121301.in"), in any letter case. Nothing else can
// be a stored message, so no request reaches a file outside the folder or one that is not
// a message.
bool IsMessageName(const QString &name, const QString &extension);

// The message name in folder as HTML: its text with every line end (CR LF, lone CR, lone LF)
// made "<br>". When listed is false, or no such file is there, the page says that the file
// does not exist, with the path the name gives (a CR LF, not "<br>", before the second
// sentence). fullPath receives folder joined with name.
QString Page(const QString &folder, const QString &name, bool listed, const Localisation &texts, QString &fullPath);
}
