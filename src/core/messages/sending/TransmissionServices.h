#pragma once

class AddressBook;
class CConfiguration;
class CSession;
class CommandQueue;
class TransmissionFeed;
class DatedFileName;
class IClock;
class IspList;
class Localisation;
class SendingProviders;
class SettingsTable;
class UploadChecks;
class cOutBox;
struct DataFolders;

// What sending uses from the rest of the program: the address book the names come from, the
// providers and settings that route a message, the transceiver's state and command queue,
// the sent-items folder and index, the clock that dates an index line, and the texts in the
// interface language, whose code page the message files are written in. A transmission's
// commands go through the feed, which hands them to the queue one transmission at a time.
struct SendingServices
{
    AddressBook &book;
    const IspList &isps;
    const SendingProviders &providers;
    SettingsTable &settings;
    const CConfiguration &configuration;
    const CSession &session;
    CommandQueue &queue;
    TransmissionFeed &transmissions;
    cOutBox &sentItems;
    const DataFolders &folders;
    const IClock &clock;
    const Localisation &texts;
};

// What one transmission is made with: the above, the size checks its upload joins and the
// names its files get.
struct TransmissionServices : SendingServices
{
    UploadChecks &uploads;
    DatedFileName &names;
};
