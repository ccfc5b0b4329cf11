#pragma once

#include "SettingsWindowValues.h"

class CSession;
class ICommandSender;
class SettingsTable;
class TransceiverPrinter;
class UserSettings;

// The options behind the settings window: read from the per-user values of section
// "Settings" and the settings entry "[InHarbourButton]", stored back, and the transceiver
// printer's set-up sent when that printer is chosen. What the connected transceiver cannot do
// is not offered: the land-mobile units (product types 4 and 5) have no printer of their own
// but print messages automatically; the others do not.
class ProgramSettings
{
public:
    struct Services
    {
        UserSettings &user;
        SettingsTable &settings;
        const CSession &session;
        ICommandSender &commands;
        TransceiverPrinter &printer;
    };

    enum class PrinterSetup
    {
        NotChosen,      // the PC's printer: nothing to send
        NotConnected,   // sent before the next print on the transceiver
        Queued,
        Refused         // the queue did not take it (the program closes)
    };

    explicit ProgramSettings(Services services);

    bool MobilePrinterOffered() const;
    bool AutomaticPrintOffered() const;

    // The values a window opens with. A stored choice of the transceiver's printer that the
    // transceiver does not offer is replaced by the PC's printer at once, in the store too.
    SettingsWindowValues Load();
    // Stores the values, the printer's held to the ranges printing takes; with the
    // transceiver's printer chosen and connected, its set-up goes before every waiting command.
    PrinterSetup Save(const SettingsWindowValues &values);

private:
    bool Flag(const QString &key, const QString &defaultValue) const;
    void StoreFlag(const QString &key, bool on);
    void Store(const QString &key, const QString &value);

    Services m_services;
};
