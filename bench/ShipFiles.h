#pragma once

// A ship with years of sent items, for the benchmarks of a change of language: 5,000 sent
// messages and their index, 1,000 address-book entries and the signature, every file holding
// "€" (0x80 in Windows-1252, 0x88 in Windows Cyrillic), so that each is converted between
// English and Russian.
#include "AppRoot.h"
#include "LanguageChangeFiles.h"

#include "text/TextCodec.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>

namespace ShipFiles
{
constexpr int SentItems = 5000;
constexpr int BookEntries = 1000;
// A message of 24 lines of 60 characters: a noon report, some 1.5 KB.
constexpr int TextLines = 24;

inline QByteArray Cp1252(const QString &text)
{
    return TextCodec::Encode(text, CodePage::Windows1252);
}

// The ship's files, written in English (Windows-1252) into the program's folders.
inline bool Write(AppRoot &root)
{
    const QString outbox = root.State().Folders.OutboxDir;
    QByteArray index;
    QString text;
    for (int line = 1; line <= TextLines; ++line)
        text += QStringLiteral("Noon %1: position 47 N 005 W, dues € 40, «ETA» – 18:00.").arg(line, 2).leftJustified(58, u'.')
            + QStringLiteral("\r\n");
    for (int i = 1; i <= SentItems; ++i) {
        const QString name = QStringLiteral("%1.out").arg(26000000 + i);
        const QByteArray message = Cp1252(QStringLiteral("TO+crew%1@port.example\r\nSUBJ+Dues € %1\r\n").arg(i) + text);
        if (!WriteFileBytes(QDir(outbox).filePath(name), message))
            return false;
        index += Cp1252(QStringLiteral("%1;crew%2@port.example;021;E-Mail 8 Bit;26-12-14;08:00;%3;%4;Delivered;0;0;0;0;14;12;"
                                       "08;00;Port «Nord» € %2;;;Dues € %2\r\n")
                            .arg(name)
                            .arg(i)
                            .arg(message.size(), 5)
                            .arg(1000 + i));
    }
    QByteArray book;
    for (int i = 1; i <= BookEntries; ++i)
        book += Cp1252(QStringLiteral("Port «Nord» € %1:Email:8:crew%1@port.example\r\n").arg(i, 4, 10, QLatin1Char('0')));
    if (!WriteFileBytes(root.SentItems().IndexPath(), index) || !WriteFileBytes(root.Book().FilePath(), book))
        return false;
    root.Book().ReadAddressBookFile();
    return root.Book().Entries().size() == BookEntries
        && root.Settings().SetIniValue(SettingsTable::SignatureName, QStringLiteral("Capt. Lefebvre – € «Volga»"), true);
}

// The files the change converts, as it lists them.
inline QStringList Changed(AppRoot &root, const QString &dataPath)
{
    QStringList paths;
    for (const auto &file :
         LanguageChangeFiles{dataPath, root.Settings().FilePath(), root.Book().FilePath(), root.State().Folders.OutboxDir}.List(
             root.Texts(), root.Texts().TextCodePage()))
        if (QFileInfo(file.path).isFile())
            paths.append(file.path);
    return paths;
}

// The sent items' index holds each "€" of the ship's files in the code page of lcid's language.
inline bool IndexIn(AppRoot &root, int lcid)
{
    const QByteArray euro = TextCodec::Encode(QStringLiteral("€"), Localisation::CodePageOf(lcid));
    return FileBytes(root.SentItems().IndexPath()).count(euro) == 2 * SentItems;
}
}
