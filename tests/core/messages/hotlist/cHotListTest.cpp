/*
 * Checks the list of often used menu commands: how entries rise with their hit count, which
 * captions they get, and how the list is stored as XML and read back. HotListOnDisk joins a list
 * to a file in a temporary folder; tests feed it through add and read it through GetItems or
 * Order. FakeForms plays the Forms menu, whose entries are known by index while running and by
 * file name in the file. Load has to come before Close if the file is to be written, so tests of
 * saving call it even when no file exists.
 */
#include "hotlist/cHotList.h"

#include "support/FileBytes.h"
#include "support/TempDataFolder.h"

#include "l10n/Localisation.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{
// Caption ids of the main window's menus.
enum Id
{
    Login = 2048,
    SetPreferredOcean = 2056,
    // The same item sits under both Login and SetPreferredOcean, so an entry is told apart by its
    // item and its parent together.
    East = 2049,
    Editor = 2001,
    Inbox = 2003,
    Outbox = 2004,
    Egc = 2005,
    InfoLog = 2006,
    SendMessage = 2020,
    Insert = 1989,
    Position = 1990,
    Cut = 986   // counted, but without a caption
};

// The Forms menu: one caption and file name per index; an empty caption is a hidden entry.
class FakeForms final : public IMainForm
{
public:
    int GetMnuFomsIndex(const QString &fileName) const override
    {
        // Compares without regard to case, so a stored 'CREW.HTM' finds 'crew.htm'; -1 says that
        // the form is gone.
        for (int i = 0; i < files.size(); ++i)
            if (files[i].compare(fileName, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    // value() gives an empty string for an index outside the list, so asking for a form that does
    // not exist is harmless here.
    QString GetMnuFomsFileName(int index) const override { return files.value(index); }
    QString GetMnuFomsName(int index) const override { return captions.value(index); }

    QStringList files;
    QStringList captions;
};

struct HotListOnDisk
{
    // Sets the path without loading. A test that wants stored entries writes the file first and
    // then calls Load itself.
    HotListOnDisk() { list.SetFilePath(File()); }
    QString File() const { return data.File(QStringLiteral("Hotlist.xml")); }
    // Uses each command of the list once, in order.
    void Use(std::initializer_list<std::pair<int, int>> commands)
    {
        for (const auto &[item, parent] : commands)
            list.add(item, parent);
    }
    // Item id and hits from the top of the list down. The parent is left out, so entries of one
    // item under two parents look alike here.
    QList<std::pair<int, int>> Order() const
    {
        QList<std::pair<int, int>> order;
        for (const HotListItem &item : list.GetItems())
            order.append({item.MenuId, item.Hits});
        return order;
    }

    TempDataFolder data;
    Localisation texts{Localisation::BuiltInTables()};
    cHotList list{texts};
};

QByteArray ItemXml(const QByteArray &menuId, const QByteArray &parent, const QByteArray &hits)
{
    // The values go in as given, so the caller escapes them, as in 'R&amp;D.htm'. Spaces and CR LF
    // count, since the saved file is compared byte for byte.
    return "    <Item>\r\n        <MenuId>" + menuId + "</MenuId>\r\n        <ParentMenuId>" + parent
        + "</ParentMenuId>\r\n        <Hits>" + hits + "</Hits>\r\n    </Item>\r\n";
}

QByteArray FileXml(const QByteArray &items)
{
    return "<?xml version='1.0'?>\r\n<HotList>\r\n    <Version>2</Version>\r\n" + items + "</HotList>\r\n";
}
}

TEST(cHotList, AFirstUseAddsAtTheBottomAndEachLaterUseClimbsOnePlacePastFewerHits)
{
    HotListOnDisk h;
    // The first use stores 0 hits, so the count tells the repeats and not the uses.
    h.Use({{Editor, 0}, {Inbox, 0}});
    EXPECT_EQ(h.Order(), (QList<std::pair<int, int>>{{Editor, 0}, {Inbox, 0}}));
    h.Use({{Inbox, 0}});
    EXPECT_EQ(h.Order(), (QList<std::pair<int, int>>{{Inbox, 1}, {Editor, 0}}));
    // Equal counts do not change places; one more than the entry above does.
    h.Use({{Editor, 0}});
    EXPECT_EQ(h.Order(), (QList<std::pair<int, int>>{{Inbox, 1}, {Editor, 1}}));
    h.Use({{Editor, 0}});
    EXPECT_EQ(h.Order(), (QList<std::pair<int, int>>{{Editor, 2}, {Inbox, 1}}));
    // A new command climbs one place per use, once it has more hits than the entry above.
    h.Use({{Outbox, 0}, {Outbox, 0}});
    // The second use brings the outbox to 1, which equals the inbox above it and is not enough to
    // pass.
    EXPECT_EQ(h.Order(), (QList<std::pair<int, int>>{{Editor, 2}, {Inbox, 1}, {Outbox, 1}}));
    h.Use({{Outbox, 0}});
    // With 2 hits the outbox passes the inbox at 1 and stops below the editor, which also has 2.
    EXPECT_EQ(h.Order(), (QList<std::pair<int, int>>{{Editor, 2}, {Outbox, 2}, {Inbox, 1}}));
}

TEST(cHotList, CaptionsNameTheSubmenuAndACommandWithoutTextOrAHiddenFormIsNotAdded)
{
    HotListOnDisk h;
    FakeForms forms;
    forms.files = {QStringLiteral("weather.htm"), QStringLiteral("crew.htm")};
    forms.captions = {QStringLiteral("Weather"), QString()};
    h.list.SetMenuInterface(&forms);
    // Five uses give three entries: Cut has no caption, and form 1 is hidden because its caption
    // is empty. The plain 0 and 1 are indexes into the Forms menu.
    h.Use({{Position, Insert}, {SendMessage, 0}, {Cut, 0}, {0, 0}, {1, 0}});
    const QList<HotListItem> items = h.list.GetItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].Caption, QStringLiteral("Insert -> &position"));
    EXPECT_EQ(items[1].Caption, QStringLiteral("&Send message"));
    EXPECT_EQ(items[2].Caption, QStringLiteral("Weather"));
    for (const HotListItem &item : items)
        EXPECT_TRUE(item.Enabled);
}

TEST(cHotList, TheLoginAndThePreferredOceanItemOfOneOceanAreTwoCommands)
{
    HotListOnDisk h;
    // The login entry starts below with 0 hits and climbs past the other on its second use, so it
    // comes first.
    h.Use({{East, SetPreferredOcean}, {East, Login}, {East, Login}});
    const QList<HotListItem> items = h.list.GetItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].ParentMenuId, Login);
    EXPECT_EQ(items[0].Caption, QStringLiteral("&Login -> [581] &East Atlantic (AOR-E)"));
    EXPECT_EQ(items[0].Hits, 1);
    EXPECT_EQ(items[1].ParentMenuId, SetPreferredOcean);
    EXPECT_EQ(items[1].Caption, QStringLiteral("Set &Preferred ocean -> [581] &East Atlantic (AOR-E)"));
    EXPECT_EQ(items[1].Hits, 0);
    // Both follow the link.
    EXPECT_TRUE(h.list.Enable(East, false));
    // Enable takes the item without a parent, so one call switches both entries.
    for (const HotListItem &item : h.list.GetItems())
        EXPECT_FALSE(item.Enabled);
    // No entry has this item, and the result tells so.
    EXPECT_FALSE(h.list.Enable(Egc, false));
}

TEST(cHotList, ACountReaching255RanksEveryEntryFromTheBottom)
{
    // Hits stop at 255. When a use reaches that, the entry first climbs as usual, then the counts
    // are replaced by ranks, 1 at the bottom. In the first case the outbox goes from 254 to 255,
    // passes the inbox at 7, stays below the editor at 255, and the three become 3, 2, 1.
    const struct Case
    {
        const char *name;
        QByteArray file;
        QList<std::pair<int, int>> after;   // item id and hits, once the outbox is used
    } cases[] = {
        {"254 below fewer climbs, then all are ranked",
         FileXml(ItemXml("2001", "0", "255") + ItemXml("2003", "0", "7") + ItemXml("2004", "0", "254")),
         {{Editor, 3}, {Outbox, 2}, {Inbox, 1}}},
        {"254 below an equal count stays, then all are ranked",
         FileXml(ItemXml("2001", "0", "255") + ItemXml("2004", "0", "254") + ItemXml("2003", "0", "7")),
         {{Editor, 3}, {Outbox, 2}, {Inbox, 1}}},
        {"255 read from the file stays 255 when used, then all are ranked",
         FileXml(ItemXml("2001", "0", "3") + ItemXml("2004", "0", "255") + ItemXml("2003", "0", "7")),
         {{Outbox, 3}, {Editor, 2}, {Inbox, 1}}},
    };
    for (const Case &c : cases) {
        HotListOnDisk h;
        ASSERT_TRUE(WriteFileBytes(h.File(), c.file)) << c.name;
        h.list.Load();
        h.list.add(Outbox, 0);
        EXPECT_EQ(h.Order(), c.after) << c.name;
        // Counting goes on from the ranks.
        h.list.add(Inbox, 0);
        // From rank 1 the first use gives 2, equal to the entry above; this one gives 3 and passes
        // it, but not the top entry, which also has 3.
        h.list.add(Inbox, 0);
        EXPECT_EQ(h.Order()[1], std::make_pair(int(Inbox), 3)) << c.name;
    }
}

TEST(cHotList, TheFileIsWrittenByteForByteAndReadBackInItsOrder)
{
    HotListOnDisk h;
    FakeForms forms;
    // One name has a space and the other an '&', which must be escaped in the XML and come back
    // unchanged.
    forms.files = {QStringLiteral("weather report.htm"), QStringLiteral("R&D.htm")};
    forms.captions = {QStringLiteral("Weather"), QStringLiteral("Research")};
    h.list.SetMenuInterface(&forms);
    // There is no file yet. The call still matters, because Close leaves the file alone when it
    // was never read.
    h.list.Load();
    h.Use({{Position, Insert}, {East, SetPreferredOcean}, {0, 0}, {1, 0}, {East, SetPreferredOcean}, {Inbox, 0}});
    h.list.Close();
    // Menu commands are stored by number but forms by file name, since an index may mean another
    // form at the next start.
    EXPECT_EQ(FileBytes(h.File()),
              FileXml(ItemXml("2049", "2056", "1") + ItemXml("1990", "1989", "0") + ItemXml("weather report.htm", "0", "0")
                      + ItemXml("R&amp;D.htm", "0", "0") + ItemXml("2003", "0", "0")));

    // The next start: the forms menu was built again with the forms at other places.
    FakeForms rebuilt;
    // The stored names are found in other letters and at other places: the weather form moves from
    // index 0 to 2, while 'R&D.htm' is still 1.
    rebuilt.files = {QStringLiteral("crew.htm"), QStringLiteral("r&d.htm"), QStringLiteral("Weather Report.htm")};
    rebuilt.captions = {QStringLiteral("Crew"), QStringLiteral("Research"), QStringLiteral("Weather")};
    Localisation texts{Localisation::BuiltInTables()};
    cHotList next(texts);
    next.SetFilePath(h.File());
    next.SetMenuInterface(&rebuilt);
    next.Load();
    const QList<HotListItem> items = next.GetItems();
    ASSERT_EQ(items.size(), 5);
    const QList<std::tuple<int, int, int, QString>> expected = {
        {East, SetPreferredOcean, 1, QStringLiteral("Set &Preferred ocean -> [581] &East Atlantic (AOR-E)")},
        {Position, Insert, 0, QStringLiteral("Insert -> &position")},
        {2, 0, 0, QStringLiteral("Weather")},
        {1, 0, 0, QStringLiteral("Research")},
        {Inbox, 0, 0, QStringLiteral("&Inbox")}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::tuple(items[i].MenuId, items[i].ParentMenuId, int(items[i].Hits), items[i].Caption), expected[i]) << i;
        EXPECT_TRUE(items[i].Enabled);
    }
}

TEST(cHotList, WhatTheFileCannotTellIsLeftOut)
{
    FakeForms forms;
    forms.files = {QStringLiteral("crew.htm")};
    forms.captions = {QStringLiteral("Crew")};
    // A file that is no XML, or has no version, version 1 or an unreadable one, gives an empty
    // list. In an accepted file an item is dropped when its form is gone, its caption is missing
    // or it has no parent element. Bad hits such as 256 or 'x' become 0 and the item stays. The
    // last case shows that version 3, another root name and a version after the items are
    // accepted.
    const struct Case
    {
        const char *name;
        QByteArray file;
        QList<std::pair<int, int>> order;   // item id and hits
    } cases[] = {
        {"not XML", "<HotList><Version>2</Version><Item><MenuId>2001", {}},
        {"no version", "<HotList>" + ItemXml("2001", "0", "4") + "</HotList>", {}},
        {"version 1", FileXml(ItemXml("2001", "0", "4")).replace("<Version>2<", "<Version>1<"), {}},
        {"a version that is no number", FileXml(ItemXml("2001", "0", "4")).replace("<Version>2<", "<Version>two<"), {}},
        {"a form that is gone, a command without text",
         FileXml(ItemXml("gone.htm", "0", "9") + ItemXml("986", "0", "8") + ItemXml("CREW.HTM", "77", "7")), {{0, 7}}},
        {"hits missing, too large or no number",
         FileXml("    <Item><MenuId>2001</MenuId><ParentMenuId>0</ParentMenuId></Item>\r\n" + ItemXml("2003", "0", "256")
                 + ItemXml("2004", "0", "x")),
         {{Editor, 0}, {Inbox, 0}, {Outbox, 0}}},
        {"an item without its menu", FileXml("    <Item><MenuId>2001</MenuId></Item>\r\n" + ItemXml("2005", "0", "2")), {{Egc, 2}}},
        {"the version elsewhere, other root", "<List><Item><MenuId>2006</MenuId><ParentMenuId>0</ParentMenuId><Hits>5</Hits></Item><Version>3</Version></List>",
         {{InfoLog, 5}}},
    };
    for (const Case &c : cases) {
        HotListOnDisk h;
        // The forms menu is handed over before Load, because a stored form name needs it to become
        // an index. 'CREW.HTM' becomes item 0, and its stored parent 77 does no harm.
        h.list.SetMenuInterface(&forms);
        ASSERT_TRUE(WriteFileBytes(h.File(), c.file)) << c.name;
        h.list.Load();
        EXPECT_EQ(h.Order(), c.order) << c.name;
    }
}

TEST(cHotList, ResetWritesAnEmptyListAndARunThatNeverReadTheFileLeavesIt)
{
    HotListOnDisk h;
    const QByteArray stored = FileXml(ItemXml("2001", "0", "4"));
    ASSERT_TRUE(WriteFileBytes(h.File(), stored));
    // Adds without having loaded. Writing on Close would replace the stored entry with a list that
    // never knew of it.
    h.list.add(Inbox, 0);
    h.list.Close();
    EXPECT_EQ(FileBytes(h.File()), stored);

    h.list.Load();
    // Reset writes at once, without waiting for Close: the file keeps its frame and version but
    // has no items.
    EXPECT_TRUE(h.list.Reset());
    EXPECT_TRUE(h.list.GetItems().isEmpty());
    EXPECT_EQ(FileBytes(h.File()), FileXml(""));

    // A folder that cannot be written: the list stays, the failure is told.
    h.list.add(Inbox, 0);
    h.list.SetFilePath(h.data.File(QStringLiteral("missing/Hotlist.xml")));
    EXPECT_FALSE(h.list.Save());
    EXPECT_FALSE(h.list.Reset());
}
