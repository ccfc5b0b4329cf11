// Setup > Language between languages of two code pages: what the crew typed (an address-book
// entry, a sent message, a function-key message, the signature) reads in the windows of the
// next start as it was written, or the change is refused, naming the letters and where they
// stand, with nothing changed.
#include "LanguageShip.h"

#include "status_panel/StatusPanel.h"

#include "l10n/LanguageChangeJournal.h"
#include "text/TextCodec.h"

#include "support/BoxShownWhole.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using namespace LanguageShip;

bool HoldsCyrillic(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text the main window shows, by the name of what shows it, that holds a Cyrillic letter:
// labels, buttons, the menus' entries and the window's title.
QStringList CyrillicTexts(MainForm &window)
{
    QStringList found;
    const auto note = [&found](const QString &name, const QString &text) {
        if (HoldsCyrillic(text))
            found.append(name + QStringLiteral(": ") + text);
    };
    note(QStringLiteral("title"), window.windowTitle());
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisibleTo(&window))
            note(label->objectName(), label->text());
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&window))
            note(button->objectName(), button->text());
    for (const QAction *action : window.menuBar()->actions()) {
        note(action->objectName(), action->text());
        if (const QMenu *menu = action->menu())
            for (const QAction *entry : menu->actions())
                note(entry->objectName(), entry->text());
    }
    return found;
}
}

// Letters of both code pages whose bytes differ ("€" is 0x88 in Windows Cyrillic and 0x80 in
// Windows-1252) or agree ("«", "»", "–") are converted: the next start in the other language
// shows every text as it was typed, and a letter only the new language has can then be added
// to the same files, which hold one code page throughout.
TEST(LanguageChangeOnSim, TextsTheNewCodePageHoldsAreConvertedAndReadBackInItsWindows)
{
    const Typed typed{QStringLiteral("Port «Nord» €"), QStringLiteral("Dues € 40"), QStringLiteral("Paid – € 40"),
                      QStringLiteral("Fuel €"),        QStringLiteral("Bunker € 300"),
                      QStringLiteral("Capt. Ivanov\r\nM/V «Volga» – €")};
    const struct
    {
        const char *what;
        int from;
        int row;
        int to;
        QString newLetters;   // an entry only the new code page can hold
    } cases[] = {
        {"Russian to French", Localisation::Russian, FrenchRow, Localisation::French, QStringLiteral("Équipe")},
        {"Russian to English", Localisation::Russian, EnglishRow, Localisation::English, QStringLiteral("Café")},
        {"French to Russian", Localisation::French, RussianRow, Localisation::Russian, QStringLiteral("Боцман")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ShipProgram ship(row.from);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(typed));
        ASSERT_TRUE(ship.Choose(row.row));
        auto *notice = ship.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox"));
        ASSERT_NE(notice, nullptr);
        notice->button(QMessageBox::Ok)->click();
        EXPECT_FALSE(ship.Window().isVisible());

        ASSERT_TRUE(ship.Start());
        EXPECT_EQ(ship.Root().Texts().Language(), row.to);
        EXPECT_EQ(ship.Shown(), ShownAsWritten(typed));
        EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.dataPath)));

        ASSERT_EQ(ship.Root().Book().AddEntry({row.newLetters, 0, 2, QStringLiteral("mate@port.example"), {}}),
                  AddressBook::AddResult::Added);
        const QString book = TextCodec::Decode(FileBytes(ship.Root().Book().FilePath()), Localisation::CodePageOf(row.to));
        EXPECT_TRUE(book.contains(typed.entry + QStringLiteral(":Email:8:crew@port.example\r\n")));
        EXPECT_TRUE(book.contains(row.newLetters + QStringLiteral(":Email:8:mate@port.example\r\n")));
    }
}

// A letter the new code page has no byte for refuses the change: the box names the letters and
// where they stand, says for each kind of text what the crew can do (a sent message cannot be
// changed), no file changes, the language stays, and the next start shows every text as it
// was typed, in the language of before.
TEST(LanguageChangeOnSim, TextsTheNewCodePageCannotHoldRefuseTheChangeAndNameTheirLetters)
{
    const struct
    {
        const char *what;
        int from;
        int row;
        Typed typed;
        QString told;
    } cases[] = {
        {"Cyrillic to French", Localisation::Russian, FrenchRow,
         Typed{QStringLiteral("Кэп"), QStringLiteral("Ответ"), QStringLiteral("Да"), QStringLiteral("Сводка"),
               QStringLiteral("Всё"), QStringLiteral("Ёж")},
         QStringLiteral("Язык не изменён, ни один файл не преобразован: на выбранном языке файлы программы не могут содержать "
                        "эти буквы:\r\n"
                        "подпись: Ё ж\r\n"
                        "адресная книга, запись Кэп: К э п\r\n"
                        "клавиша F3, сообщение Сводка: С в о д к а В с ё\r\n"
                        "отправленные, сообщение 26121401.out: К э п О т в е Д а\r\n"
                        "\r\n"
                        "Подпись: измените её.\r\n"
                        "Адресная книга: измените запись или удалите её.\r\n"
                        "Клавиши F1–F8: измените сообщение клавиши или удалите его.\r\n"
                        "Отправленные: отправленное сообщение изменить нельзя; удалите его из отправленных, когда оно больше "
                        "не нужно, или оставьте прежний язык.\r\n"
                        "Затем выберите язык снова.")},
        {"accents to Russian", Localisation::French, RussianRow,
         Typed{QStringLiteral("Équipe"), QStringLiteral("Reçu"), QStringLiteral("Déjà"), QStringLiteral("Arrivée"),
               QStringLiteral("à quai"), QStringLiteral("Lefèvre")},
         QStringLiteral("La langue n'a pas été changée et aucun fichier n'a été converti : dans la langue choisie, les fichiers "
                        "du programme ne peuvent pas contenir ces lettres :\r\n"
                        "signature : è\r\n"
                        "carnet d'adresses, entrée Équipe : É\r\n"
                        "touche de fonction F3, message Arrivée : é à\r\n"
                        "éléments envoyés, message 26121401.out : É ç é à\r\n"
                        "\r\n"
                        "Signature : modifiez-la.\r\n"
                        "Carnet d'adresses : modifiez l'entrée ou supprimez-la.\r\n"
                        "Touches de fonction : modifiez le message de la touche ou supprimez-le.\r\n"
                        "Éléments envoyés : un message émis ne peut pas être modifié ; supprimez-le des éléments envoyés "
                        "quand il n'est plus utile, ou gardez la langue actuelle.\r\n"
                        "Puis choisissez de nouveau la langue.")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        ShipProgram ship(row.from);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(row.typed));
        const QList<QByteArray> files = ship.Files();
        LanguageSelect *form = ship.Choose(row.row);
        ASSERT_TRUE(form);
        auto *refused = form->findChild<QMessageBox *>(QStringLiteral("LanguageRefusedBox"));
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->text().toStdString(), row.told.toStdString());
        refused->button(QMessageBox::Ok)->click();
        EXPECT_TRUE(form->isVisible()) << "another language can be chosen";
        EXPECT_EQ(ship.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox")), nullptr);
        EXPECT_EQ(ship.Root().Texts().Language(), row.from);
        EXPECT_EQ(ship.Files(), files);
        form->reject();
        EXPECT_EQ(Stored(ship, "LangId"), QString::number(row.from));

        ASSERT_TRUE(ship.Start());
        EXPECT_EQ(ship.Root().Texts().Language(), row.from);
        EXPECT_EQ(ship.Shown(), ShownAsWritten(row.typed));
    }
}

// A refusal with more places than a box should list names the first twelve and how many more,
// the whole list being kept in the error log; the box shows each of its lines whole within the
// screen.
TEST(LanguageChangeOnSim, ARefusalOfManyPlacesListsTheFirstAndKeepsTheWholeListInTheErrorLog)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(Typed{QStringLiteral("Кэп"), QStringLiteral("Ответ"), QStringLiteral("Да"), QStringLiteral("Сводка"),
                                 QStringLiteral("Всё"), QStringLiteral("Ёж")}));
    QStringList entries;
    for (int n = 1; n <= 20; ++n) {
        entries.append(QStringLiteral("Боцман %1").arg(n));
        ASSERT_EQ(ship.Root().Book().AddEntry({entries.last(), 0, 2, QStringLiteral("crew%1@port.example").arg(n), {}}),
                  AddressBook::AddResult::Added);
    }

    LanguageSelect *form = ship.Choose(FrenchRow);
    ASSERT_TRUE(form);
    auto *refused = form->findChild<QMessageBox *>(QStringLiteral("LanguageRefusedBox"));
    ASSERT_NE(refused, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(refused));
    const QStringList lines = refused->text().split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 15);
    EXPECT_EQ(lines[0], QStringLiteral("Язык не изменён, ни один файл не преобразован: на выбранном языке файлы программы не могут "
                                       "содержать эти буквы:"));
    // The signature, 21 entries of the address book, the key's message and the sent message.
    EXPECT_EQ(lines[13], QStringLiteral("и ещё мест: 12"));
    EXPECT_EQ(lines[14], QStringLiteral("Этот список сохранён и в ErrorLog.txt."));
    EXPECT_EQ(lines[15], QString());
    EXPECT_EQ(lines.last(), QStringLiteral("Затем выберите язык снова."));
    ExpectShownWhole(*refused, lines.mid(1, 14));
    const QString errorLog =
        TextCodec::Decode(FileBytes(QDir(ship.dataPath).filePath(QStringLiteral("ErrorLog.txt"))), CodePage::Windows1251);
    for (const QString &entry : entries)
        EXPECT_TRUE(errorLog.contains(QStringLiteral("адресная книга, запись %1: ").arg(entry))) << entry.toStdString();
    EXPECT_TRUE(errorLog.contains(QStringLiteral("отправленные, сообщение 26121401.out: ")));
    refused->button(QMessageBox::Ok)->click();
    form->reject();
}

// A log the new code page cannot hold is set aside whole under a name that says its code page;
// the restart notice tells the crew so, naming the log and where it now is.
TEST(LanguageChangeOnSim, TheRestartNoticeNamesALogSetAside)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    const QString log = QDir(ship.dataPath).filePath(QStringLiteral("RemoteLog.txt"));
    const QByteArray logged =
        TextCodec::Encode(QStringLiteral("2026-12-14 08:00:00  SAVEHTML:Saved file форма.htm\r\n"), CodePage::Windows1251);
    ASSERT_TRUE(WriteFileBytes(log, logged));

    ASSERT_TRUE(ship.Choose(FrenchRow));
    auto *notice = ship.Window().findChild<QMessageBox *>(QStringLiteral("RestartBox"));
    ASSERT_NE(notice, nullptr);
    const QString aside = QDir(ship.dataPath).filePath(QStringLiteral("RemoteLog-1251.txt"));
    EXPECT_EQ(notice->text().toStdString(),
              QStringLiteral("Brevanto doit être fermé pour changer de langue. Veuillez le relancer manuellement.\r\n\r\n"
                             "La nouvelle page de codes ne peut pas contenir toutes les lettres de ces journaux : chacun a été "
                             "mis de côté tel quel sous le nom indiqué, dans le dossier de données %1, et un nouveau journal vide "
                             "commence à sa place :\r\n"
                             "RemoteLog.txt, conservé sous le nom RemoteLog-1251.txt")
                  .arg(QDir::toNativeSeparators(ship.dataPath))
                  .toStdString());
    EXPECT_EQ(FileBytes(aside), logged);
    EXPECT_EQ(FileBytes(log), QByteArray());
}

// Once the change is made, the main window speaks the new language at once, while the restart
// notice is up: the ocean region by the indicators too, which was named at the start, and the
// link status that names it.
TEST(LanguageChangeOnSim, TheMainWindowSpeaksTheNewLanguageWhileTheRestartNoticeIsUp)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    // The unit's status names its ocean region.
    ship.Root().Engine().Queue().SendCommand(QStringLiteral("st -w"), false, false);
    ASSERT_TRUE(ship.run->Settle());
    MainForm &window = ship.Window();
    window.Indicators().Refresh();
    const auto *ocean = window.findChild<QLabel *>(QStringLiteral("OceanLabel"));
    ASSERT_NE(ocean, nullptr);
    ASSERT_EQ(ocean->text(), QStringLiteral("Восточная Атлантика"));

    ASSERT_TRUE(ship.Choose(FrenchRow));
    const auto *notice = window.findChild<QMessageBox *>(QStringLiteral("RestartBox"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    window.Indicators().Refresh();
    EXPECT_EQ(ocean->text(), QStringLiteral("Atlantique Est"));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("MobileStatusField"))->text(), QStringLiteral("Atlantique Est"));
    EXPECT_EQ(CyrillicTexts(window), QStringList{});
}
