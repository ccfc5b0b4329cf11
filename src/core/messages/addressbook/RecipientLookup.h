#pragma once

#include <QStringList>

// The answer to a check of recipient names: whether every name was found, and the names.
struct RecipientLookup
{
    bool Found = false;
    QStringList Names;

    bool operator==(const RecipientLookup &) const = default;
};
