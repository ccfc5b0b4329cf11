/*
 * Checks that the main lists show stored names in the chosen language without changing what is
 * stored. The rig-based tests write an index file or add log entries, pick a language, open the
 * list and compare whole columns with the expected names. They run once per language, each pass
 * with a fresh rig, so no sort order or row carries over. Expected columns depend on row order:
 * the inbox, EGC and log lists come newest first, while the sent items are matched by their stored
 * text. The last test feeds a model directly, with no rig or file.
 */
#include "ListsRig.h"

#include "core/messages/sent/SentItemsFolder.h"

#include "lists/InboxListModel.h"
#include "lists/SentItemsListModel.h"
#include "logs/cInfoLog.h"

#include "l10n/Localisation.h"

#include <QHeaderView>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
using List = MainLists::List;

// Fields are split by colons, although the time holds one of its own. The third field is the
// priority and the fourth the presentation: IN.008 has 3 and 6, which must read as distress and
// telex. IN.011 has 9 and 3, codes with no name, so both its cells must read as unknown. The lines
// are deliberately not in date order, so the list has to sort them.
const QByteArray InboxIndex = "IN.007:044:0:0:26-12-13 09:41:980:51::No:26121301.in\r\n"
                              "IN.008:102:3:6:26-12-14 10:05:1200:7777:SAR:Yes:26121401.in\r\n"
                              "IN.009:044:2:7:26-12-12 08:00:12:33:MAIL:No:26121201.in\r\n"
                              "IN.011:044:9:3:26-12-10 06:00:5:6:R:Yes:26121001.in\r\n"
                              "IN.012:044:1:0:26-12-09 05:00:5:6:R:Yes:26120901.in\r\n";

// Here the service code comes third, before priority and presentation: EGC.012 with 31, 3 and 0
// must read as a MET/NAV warning, distress and IA5. Code 99 in EGC.014 has no service name. The
// year has four digits here, against two in the inbox index.
const QByteArray EgcIndex = "EGC.012:101:31:3:0:2026-12-13 09:41:512:7:+M:No:26121301.egc\r\n"
                            "EGC.013:044:14:1:6:2026-12-14 10:00:80:8::YES:26121401.egc\r\n"
                            "EGC.014:044:99:0:7:2026-12-12 08:00:12:9:F:no:26121201.egc\r\n";

// The names as each language shows them.
struct Names
{
    // Passed as it is to SetLanguage, and printed when a comparison fails to tell which pass it
    // was.
    int language;
    // The tables below fill these members by position, so a new or moved member needs the same
    // change in each table. The unknown name serves priorities, presentations, EGC services and
    // log entry types alike.
    QString routine, safety, urgent, distress, unknown;
    QString ia5, telex, data;
    QString metNav, relay;
    QString info, error, ownInfo;
};

const Names English{Localisation::English, "Routine", "Safety", "Urgent", "Distress", "Unknown", "7 Bit IA5", "5 Bit TELEX",
                    "8 Bit Data", "MET/NAV Warning/Forecast", "Distress Alert Relay", "Info", "Error", "Brevanto Info"};
// "Routine" and "Info" are spelled as in English, so a cell left untranslated would pass here; the
// Russian table, where each name differs from the English one, catches it.
const Names French{Localisation::French, "Routine", "S\u00e9curit\u00e9", "Urgence", "D\u00e9tresse", "Inconnu", "IA5 7 bits",
                   "TELEX 5 bits", "Donn\u00e9es 8 bits", "Avis/pr\u00e9visions MET/NAV", "Relais d'alerte de d\u00e9tresse", "Info",
                   "Erreur", "Info Brevanto"};
const Names Russian{Localisation::Russian,
                    "\u041e\u0431\u044b\u0447\u043d\u044b\u0439",
                    "\u0411\u0435\u0437\u043e\u043f\u0430\u0441\u043d\u043e\u0441\u0442\u044c",
                    "\u0421\u0440\u043e\u0447\u043d\u043e\u0441\u0442\u044c",
                    "\u0411\u0435\u0434\u0441\u0442\u0432\u0438\u0435",
                    "\u041d\u0435\u0438\u0437\u0432\u0435\u0441\u0442\u043d\u043e",
                    "IA5 7 \u0431\u0438\u0442",
                    "\u0422\u0415\u041b\u0415\u041a\u0421 5 \u0431\u0438\u0442",
                    "\u0414\u0430\u043d\u043d\u044b\u0435 8 \u0431\u0438\u0442",
                    "\u041f\u0440\u0435\u0434\u0443\u043f\u0440\u0435\u0436\u0434\u0435\u043d\u0438\u0435/\u043f\u0440\u043e\u0433\u043d\u043e\u0437 MET/NAV",
                    "\u0420\u0435\u0442\u0440\u0430\u043d\u0441\u043b\u044f\u0446\u0438\u044f \u043e\u043f\u043e\u0432\u0435\u0449\u0435\u043d\u0438\u044f "
                    "\u043e \u0431\u0435\u0434\u0441\u0442\u0432\u0438\u0438",
                    "\u0418\u043d\u0444\u043e\u0440\u043c\u0430\u0446\u0438\u044f",
                    "\u041e\u0448\u0438\u0431\u043a\u0430",
                    "Brevanto: \u0438\u043d\u0444\u043e\u0440\u043c\u0430\u0446\u0438\u044f"};

// Copies the three tables, so it must stay below them: objects in one source file are initialised
// in the order they are defined.
const Names AllLanguages[] = {English, French, Russian};
}

// The inbox shows priority and presentation in the language; the distress row stays red,
// and the priority column sorts by the names as stored, whatever the language shows.
TEST(NamesInLanguage, InboxPriorityAndPresentationWithDistressRed)
{
    for (const Names &names : AllLanguages) {
        ListsRig rig;
        WriteFileBytes(rig.Inbox() + "/IN.IDX", InboxIndex);
        rig.Root().Texts().SetLanguage(names.language);
        rig.lists->ShowInbox();
        // Newest first, the rows are IN.008, IN.007, IN.009, IN.011 and IN.012, with priority
        // codes 3, 0, 2, 9 and 1.
        EXPECT_EQ(rig.Column(List::Inbox, 3), (QStringList{names.distress, names.routine, names.urgent, names.unknown, names.safety}))
            << names.language;
        EXPECT_EQ(rig.Column(List::Inbox, 4), (QStringList{names.telex, names.ia5, names.data, names.unknown, names.ia5})) << names.language;
        EXPECT_EQ(rig.Model(List::Inbox).Row(0).cells.At(3).toString(), "Distress") << "the row keeps the stored name";
        // The third row is the urgent IN.009, which is expected red as well as the distress row.
        EXPECT_EQ(QList<bool>({rig.Red(List::Inbox, 0), rig.Red(List::Inbox, 1), rig.Red(List::Inbox, 2)}), QList<bool>({true, false, true}))
            << names.language;

        QTableView &view = rig.View(List::Inbox);
        view.resize(900, 300);
        view.show();
        QHeaderView &header = *view.horizontalHeader();
        // The section position is relative to the header's viewport, so the click has to go to the
        // viewport and not to the header itself.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(3) + 5, 5));
        // Stored names ascending are Distress, Routine, Safety, Unknown, Urgent. Sorting by the
        // French names would put Inconnu, IN.011, in second place, so this order fails if the sort
        // uses the shown text.
        EXPECT_EQ(rig.Column(List::Inbox, 1), (QStringList{"IN.008", "IN.007", "IN.012", "IN.011", "IN.009"})) << names.language;
        EXPECT_EQ(rig.Cell(List::Inbox, 0, 3), names.distress);
        EXPECT_TRUE(rig.Red(List::Inbox, 0)) << "red follows the distress row";
        EXPECT_FALSE(rig.Red(List::Inbox, 1));
        // A second click on the same section turns the order round, which takes the distress row
        // from the first place to the last.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(header.sectionViewportPosition(3) + 5, 5));
        EXPECT_EQ(rig.Column(List::Inbox, 1), (QStringList{"IN.009", "IN.011", "IN.012", "IN.007", "IN.008"})) << names.language;
        EXPECT_TRUE(rig.Red(List::Inbox, 4));
    }
}

// An EGC row shows its service, priority and presentation in the language; an unknown
// service code reads "Unknown" in the language, and distress stays red.
TEST(NamesInLanguage, EgcServicePriorityAndPresentation)
{
    for (const Names &names : AllLanguages) {
        ListsRig rig;
        WriteFileBytes(rig.Egc() + "/EGC.IDX", EgcIndex);
        rig.Root().Texts().SetLanguage(names.language);
        rig.lists->ShowEgcList();
        EXPECT_EQ(rig.Column(List::Egc, 1), (QStringList{"EGC.013", "EGC.012", "EGC.014"}));
        // Codes 14, 31 and 99, in the row order checked just above.
        EXPECT_EQ(rig.Column(List::Egc, 3), (QStringList{names.relay, names.metNav, names.unknown})) << names.language;
        EXPECT_EQ(rig.Column(List::Egc, 4), (QStringList{names.safety, names.distress, names.routine})) << names.language;
        EXPECT_EQ(rig.Column(List::Egc, 5), (QStringList{names.telex, names.ia5, names.data})) << names.language;
        EXPECT_EQ(QList<bool>({rig.Red(List::Egc, 0), rig.Red(List::Egc, 1), rig.Red(List::Egc, 2)}), QList<bool>({false, true, false}))
            << names.language;
    }
}

// The info log's entry types read in the language, from the log and as they arrive.
TEST(NamesInLanguage, InfoLogEntryTypes)
{
    for (const Names &names : AllLanguages) {
        ListsRig rig;
        cInfoLog &log = rig.Root().InfoLog();
        // These three entries are added before the language is set, so their types must be put in
        // the language when shown, not when logged.
        log.AddInfo(QDateTime(QDate(2026, 12, 14), QTime(8, 0)), 1, 19, "Logged in");
        log.AddInfo(QDateTime(QDate(2026, 12, 14), QTime(8, 1)), 2, 21, "Distress alert received");
        log.AddInfo(QDateTime(QDate(2026, 12, 14), QTime(8, 2)), 7, 5, "Odd entry");
        rig.Root().Texts().SetLanguage(names.language);
        rig.lists->ShowInfoLog();
        // Added while the list is already open, so it must appear at the top without another
        // ShowInfoLog.
        log.AddInfo(QDateTime(QDate(2026, 12, 14), QTime(8, 3)), 4, 0, "Notice");
        // From the newest down, the type codes are 4, 7, 2 and 1; 7 has no name. The distress
        // report, added second, is therefore at row 2.
        EXPECT_EQ(rig.Column(List::InfoLog, InfoLogListModel::TypeColumn),
                  (QStringList{names.ownInfo, names.unknown, names.error, names.info}))
            << names.language;
        EXPECT_TRUE(rig.Red(List::InfoLog, 2)) << "a distress report stays red";
    }
}

// The sent items show the network's presentation in the language, as the inbox does, while
// the index and the rows keep the text as stored; a distress message and a distress alert too.
TEST(NamesInLanguage, SentItemsBitsInTheLanguageAsStoredInTheIndex)
{
    const struct
    {
        int language;
        // Parallel to the stored list below: the text at each position is the translation of the
        // stored text at the same position.
        QStringList bits;
    } cases[] = {
        {Localisation::English, {"E-Mail 7 Bit", "Telex 5 Bit", "Fax 8 Bit", "Distress message", "Distress Alert"}},
        {Localisation::French, {"E-Mail 7 bits", "Telex 5 bits", "Fax 8 bits", "Message de d\u00e9tresse", "Alerte de d\u00e9tresse"}},
        {Localisation::Russian,
         {"E-Mail 7 \u0431\u0438\u0442", "Telex 5 \u0431\u0438\u0442", "Fax 8 \u0431\u0438\u0442",
          "\u0421\u043e\u043e\u0431\u0449\u0435\u043d\u0438\u0435 \u043e \u0431\u0435\u0434\u0441\u0442\u0432\u0438\u0438",
          "\u0421\u0438\u0433\u043d\u0430\u043b \u0431\u0435\u0434\u0441\u0442\u0432\u0438\u044f"}},
    };
    const QStringList stored{"E-Mail 7 Bit", "Telex 5 Bit", "Fax 8 Bit", "Distress message", "Distress Alert"};
    QList<OutboxIndexLine> lines;
    for (int i = 0; i < 4; ++i) {
        // Gives 26121405.out down to 26121402.out, one for each of the first four stored texts;
        // the fifth comes from the distress alert line.
        lines.append(SentLine(QStringLiteral("2612140%1.out").arg(5 - i)));
        lines.last().Network = stored[i];
    }
    lines.append(OutboxIndexLine::DistressAlert("Auto", QDateTime(QDate(2026, 12, 1), QTime(23, 5)), "Sending"));
    const QByteArray index = IndexOf(lines);
    for (const auto &c : cases) {
        ListsRig rig;
        WriteFileBytes(rig.Sent() + "/OUT.IDX", index);
        rig.Root().Texts().SetLanguage(c.language);
        rig.lists->ShowSentItems();
        ASSERT_EQ(rig.Model(List::SentItems).rowCount(), 5);
        QStringList shown;
        QStringList kept;
        for (int row = 0; row < 5; ++row) {
            kept.append(rig.Model(List::SentItems).Row(row).cells.At(SentItemsListModel::BitsColumn).toString());
            shown.append(rig.Cell(List::SentItems, row, SentItemsListModel::BitsColumn));
            // Looks the translation up by the row's stored text, so the test does not depend on
            // row order. A text not in the list gives index -1, for which value() returns an empty
            // string, and the comparison fails unless the cell is empty too.
            EXPECT_EQ(shown.last(), c.bits.value(stored.indexOf(kept.last()))) << c.language << ' ' << kept.last().toStdString();
            // "Distress message" must not be red; only the exact text "Distress Alert" is.
            EXPECT_EQ(rig.Red(List::SentItems, row), kept.last() == stored.last()) << "the distress alert alone is red";
        }
        // With five rows and five different texts, equal sets mean that each text occurs exactly
        // once.
        EXPECT_EQ(QSet<QString>(kept.cbegin(), kept.cend()), QSet<QString>(stored.cbegin(), stored.cend())) << "the rows keep them as stored";
        // Showing the list must leave the index file unchanged byte for byte, whatever the
        // language.
        EXPECT_EQ(FileBytes(rig.Sent() + "/OUT.IDX"), index);
    }
}

// A name the program does not know, from a row not of its own making, is shown as it is.
TEST(NamesInLanguage, AnUnknownNameIsShownAsItIs)
{
    Localisation texts(Localisation::BuiltInTables());
    texts.SetLanguage(Localisation::French);
    InboxListModel model(texts);
    // The first row has a priority and a presentation with no translation. The second has known
    // ones, and repeats "Distress" in its last cell to show that translation goes by column and
    // not by text.
    model.SetRows({{QStringList{"26121301.in", "IN.007", "044", "Flash", "Baudot", "26-12-13 09:41", "1", "2", ""}, false, true},
                   {QStringList{"26121302.in", "IN.008", "044", "Distress", "7 Bit IA5", "26-12-13 09:42", "1", "2", "Distress"}, false, true}});
    // Reads through data() with its default display role, which gives the text a view would show
    // and not the stored cell.
    const auto shown = [&](int row, int column) { return model.data(model.index(row, column)).toString(); };
    EXPECT_EQ(shown(0, 3), "Flash");
    EXPECT_EQ(shown(0, 4), "Baudot");
    EXPECT_EQ(shown(1, 3), "D\u00e9tresse");
    EXPECT_EQ(shown(1, 4), "IA5 7 bits");
    EXPECT_EQ(shown(1, 8), "Distress") << "only the name columns are put in the language";
}
