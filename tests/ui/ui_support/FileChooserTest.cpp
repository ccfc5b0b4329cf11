#include "ui_support/FileChooser.h"
#include "ui_support/QtOwnTexts.h"
#include "ui_support/QtPlatformDialogs.h"

#include "l10n/Localisation.h"

#include "support/TempDataFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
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
