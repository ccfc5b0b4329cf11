#pragma once

#include <QString>

class Localisation;

// A window's caption from the string table; the caption it was designed with while the table
// has no text for it.
QString Caption(const Localisation &texts, int id, const char *designCaption);
