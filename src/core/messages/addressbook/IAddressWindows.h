#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The two windows a check of recipient names may open: the chooser among the entries that
// match a name, and the address card for a new entry. The user interface implements them.
class IAddressWindows
{
public:
    using Chosen = std::function<void(const std::optional<QString> &name)>;

    virtual ~IAddressWindows() = default;

    virtual bool AddressListVisible() const = 0;
    // Shows the candidates over the main window and returns at once; chosen is told the name
    // the user picked once the chooser has closed, or nothing when the user chose none.
    virtual void ChooseAddress(const QString &typed, const QStringList &candidates, Chosen chosen) = 0;

    using Saved = std::function<void(const QString &name)>;

    virtual bool AddressCardVisible() const = 0;
    // Opens the card for a new entry with text in its name field, or in its address field when
    // text holds "@", without waiting for it to close. True when that field still holds text
    // once the card is shown. saved is told the name the entry was stored under when the card
    // stores it; never when the card is cancelled or opened again for another entry.
    virtual bool AddressCardForNewEntry(const QString &text, Saved saved) = 0;
};
