/*
 * Builds the list of files a language change has to convert, pairing each path with a callback
 * that turns a line of that file into a place text and its advice. PlacesIn loads the strings
 * first; List copies what each callback needs from them, so the returned list depends on neither
 * Localisation nor the Places. The fixed files come first, then the sent items' index, and last
 * the message files that index names.
 */
#include "LanguageChangeFiles.h"

#include "addressbook/AddressBookLine.h"
#include "sent/OutboxIndex.h"
#include "sent/StoredOutboxLine.h"
#include "templates/cDefaultMessage.h"

#include "files/FileLookup.h"
#include "files/PlainFileName.h"
#include "l10n/Localisation.h"
#include "logs/DebugLog.h"
#include "logs/cErrorLog.h"
#include "settings/SettingsTable.h"
#include "text/FormatMsg.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace
{
using StoredTextConversion::Place;
using StoredTextConversion::TextFile;

// Each advice number is nine below that of its place: 4914 for the settings goes with 4905.
enum TextId
{
    AddressBookPlace = 4911,
    SentItemsPlace = 4912,
    FunctionKeyPlace = 4913,
    SettingsPlace = 4914,
    SignaturePlace = 4915,
    AddressBookAdvice = 4902,
    SentItemsAdvice = 4903,
    FunctionKeyAdvice = 4904,
    SettingsAdvice = 4905,
    SignatureAdvice = 4906
};

const QString RemoteLogName = QStringLiteral("RemoteLog.txt");

// The files of a folder, read once, to find each of thousands of names under any spelling
// (the exact one first) as FileLookup does for one.
class FolderNames
{
public:
    explicit FolderNames(const QString &folder) : m_folder(folder)
    {
        // Hidden and system files are taken in as well. Where two names differ only in case, the
        // later one listed keeps the lower-case entry, while both stay in the exact set.
        for (const QString &name : m_folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            m_exact.insert(name);
            m_lower.insert(name.toLower(), name);
        }
    }
    QString PathOf(const QString &name) const
    {
        // With MSG1.TXT on the disk, a request for msg1.txt misses the exact set and gets the path
        // of MSG1.TXT. A name found in neither is used as given, so the path may lead to no file.
        return m_folder.filePath(m_exact.contains(name) ? name : m_lower.value(name.toLower(), name));
    }

private:
    QDir m_folder;
    QSet<QString> m_exact;
    QHash<QString, QString> m_lower;
};
}

struct LanguageChangeFiles::Places
{
    // A place of one kind: its text made from the arguments, with the kind's advice. A sent
    // message cannot be changed, unlike the other texts: each kind has its own advice.
    struct Kind
    {
        Kind(const Localisation &texts, int place, int advice) : format(texts.LoadResString(place)), advice(texts.LoadResString(advice))
        {
        }
        Place At(const QStringList &args) const { return {FormatMsg(format, args), advice}; }

        QString format;
        QString advice;
    };

    Kind settings;
    Kind signature;
    Kind book;
    Kind key;
    Kind sent;
};

std::shared_ptr<const LanguageChangeFiles::Places> LanguageChangeFiles::PlacesIn(const Localisation &texts)
{
    // The braces follow the member order of Places. All five members are of one type, so two
    // swapped lines would still compile and show the wrong text.
    return std::make_shared<const Places>(Places{{texts, SettingsPlace, SettingsAdvice},
                                                 {texts, SignaturePlace, SignatureAdvice},
                                                 {texts, AddressBookPlace, AddressBookAdvice},
                                                 {texts, FunctionKeyPlace, FunctionKeyAdvice},
                                                 {texts, SentItemsPlace, SentItemsAdvice}});
}

QList<TextFile> LanguageChangeFiles::List(const std::shared_ptr<const Places> &places, CodePage page) const
{
    const Places::Kind &settingsPlace = places->settings;
    const Places::Kind &signaturePlace = places->signature;
    const Places::Kind &bookPlace = places->book;
    const Places::Kind &keyPlace = places->key;
    const Places::Kind &sentPlace = places->sent;

    QList<TextFile> files;
    files.append({settingsPath, [settingsPlace, signaturePlace](const QStringList &lines, qsizetype line) {
                      const QString entry = SettingsTable::EntryAtLine(lines, line);
                      // The signature is an entry of the settings file, but has its own place and
                      // advice.
                      if (entry == SettingsTable::SignatureName)
                          return signaturePlace.At({});
                      // When no entry is found for the line, the file's own name stands in.
                      return settingsPlace.At({entry.isEmpty() ? SettingsTable::FileName : entry});
                  }});
    files.append({addressBookPath, [bookPlace](const QStringList &lines, qsizetype line) {
                      // value(0) gives an empty name when the line yields no fields.
                      return bookPlace.At({AddressBookLine::Fields(lines[line]).value(0).trimmed()});
                  }});
    for (int key = 1; key <= cDefaultMessage::SlotCount; ++key) {
        // The name is read now, in the page the files are in, and copied into the callback; a
        // message that does not load goes by its file name.
        cDefaultMessage message(dataPath, page);
        const QString name = message.LoadMessage(key) ? message.GetName() : cDefaultMessage::FileName(key);
        files.append({cDefaultMessage::FilePath(dataPath, key), [keyPlace, key, name](const QStringList &, qsizetype) {
                          return keyPlace.At({QString::number(key), name});
                      }});
    }
    // The program's record, never a reason to refuse: set aside when the new page cannot hold it.
    for (const QString &log : {cErrorLog::FileName, RemoteLogName, DebugLog::FileName})
        files.append({FileLookup::ResolveIgnoringCase(dataPath, log), [](const QStringList &, qsizetype) { return Place{}; },
                      StoredTextConversion::Handling::ConvertOrSetAside});
    if (outboxFolder.isEmpty())
        return files;
    const QString index = OutboxIndex::PathIn(outboxFolder);
    files.append({index, [sentPlace](const QStringList &lines, qsizetype line) {
                      return sentPlace.At({StoredOutboxLine(lines[line]).FileName().trimmed().toString()});
                  }});
    // The message files the sent items list: those the crew can open, and delete with their
    // line when they hold what cannot be converted.
    OutboxIndex sent(index, page);
    // A true result from Load ends the list at the index, with no message files.
    if (sent.Load())
        return files;
    const FolderNames onDisk(outboxFolder);
    QSet<QString> listed;
    for (const QString &line : sent.Lines()) {
        const QString name = StoredOutboxLine(line).FileName().trimmed().toString();
        // Compared in lower case, MSG1.TXT and msg1.txt count as one name, so a file that two
        // lines name is listed once.
        if (!PlainFileName::Is(name) || listed.contains(name.toLower()))
            continue;
        listed.insert(name.toLower());
        files.append({onDisk.PathOf(name),
                      [sentPlace, name](const QStringList &, qsizetype) { return sentPlace.At({name}); },
                      StoredTextConversion::Handling::ConvertOrRefuse, true});
    }
    return files;
}
