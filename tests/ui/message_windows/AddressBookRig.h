/*
 * Sets up a temporary data folder with a given address book, the program's main window over it,
 * and short ways to work the address-book windows. Construction writes the book file, has the root
 * read it and only then shows the window. The helpers find widgets by object name, answer message
 * boxes and deliver pending deletions, so that a test can go on as if the event loop had run.
 */
#pragma once

#include "message_windows/AddressBookForm.h"
#include "message_windows/AddressBookWindows.h"
#include "message_windows/AddressCard.h"
#include "message_windows/AddressListForm.h"


#include "support/FileBytes.h"
#include "support/TestRoot.h"
#include "ui/main_window/TestWindowOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The address-book windows over the program's main window, on a data folder whose address
// book holds the bytes given; the uses counted for the hot list are noted.
struct AddressBookRig
{
    explicit AddressBookRig(const QByteArray &book)
    {
        const QString folder = data.File(QStringLiteral("addressbook"));
        QDir().mkpath(folder);
        // The folder is set with its closing slash, and both it and the file must be in place
        // before ReadAddressBookFile() is called.
        t.root->State().Folders.AddressBookDir = folder + u'/';
        EXPECT_TRUE(WriteFileBytes(BookFile(), book));
        t.root->Book().ReadAddressBookFile();
        // Pairs are kept in the order of the calls; a test clears the list to count from a later
        // point.
        window.Hooks().countUse = [this](int item, int parent) { uses << qMakePair(item, parent); };
        window.resize(900, 640);
        window.show();
    }

    QString BookFile() const { return data.File(QStringLiteral("addressbook/address.dat")); }
    QByteArray BookBytes() const { return FileBytes(BookFile()); }

    QLineEdit *Field(const char *name) const { return window.findChild<QLineEdit *>(QLatin1String(name)); }
    void Click(const char *mainWindowButton) { window.findChild<QPushButton *>(QLatin1String(mainWindowButton))->click(); }

    AddressBookForm *Book() const { return windows.BookWindow(); }
    AddressCard *Card() const { return windows.CardWindow(); }
    // Book() is null while no book is open, so open it first. An unknown name or a wrong type
    // gives a null result.
    template <class T> T *InBook(const char *name) const { return Book()->findChild<T *>(QLatin1String(name)); }
    template <class T> T *InCard(const char *name) const { return Card()->findChild<T *>(QLatin1String(name)); }

    static QStringList Items(const QListWidget *list)
    {
        QStringList items;
        for (int row = 0; row < list->count(); ++row)
            items.append(list->item(row)->text());
        return items;
    }
    // The match is exact in case too: "SHIP" does not select "Ship". Of equal texts the first row
    // is taken. A failed ASSERT leaves only this function, with the selection unchanged and the
    // test marked as failed.
    static void Select(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.front());
    }
    // The message box a window shows now, if any: "title: text".
    static QMessageBox *Box(const QWidget *owner)
    {
        // A box already answered may still be among the children until it is deleted, so only a
        // visible one counts.
        for (QMessageBox *box : owner->findChildren<QMessageBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    static QString BoxText(const QWidget *owner)
    {
        const QMessageBox *box = Box(owner);
        // Empty when no box is showing, so a comparison with the expected text fails without a
        // crash.
        return box ? box->windowTitle() + QStringLiteral(": ") + box->text() : QString();
    }
    static void Answer(const QWidget *owner, QMessageBox::StandardButton button)
    {
        QMessageBox *box = Box(owner);
        ASSERT_TRUE(box);
        box->button(button)->click();
        Flush();
    }
    // Without this, a window that was closed and left to deleteLater() could still exist when the
    // test looks for it.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The order of these members matters: the root needs the folder's path, the program needs the
    // root, and the two references need the program. Destruction runs in reverse, so the folder
    // outlives all that uses it.
    TempDataFolder data;
    TestRoot t{data.Path()};
    MainWindowAssembly program{*t.root, TestWindowOptions(*t.root)};
    MainForm &window = program.Window();
    AddressBookWindows &windows = program.Windows<AddressBookWindows>();
    QList<QPair<int, int>> uses;
};
