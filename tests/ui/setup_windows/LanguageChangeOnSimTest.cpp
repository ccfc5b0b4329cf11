// Setup > Language between languages of two code pages: what the crew typed (an address-book
// entry, a sent message, a function-key message, the signature) reads in the windows of the
// next start as it was written, or the change is refused, naming the letters and where they
// stand, with nothing changed.
#include "message_windows/AddressBookForm.h"
#include "message_windows/AddressBookWindows.h"
#include "setup_windows/LanguageSelect.h"
#include "setup_windows/SetupWindows.h"

#include "compose/EditorText.h"
#include "main_menus/MainMenus.h"
#include "main_window/MainForm.h"

#include "addressbook/AddressBookFile.h"
#include "sending/SendComposedMessage.h"
#include "templates/cDefaultMessage.h"

#include "l10n/LanguageChangeJournal.h"
#include "l10n/LanguageChoice.h"
#include "settings/SettingsTable.h"
#include "text/TextCodec.h"

#include "core/messages/sending/SendingOnSim.h"
#include "support/StoredUserValue.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// What the crew typed in the first language.
struct Typed
{
    QString entry;       // an address-book entry, sent to (8 bit) with the subject and text
    QString subject;
    QString text;
    QString keyName;     // the message of F3
    QString keyText;
    QString signature;
};

// A ship's program on the simulated transceiver, started in a language on a data folder that
// outlives each run, with its main window over the root of the run.
struct ShipProgram
{
    explicit ShipProgram(int language)
    {
        if (!s->ready || !LanguageChoice(s->Root().User()).Store(language, false))
            return;
        dataPath = s->rig.data.Path();
        s->rig.t.root.reset();
        started = Start();
    }

    ~ShipProgram() { Stop(); }

    bool Start()
    {
        Stop();
        run = std::make_unique<StartedAgainOnSim>(dataPath);
        return run->started;
    }
    void Stop()
    {
        program.reset();
        run.reset();
    }
    MainForm &Window()
    {
        if (!program) {
            program = std::make_unique<MainWindowAssembly>(Root(), TestWindowOptions(Root()));
            program->Window().show();
        }
        return program->Window();
    }
    AppRoot &Root() { return run->Root(); }

    // Writes what the crew typed into the program's files.
    bool Write(const Typed &typed)
    {
        AppRoot &root = Root();
        if (root.Book().AddEntry({typed.entry, 0, 2, QStringLiteral("crew@port.example"), {}}) != AddressBook::AddResult::Added)
            return false;
        ComposedMessage message;
        message.fields[0] = typed.entry + u';';
        message.subject = typed.subject;
        message.text = typed.text;
        if (SendComposedMessage(root.Sending().ForTransmission(), message, {}).outcome.sentFiles != QStringList{"26121401.out"})
            return false;
        cDefaultMessage key(dataPath, root.Texts().TextCodePage());
        key.Init(3);
        return key.CreateMessage(typed.keyName, typed.keyText, {}, {}, {}, {})
            && root.Settings().SetIniValue(SettingsTable::SignatureName, typed.signature, true) && run->Settle();
    }

    // Chooses a language in Setup > Language... and presses OK.
    LanguageSelect *Choose(int row)
    {
        Window().Menus().Item(QStringLiteral("mnuLanguage"))->trigger();
        LanguageSelect *form = program->Windows<SetupWindows>().LanguageWindow();
        if (!form)
            return nullptr;
        form->findChild<QListWidget *>(QStringLiteral("LanguageList"))->setCurrentRow(row);
        form->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        return form;
    }

    // The files the typed texts are kept in, with their bytes.
    QList<QByteArray> Files()
    {
        const QString outbox = Root().State().Folders.OutboxDir;
        QList<QByteArray> files;
        for (const QString &path : {Root().Settings().FilePath(), Root().Book().FilePath(), cDefaultMessage::FilePath(dataPath, 3),
                                    Root().SentItems().IndexPath(), QDir(outbox).filePath(QStringLiteral("26121401.out"))})
            files.append(FileBytes(path));
        return files;
    }

    // What the windows show of the typed texts: the address book's entries, the sent items'
    // names, the F3 item, the signature the editor takes.
    QStringList Shown()
    {
        MainForm &window = Window();
        window.findChild<QPushButton *>(QStringLiteral("AddrbookButton"))->click();
        AddressBookForm *book = program->Windows<AddressBookWindows>().BookWindow();
        QStringList shown;
        if (!book)
            return shown;
        const auto *entries = book->findChild<QListWidget *>(QStringLiteral("List1"));
        for (int row = 0; row < entries->count(); ++row)
            shown.append(entries->item(row)->text());
        book->close();
        window.OutboxButton_Click();
        const QAbstractItemModel *sent = window.ListView(MainForm::View::SentItems)->model();
        for (int row = 0; sent && row < sent->rowCount(); ++row)
            shown.append(sent->index(row, 1).data().toString());
        shown.append(window.Menus().Item(QStringLiteral("mnuF(2)"))->text());
        window.EditorButton_Click();
        auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
        editor->clear();
        window.Menus().Item(QStringLiteral("InsertSignature"))->trigger();
        shown.append(EditorText(*editor));
        return shown;
    }

    std::unique_ptr<SendingOnSim> s = std::make_unique<SendingOnSim>();
    QString dataPath;
    std::unique_ptr<StartedAgainOnSim> run;
    std::unique_ptr<MainWindowAssembly> program;
    bool started = false;
};

QStringList ShownAsWritten(const Typed &typed)
{
    return {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Harbour"), typed.entry, typed.entry,
            QStringLiteral("F3 [") + typed.keyName + u']', typed.signature};
}

QString Stored(const ShipProgram &ship, const char *key)
{
    return StoredUserValue(ship.s->rig.data, QStringLiteral("Brevanto/MultiLang/") + QLatin1String(key));
}

constexpr int EnglishRow = 0;
constexpr int RussianRow = 1;
constexpr int FrenchRow = 2;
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
