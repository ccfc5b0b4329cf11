#pragma once

class AddressChecks;
class CConfiguration;
class IClock;
class Localisation;
class MessageSending;
class SettingsTable;
struct DataFolders;

// What the commands of a packet change and use: the settings file, the data folder (its
// "html" folder, "isp.dat" and the logs), the address book's folder and its address checks,
// the texts of the sending results, the clock of the log lines, and the sending of a message
// to an address-book entry.
struct RemoteConfigServices
{
    SettingsTable &settings;
    const CConfiguration &configuration;
    const DataFolders &folders;
    const AddressChecks &addresses;
    const Localisation &texts;
    const IClock &clock;
    MessageSending &sending;
};
