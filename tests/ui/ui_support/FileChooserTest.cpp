#include "ui_support/FileChooser.h"
#include "ui_support/ProgramLocale.h"
#include "ui_support/QtOwnTexts.h"
#include "ui_support/QtPlatformDialogs.h"

#include "l10n/Localisation.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

namespace
{
// Qt's file dialog keeps its state, the side bar's width among it, in the user's own settings:
// here it is kept in a folder of the test's own.
struct OwnQtSettings
{
    explicit OwnQtSettings(const QString &folder) { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder); }
    ~OwnQtSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
};

// What the open dialog showed: its title, its kinds of file, its places and those cut short.
struct Shown
{
    QString title;
    QStringList fileTypes;
    QStringList places;
    QStringList cut;
};

// Looks at the dialog once it is open, then cancels it.
void LookAtTheOpenDialog(Shown &shown)
{
    QTimer::singleShot(0, [&shown] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown.title = dialog->windowTitle();
        shown.fileTypes = dialog->nameFilters();
        if (const auto *sideBar = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"))) {
            const QAbstractItemModel &places = *sideBar->model();
            for (int row = 0; row < places.rowCount(); ++row) {
                const QModelIndex place = places.index(row, 0);
                shown.places.append(place.data().toString());
                if (sideBar->viewport()->width() < sideBar->sizeHintForIndex(place).width())
                    shown.cut.append(place.data().toString());
            }
        }
        dialog->reject();
    });
}
}

// The open and save dialogs in Russian, with Qt's own texts in Russian as the program installs
// them, after an earlier dialog left the side bar narrow (as an English one leaves it for the
// shorter "Computer"): each shows its title and its kinds of file, and every place of its side
// bar whole ("Компьютер").
TEST(FileChooser, TheDialogsShowTheirTitleTheirKindsOfFileAndEveryPlaceWhole)
{
    TempDataFolder data;
    OwnQtSettings qtSettings(data.Path());
    Localisation texts(Localisation::BuiltInTables());
    texts.SetLanguage(Localisation::Russian);
    QtOwnTexts qtTexts(texts);
    ASSERT_FALSE(qtTexts.Translator().isEmpty()) << "Qt's Russian texts are installed";
    QCoreApplication::installTranslator(&qtTexts.Translator());
    const QString title = QStringLiteral("Открыть текстовый файл");
    const QStringList fileTypes{QStringLiteral("Текстовые файлы (*.txt)"), QStringLiteral("Все файлы (*)")};
    QtPlatformDialogs platform;
    const struct
    {
        const char *dialog;
        std::function<bool()> cancelled;
    } cases[] = {
        {"open", [&] { return ChooseFileToOpen(nullptr, title, data.Path(), fileTypes).isEmpty(); }},
        {"save", [&] { return !platform.SaveFileNameOfTypes(nullptr, title, data.File(QStringLiteral("message.txt")), fileTypes); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        {
            // As a dialog closed before leaves them: its places, the computer and a folder, and
            // the side bar's width.
            QSettings state(QSettings::UserScope, QStringLiteral("QtProject"));
            state.setValue(QStringLiteral("FileDialog/shortcuts"),
                           QStringList{QStringLiteral("file:"), QUrl::fromLocalFile(data.Path()).toString()});
            state.setValue(QStringLiteral("FileDialog/sidebarWidth"), 40);
        }
        Shown shown;
        LookAtTheOpenDialog(shown);
        EXPECT_TRUE(c.cancelled());
        EXPECT_EQ(shown.title, title);
        EXPECT_EQ(shown.fileTypes, fileTypes);
        EXPECT_TRUE(shown.places.contains(QStringLiteral("Компьютер"))) << "places: " << shown.places.join(u'|').toStdString();
        EXPECT_EQ(shown.cut.join(u'|').toStdString(), "");
    }
    QCoreApplication::removeTranslator(&qtTexts.Translator());
}

// Qt's own file dialog in French shows what it lists in the program's language, whatever the
// system's: sizes and dates as French writes them, and the kinds of file (a folder's too) from
// the system's type database in French, each whole in its column.
TEST(FileChooser, TheDialogListsSizesDatesAndKindsInTheProgramsLanguage)
{
    TempDataFolder data;
    OwnQtSettings qtSettings(data.Path());
    Localisation texts(Localisation::BuiltInTables());
    texts.SetLanguage(Localisation::French);
    ProgramLocale locale(texts);
    ASSERT_TRUE(WriteFileBytes(data.File(QStringLiteral("note.txt")), QByteArray("0123456789")));
    ASSERT_TRUE(QDir(data.Path()).mkdir(QStringLiteral("Drafts")));
    const QDateTime written = QFileInfo(data.File(QStringLiteral("note.txt"))).lastModified();

    QHash<QString, QStringList> rows;
    QStringList cut;
    QTimer::singleShot(0, [&rows, &cut, &data] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const QAbstractItemModel *shown = dialog->proxyModel();
        auto *files = dialog->findChild<QFileSystemModel *>();
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        if (shown && files && view) {
            const QModelIndex folder = dialog->proxyModel()->mapFromSource(files->index(data.Path()));
            // The texts that do not fit their column, or lie past the list's right edge.
            const auto cutCells = [&] {
                QStringList cells;
                for (int row = 0; row < shown->rowCount(folder); ++row)
                    for (int column = 1; column < 4; ++column)
                        if (const QModelIndex cell = shown->index(row, column, folder);
                            view->columnWidth(column) < view->sizeHintForIndex(cell).width()
                            || view->header()->sectionViewportPosition(column) + view->columnWidth(column) > view->viewport()->width())
                            cells.append(cell.data().toString());
                return cells;
            };
            (void)QTest::qWaitFor([&] { return shown->rowCount(folder) >= 2 && cutCells().isEmpty(); });
            cut = cutCells();
            for (int row = 0; row < shown->rowCount(folder); ++row) {
                QStringList cells;
                for (int column = 1; column < 4; ++column)
                    cells.append(shown->index(row, column, folder).data().toString());
                rows.insert(shown->index(row, 0, folder).data().toString(), cells);
            }
        }
        dialog->reject();
    });
    EXPECT_TRUE(ChooseFileToOpen(nullptr, QStringLiteral("Ouvrir"), data.Path(), {QStringLiteral("Tous les fichiers (*)")}).isEmpty());

    ASSERT_TRUE(rows.contains(QStringLiteral("note.txt"))) << QStringList(rows.keys()).join(u'|').toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'|').toStdString();
    ASSERT_TRUE(rows.contains(QStringLiteral("Drafts")));
    EXPECT_EQ(rows[QStringLiteral("note.txt")].value(0), QStringLiteral("10 octets"));
    EXPECT_EQ(rows[QStringLiteral("note.txt")].value(2), written.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    const QString folderKind = rows[QStringLiteral("Drafts")].value(1);
    EXPECT_NE(folderKind, QStringLiteral("Folder"));
    EXPECT_EQ(folderKind, QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment());
    EXPECT_EQ(rows[QStringLiteral("note.txt")].value(1), QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment());
}
