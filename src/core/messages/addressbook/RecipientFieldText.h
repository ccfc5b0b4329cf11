#pragma once

#include <QString>
#include <QStringList>

// The names of a To, Cc or Bcc field: split at ";", trimmed, blank ones left out.
QStringList RecipientNames(const QString &field);
// The text of a To, Cc or Bcc field: every name that is not blank, trimmed, each followed by
// ";" ("Office;Owner;"); no names give the empty text.
QString RecipientFieldText(const QStringList &names);
