// A change of language from Russian to French that a kill cut short: at the next start every
// file is in one code page and the program speaks that page's language, and the crew is told
// in a window what happened when the change could not simply be finished. A file changed by
// something else after the kill holds text of a code page the program cannot know: it is left
// as it is, every other file goes back to the old code page, and the crew is told its name.
#include "LanguageShip.h"

#include "LanguageChangeFiles.h"

#include "l10n/LanguageChangeJournal.h"
#include "l10n/LanguageChangeSteps.h"
#include "l10n/PreparedConversion.h"
#include "text/TextCodec.h"

#include "support/BoxShownWhole.h"
#include "support/FileSizeLimit.h"
#include "support/QueuedMessages.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace
{
using namespace LanguageShip;
using StoredTextConversion::Step;

// The files of the change as the program lists them, while it runs in Russian.
QList<StoredTextConversion::TextFile> ChangeFiles(ShipProgram &ship)
{
    AppRoot &root = ship.Root();
    return LanguageChangeFiles{ship.dataPath, root.Settings().FilePath(), root.Book().FilePath(), root.State().Folders.OutboxDir}
        .List(root.Texts(), CodePage::Windows1251);
}

// What the program has written of a change to French when it is killed: the plan, then the
// journal, and the first `rewritten` files in the new code page, or those of the steps named
// by their place in the journal.
struct CutShortChange
{
    CutShortChange(ShipProgram &ship, bool journal, qsizetype rewritten, const QList<qsizetype> &only = {}) : dataPath(ship.dataPath)
    {
        AppRoot &root = ship.Root();
        const LanguageChangeJournal::Plan plan{Localisation::French,     CodePage::Windows1251,
                                               CodePage::Windows1252,    root.Settings().FilePath(),
                                               root.Book().FilePath(),   root.State().Folders.OutboxDir};
        const QList<StoredTextConversion::TextFile> files = ChangeFiles(ship);
        index = root.SentItems().IndexPath();
        ship.Stop();
        const std::atomic<bool> cancel{false};
        const PreparedConversion::Preparation prepared =
            PreparedConversion::Prepare(files, CodePage::Windows1251, CodePage::Windows1252, {}, cancel);
        QList<Step> steps;
        QHash<QString, LanguageChangeSteps::Rewrite> rewrites;
        for (const StoredTextConversion::TextFile &file : files) {
            const StoredTextConversion::FileCheck check = prepared.checks.value(file.path);
            if (check.step) {
                steps.append(*check.step);
                rewrites.insert(file.path, {check.oldBytes, check.newBytes});
            }
        }
        QList<Step> put = steps.mid(0, rewritten);
        for (const qsizetype at : only)
            put.append(steps.value(at));
        made = prepared.Ready() && steps.size() == 5 && !LanguageChangeJournal::WritePlan(dataPath, plan)
            && (!journal
                || !LanguageChangeJournal::Write(dataPath, {Localisation::French, CodePage::Windows1251, CodePage::Windows1252,
                                                            LanguageChangeJournal::Direction::Forward, steps}))
            && !LanguageChangeSteps::PutInPlace(put, rewrites);
    }

    QString dataPath;
    QString index;
    bool made = false;
};

// The journal of an older version of the program, which held each file's new bytes, and the
// files it had written when it was killed.
bool CutShortByAnOlderVersion(ShipProgram &ship, qsizetype written)
{
    QList<std::pair<QString, QByteArray>> files;
    for (const StoredTextConversion::TextFile &file : ChangeFiles(ship)) {
        const QByteArray bytes = FileBytes(file.path);
        const QByteArray converted = TextCodec::Encode(TextCodec::Decode(bytes, CodePage::Windows1251), CodePage::Windows1252);
        if (bytes != "<missing>" && converted != bytes)
            files.append({file.path, converted});
    }
    ship.Stop();
    QByteArray journal;
    QDataStream out(&journal, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << QByteArrayLiteral("Brevanto language change 1") << qint32(Localisation::French) << qint32(files.size());
    for (const auto &[path, bytes] : files)
        out << path << QCryptographicHash::hash(FileBytes(path), QCryptographicHash::Sha256) << bytes;
    bool made = files.size() == 5 && WriteFileBytes(LanguageChangeJournal::Path(ship.dataPath), journal);
    for (qsizetype i = 0; i < written && made; ++i)
        made = WriteFileBytes(files[i].first, files[i].second);
    return made;
}

// A line written into the sent items' index after the kill, by hand or by another program, in
// the code page of the program that wrote the line before it.
bool AddIndexLine(const QString &index)
{
    const QByteArray bytes = FileBytes(index);
    QFile file(index);
    return file.open(QIODevice::Append) && file.write(bytes.left(bytes.indexOf('\n') + 1)) > 0;
}

QString NativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// More sent messages holding "€", each with its line in the sent items' index, in the code
// page of the program that runs; their paths.
QStringList AddSentMessages(ShipProgram &ship, int count)
{
    AppRoot &root = ship.Root();
    const CodePage page = root.Texts().TextCodePage();
    QFile index(root.SentItems().IndexPath());
    if (!index.open(QIODevice::Append))
        return {};
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        const QString name = QStringLiteral("27%1.out").arg(n, 6, 10, QLatin1Char('0'));
        const QByteArray message = TextCodec::Encode(QStringLiteral("TO+crew@port.example\r\nSUBJ+Dues € %1\r\n").arg(n), page);
        const QString path = QDir(root.State().Folders.OutboxDir).filePath(name);
        const QByteArray line =
            TextCodec::Encode(QStringLiteral("%1;crew@port.example;021;E-Mail 8 Bit;26-12-14;08:00;%2;%3;Delivered;0;0;0;0;14;12;08;"
                                             "00;Port «Nord» €;;;Dues € %4\r\n")
                                  .arg(name)
                                  .arg(message.size(), 5)
                                  .arg(2000 + n)
                                  .arg(n),
                              page);
        if (!WriteFileBytes(path, message) || index.write(line) != line.size())
            return {};
        paths.append(path);
    }
    return paths;
}

// The first message the main window shows, closed.
QString FirstNotice(ShipProgram &ship)
{
    ship.Window().ShowNextQueuedMessage();
    auto *box = ship.Window().findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
    if (!box)
        return QStringLiteral("<no window>");
    const QString text = box->text();
    box->accept();
    return text;
}

// What the change left in the data folder.
QStringList Left(const QString &dataPath)
{
    return QDir(dataPath).entryList({QStringLiteral("LanguageChange.*")});
}
}

TEST(LanguageChangeCutShortOnSim, AFileChangedSinceIsNamedAndEveryOtherGoesBackToTheOldCodePage)
{
    const QString undone = QStringLiteral("Смена языка на «français», не завершённая при последнем закрытии программы, отменена: "
                                          "язык программы остаётся «русский».\r\n"
                                          "Эти файлы были изменены после закрытия программы и оставлены как есть; в них может быть "
                                          "текст в любой из двух кодовых страниц:\r\n");
    const struct
    {
        const char *what;
        bool olderVersion;
    } cases[] = {
        {"killed once two files were in place", false},
        {"an older version killed once it had written two files", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShipProgram ship(Localisation::Russian);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(HeldByBoth));
        const QString index = ship.Root().SentItems().IndexPath();
        if (c.olderVersion) {
            ASSERT_TRUE(CutShortByAnOlderVersion(ship, 2));
        } else {
            const CutShortChange change(ship, true, 2);
            ASSERT_TRUE(change.made);
        }
        ASSERT_TRUE(AddIndexLine(index));

        ASSERT_TRUE(ship.Start());
        EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
        EXPECT_EQ(FirstNotice(ship).toStdString(), (undone + NativePath(index)).toStdString());
        QStringList shown = ShownAsWritten(HeldByBoth);
        shown.insert(4, HeldByBoth.entry);
        EXPECT_EQ(ship.Shown(), shown) << "the line added shows as written, beside the one it copies";
        EXPECT_TRUE(FileBytes(index).contains(TextCodec::Encode(HeldByBoth.entry, CodePage::Windows1251)));
        EXPECT_FALSE(QFile::exists(LanguageChangeJournal::Path(ship.dataPath)));
        EXPECT_EQ(Stored(ship, "LangId"), QStringLiteral("1049"));
    }
}

// Killed part way through rewriting a file in place: some of its bytes are new, the rest old.
// The next start mends it with the others, and the program starts in French, with nothing to
// tell.
TEST(LanguageChangeCutShortOnSim, AFileCutOffPartWayThroughItsRewriteIsMended)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    const QString key = ship.FilePaths()[2];
    const CutShortChange change(ship, true, 2);
    ASSERT_TRUE(change.made);
    const QByteArray old = FileBytes(key);
    const QByteArray converted = TextCodec::Encode(TextCodec::Decode(old, CodePage::Windows1251), CodePage::Windows1252);
    const qsizetype cut = old.indexOf('\x88') + 1;
    ASSERT_GT(cut, 0);
    ASSERT_GT(old.indexOf('\x88', cut), cut) << "a second euro sign, still old";
    ASSERT_TRUE(WriteFileBytes(key, converted.left(cut) + old.mid(cut)));

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
    EXPECT_EQ(FileBytes(key), converted);
    EXPECT_EQ(ship.Shown(), ShownAsWritten(HeldByBoth));
    EXPECT_TRUE(TakeQueuedMessages(ship.Root().ErrorQueue()).filter(QStringLiteral("langue")).isEmpty());
    EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
}

// The rest of the change cannot be written at the start (the disk is full, for the long
// message's file): the files already rewritten go back to the old code page, and the crew is
// told which file could not be written.
TEST(LanguageChangeCutShortOnSim, AChangeThatCannotBeFinishedGoesBackToTheOldCodePage)
{
    Typed written = HeldByBoth;
    written.text = QStringLiteral("Noon position € 40 N 010 W\r\n").repeated(350);
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(written));
    const QString message = ship.FilePaths().last();
    const CutShortChange change(ship, true, 2);
    ASSERT_TRUE(change.made);
    ASSERT_GT(QFileInfo(message).size(), 9000);

    {
        FileSizeLimit full(8000);
        ASSERT_TRUE(ship.Start());
    }
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_EQ(FirstNotice(ship).toStdString(),
              (QStringLiteral("Смена языка на «français», не завершённая при последнем закрытии программы, отменена: "
                              "язык программы остаётся «русский».\r\n"
                              "Эти файлы не удалось записать:\r\n")
               + NativePath(message) + QStringLiteral(": Диск заполнен"))
                  .toStdString());
    EXPECT_EQ(ship.Shown(), ShownAsWritten(written));
    EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
}

// The journal cannot be read, but the plan can: each file is brought into the new code page
// from its own bytes, whether the change had rewritten it or not, and the program starts in
// the language chosen.
TEST(LanguageChangeCutShortOnSim, AJournalThatCannotBeReadIsFinishedFromWhatTheFilesHold)
{
    const struct
    {
        const char *what;
        std::function<QByteArray(const QByteArray &)> damage;
    } cases[] = {
        {"not a journal", [](const QByteArray &) { return QByteArray("not a journal\r\n"); }},
        {"cut off half way", [](const QByteArray &journal) { return journal.left(journal.size() / 2); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShipProgram ship(Localisation::Russian);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(HeldByBoth));
        const CutShortChange change(ship, true, 2);
        ASSERT_TRUE(change.made);
        const QString journal = LanguageChangeJournal::Path(ship.dataPath);
        ASSERT_TRUE(WriteFileBytes(journal, c.damage(FileBytes(journal))));

        ASSERT_TRUE(ship.Start());
        EXPECT_EQ(ship.Root().Texts().Language(), Localisation::French);
        EXPECT_EQ(FirstNotice(ship).toStdString(),
                  QStringLiteral("Le changement de langue vers «\u00a0français\u00a0», resté inachevé à la dernière fin du programme, a été "
                                 "achevé d'après le contenu des fichiers, car son journal %1 n'a pas pu être lu : Lecture au-delà "
                                 "de la fin du fichier")
                      .arg(NativePath(journal))
                      .toStdString());
        EXPECT_EQ(ship.Shown(), ShownAsWritten(HeldByBoth));
        EXPECT_EQ(Stored(ship, "LangId"), QStringLiteral("1036"));
        EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
    }
}

// Killed while the files were still being read, before the journal: no file had changed; the
// program stays in Russian, and says so.
TEST(LanguageChangeCutShortOnSim, AChangeCutShortBeforeItsJournalLeavesNothingBehind)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    const QStringList paths = ship.FilePaths();
    const QList<QByteArray> files = ship.Files();
    const CutShortChange change(ship, false, 0);
    ASSERT_TRUE(change.made);
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(FileBytes(paths[i]), files[i]) << "killed here: " << paths[i].toStdString();

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_EQ(FirstNotice(ship).toStdString(),
              QStringLiteral("Смена языка на «français» прервана до изменения какого-либо файла: язык программы остаётся «русский».")
                  .toStdString());
    EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
    EXPECT_EQ(ship.Shown(), ShownAsWritten(HeldByBoth));
}

// Killed part way, and the journal was removed since, the plan left: the files themselves tell
// which page each byte is in. The change is finished from what they hold, every file in the
// new code page, and the crew is told how; a change killed before any file changed is told as
// such, every file as it was.
TEST(LanguageChangeCutShortOnSim, AChangeWhoseJournalWasRemovedIsFinishedFromWhatTheFilesHold)
{
    const struct
    {
        const char *what;
        qsizetype rewritten;
        int language;
    } cases[] = {
        {"killed once two files were in place", 2, Localisation::French},
        {"killed once every file was in place", 5, Localisation::French},
        {"killed before the first file", 0, Localisation::Russian},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShipProgram ship(Localisation::Russian);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(HeldByBoth));
        const QStringList paths = ship.FilePaths();
        const CodePage page = Localisation::CodePageOf(c.language);
        QList<QByteArray> expected;
        for (const QByteArray &bytes : ship.Files())
            expected.append(TextCodec::Encode(TextCodec::Decode(bytes, CodePage::Windows1251), page));
        const CutShortChange change(ship, true, c.rewritten);
        ASSERT_TRUE(change.made);
        const QString journal = LanguageChangeJournal::Path(ship.dataPath);
        ASSERT_TRUE(QFile::remove(journal));

        ASSERT_TRUE(ship.Start());
        EXPECT_EQ(ship.Root().Texts().Language(), c.language);
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (paths[i] != change.index) {
                EXPECT_EQ(FileBytes(paths[i]), expected[i]) << paths[i].toStdString();
            }
        }
        // The start moves the sent message's line on: its entry is in the one page.
        const QByteArray index = FileBytes(change.index);
        EXPECT_TRUE(index.contains(TextCodec::Encode(HeldByBoth.entry, page))) << index.toStdString();
        const CodePage other = page == CodePage::Windows1251 ? CodePage::Windows1252 : CodePage::Windows1251;
        EXPECT_FALSE(index.contains(TextCodec::Encode(HeldByBoth.entry, other))) << index.toStdString();
        EXPECT_EQ(FirstNotice(ship).toStdString(),
                  (c.language == Localisation::French
                       ? QStringLiteral("Le changement de langue vers «\u00a0français\u00a0», resté inachevé à la dernière fin du "
                                        "programme, a été achevé d'après le contenu des fichiers, car son journal %1 n'a pas pu "
                                        "être lu : Fichier introuvable")
                             .arg(NativePath(journal))
                       : QStringLiteral("Смена языка на «français» прервана до изменения какого-либо файла: язык программы "
                                        "остаётся «русский»."))
                      .toStdString());
        EXPECT_EQ(ship.Shown(), ShownAsWritten(HeldByBoth));
        EXPECT_EQ(Stored(ship, "LangId"), QString::number(c.language));
        EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
    }
}

// Killed once the sent message was rewritten ahead, after the program had written a Cyrillic
// entry into the address book, and the journal was removed since: the new code page cannot
// hold the entry, so the change is undone from what the files hold, the message back in the
// old code page, and the crew is told.
TEST(LanguageChangeCutShortOnSim, AChangeWhoseJournalWasRemovedGoesBackWhenAFileCannotBeConverted)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    const QStringList paths = ship.FilePaths();
    const QList<QByteArray> files = ship.Files();
    const CutShortChange change(ship, true, 0, {4});
    ASSERT_TRUE(change.made);
    ASSERT_NE(FileBytes(paths[4]), files[4]) << "the message was rewritten";
    QFile book(paths[1]);
    ASSERT_TRUE(book.open(QIODevice::Append));
    const QByteArray entry = TextCodec::Encode(QStringLiteral("Кэп:Email:8:cap@port.example\r\n"), CodePage::Windows1251);
    ASSERT_EQ(book.write(entry), entry.size());
    book.close();
    ASSERT_TRUE(QFile::remove(LanguageChangeJournal::Path(ship.dataPath)));

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_EQ(FileBytes(paths[4]), files[4]);
    EXPECT_EQ(FileBytes(paths[1]), files[1] + entry);
    EXPECT_EQ(FirstNotice(ship).toStdString(),
              QStringLiteral("Смена языка на «français», не завершённая при последнем закрытии программы, отменена: язык "
                             "программы остаётся «русский».")
                  .toStdString());
    EXPECT_TRUE(ship.Shown().contains(QStringLiteral("Кэп")));
    EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
}

// The journal cannot be read and the plan is gone too: nothing tells which page the files are
// in. The crew is told once, in the run's language down to the reason the journal cannot be
// read, with every file that holds letters the two code pages read differently; the journal is kept aside for whoever mends them, and the next start says
// nothing more.
TEST(LanguageChangeCutShortOnSim, AJournalThatCannotBeReadWithoutAPlanIsToldOnceWithTheFilesToCheck)
{
    ShipProgram ship(Localisation::Russian);
    ASSERT_TRUE(ship.started);
    ASSERT_TRUE(ship.Write(HeldByBoth));
    const QStringList paths = ship.FilePaths();
    const CutShortChange change(ship, true, 2);
    ASSERT_TRUE(change.made);
    const QString journal = LanguageChangeJournal::Path(ship.dataPath);
    ASSERT_TRUE(WriteFileBytes(journal, QByteArray("not a journal\r\n")));
    ASSERT_TRUE(QFile::remove(LanguageChangeJournal::PlanPath(ship.dataPath)));

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    const QString kept = QDir(ship.dataPath).filePath(QStringLiteral("LanguageChange-unreadable.journal"));
    QStringList told{QStringLiteral("Смена языка не была завершена при последнем закрытии программы, и её журнал не читается "
                                    "(Чтение за концом файла). Язык программы остаётся «русский»."),
                     QStringLiteral("В этих файлах есть буквы, которые в другой кодовой странице читаются иначе, поэтому их "
                                    "текст может быть в любой из двух; проверьте их вручную:")};
    for (const QString &path : paths)
        told.append(NativePath(path));
    told.append(QStringLiteral("Этот список сохранён и в ErrorLog.txt."));
    told.append(QStringLiteral("Журнал сохранён как %1 и больше читаться не будет.").arg(NativePath(kept)));
    EXPECT_EQ(FirstNotice(ship).toStdString(), told.join(QStringLiteral("\r\n")).toStdString());
    EXPECT_EQ(FileBytes(kept), QByteArray("not a journal\r\n"));
    EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();

    ASSERT_TRUE(ship.Start());
    EXPECT_EQ(ship.Root().Texts().Language(), Localisation::Russian);
    EXPECT_TRUE(TakeQueuedMessages(ship.Root().ErrorQueue()).filter(QStringLiteral("Смена языка")).isEmpty());
}

// Neither the journal nor the plan can be read: each is set aside under a name that says so, and
// the notice names every record kept in the data folder, the plan beside the journal too.
TEST(LanguageChangeCutShortOnSim, EveryRecordSetAsideIsNamedInTheNotice)
{
    const struct
    {
        const char *what;
        bool journal;
        const char *kept;
    } cases[] = {
        {"the journal and the plan", true, "Журнал сохранён как %1, а его план — как %2; ни тот, ни другой больше читаться не будут."},
        {"the plan alone", false, "План смены языка сохранён как %2 и больше читаться не будет."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ShipProgram ship(Localisation::Russian);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(HeldByBoth));
        const CutShortChange change(ship, true, 2);
        ASSERT_TRUE(change.made);
        const QString journal = LanguageChangeJournal::Path(ship.dataPath);
        if (c.journal)
            ASSERT_TRUE(WriteFileBytes(journal, QByteArray("not a journal\r\n")));
        else
            ASSERT_TRUE(QFile::remove(journal));
        ASSERT_TRUE(WriteFileBytes(LanguageChangeJournal::PlanPath(ship.dataPath), QByteArray("not a plan\r\n")));

        ASSERT_TRUE(ship.Start());
        const QDir folder(ship.dataPath);
        const QString keptJournal = folder.filePath(QStringLiteral("LanguageChange-unreadable.journal"));
        const QString keptPlan = folder.filePath(QStringLiteral("LanguageChange-unreadable.plan"));
        EXPECT_EQ(FileBytes(keptPlan), QByteArray("not a plan\r\n"));
        EXPECT_EQ(QFileInfo::exists(keptJournal), c.journal);
        const QString notice = FirstNotice(ship);
        EXPECT_TRUE(notice.endsWith(QStringLiteral("\r\n") + QString::fromUtf8(c.kept)
                                                                         .replace(QStringLiteral("%1"), NativePath(keptJournal))
                                                                         .replace(QStringLiteral("%2"), NativePath(keptPlan))))
            << notice.toStdString();
        EXPECT_TRUE(Left(ship.dataPath).isEmpty()) << Left(ship.dataPath).join(u' ').toStdString();
    }
}

// Killed while it changed the language of many sent messages, its journal made junk and its
// plan gone: the notice says first what happened and that the language stays, then which
// files to check by hand, the first of them and how many more, the whole list being in the
// error log, and last where the journal is kept. Over the main window its box is within the
// screen, its long first lines wrapped between words and every other line whole, in each
// language.
TEST(LanguageChangeCutShortOnSim, ALongNoticeIsShownWholeWithinTheScreen)
{
    const struct
    {
        int language;
        const char *told;
        const char *check;
        const char *more;
        const char *inLog;
        const char *kept;
    } cases[] = {
        {Localisation::English,
         "A change of language was left unfinished when the program last ended, and its journal cannot be read (Input past end of "
         "file). The program's language stays \"American English\".",
         "These files hold letters that read otherwise in the other code page, so their text may be in either; check them by hand:",
         "and 23 more files", "This list is kept in ErrorLog.txt too.", "The journal is kept as %1 and will not be read again."},
        {Localisation::French,
         "Un changement de langue est resté inachevé à la dernière fin du programme, et son journal ne peut pas être lu (Lecture "
         "au-delà de la fin du fichier). La langue du programme reste «\u00a0français\u00a0».",
         "Ces fichiers contiennent des lettres qui se lisent autrement dans l'autre page de codes\u00a0; leur texte peut donc être "
         "dans l'une ou l'autre\u00a0: vérifiez-les à la main\u00a0:",
         "et 23 autres fichiers", "Cette liste est aussi gardée dans ErrorLog.txt.",
         "Le journal est conservé sous le nom %1 et ne sera plus lu."},
        {Localisation::Russian,
         "Смена языка не была завершена при последнем закрытии программы, и её журнал не читается (Чтение за концом файла). Язык "
         "программы остаётся «русский».",
         "В этих файлах есть буквы, которые в другой кодовой странице читаются иначе, поэтому их текст может быть в любой из двух; "
         "проверьте их вручную:",
         "и ещё файлов: 23", "Этот список сохранён и в ErrorLog.txt.", "Журнал сохранён как %1 и больше читаться не будет."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        ShipProgram ship(c.language);
        ASSERT_TRUE(ship.started);
        ASSERT_TRUE(ship.Write(HeldByBoth));
        const QStringList files = ship.FilePaths() + AddSentMessages(ship, 30);
        ASSERT_EQ(files.size(), 35);
        ship.Stop();
        ASSERT_TRUE(WriteFileBytes(LanguageChangeJournal::Path(ship.dataPath), QByteArray("not a journal\r\n")));

        ASSERT_TRUE(ship.Start());
        ship.Window().ShowNextQueuedMessage();
        auto *box = ship.Window().findChild<QMessageBox *>(QStringLiteral("QueuedMessageBox"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        QStringList lines{QString::fromUtf8(c.told), QString::fromUtf8(c.check)};
        for (qsizetype i = 0; i < 12; ++i)
            lines.append(NativePath(files[i]));
        lines << QString::fromUtf8(c.more) << QString::fromUtf8(c.inLog)
              << QString::fromUtf8(c.kept).arg(NativePath(QDir(ship.dataPath).filePath(QStringLiteral("LanguageChange-unreadable.journal"))));
        EXPECT_EQ(box->text().toStdString(), lines.join(QStringLiteral("\r\n")).toStdString());

        ExpectShownWhole(*box, lines.mid(2, lines.size() - 3));
        box->accept();

        const QByteArray errorLog = FileBytes(QDir(ship.dataPath).filePath(QStringLiteral("ErrorLog.txt")));
        for (const QString &file : files)
            EXPECT_TRUE(errorLog.contains(QFile::encodeName(NativePath(file)))) << file.toStdString();
    }
}
