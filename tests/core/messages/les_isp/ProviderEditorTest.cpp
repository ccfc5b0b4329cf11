/*
 * Checks how the provider list in "isp.dat" is edited, from opening it through changes to OK or
 * Cancel. The tests run on a fixture that writes a two-provider file into a temporary folder,
 * makes "First" the default provider and opens the list. Saving, adding, deleting and loading
 * defaults change the list in memory; Confirm writes it to the file and applies the default
 * provider's stations to the configuration, while Cancel reads the file back. Questions and
 * refusals are recorded by a test prompt, whose answers are queued before the call. The tests
 * therefore compare the file's bytes as well as the names in memory.
 */
#include "les_isp/ProviderEditor.h"

#include "les_isp/IspList.h"

#include "l10n/Localisation.h"
#include "support/FileBytes.h"
#include "StationsAndProviders.h"

#include <gtest/gtest.h>

namespace
{
// A provider line has seventeen fields, the name first and the four region stations in fields 2 to
// 5. "Second" leaves fields 4 and 5 empty, so a provider without a station in some regions is
// covered too.
const QByteArray TwoProviders = "VERSION 116\r\n"
                                "First|001|101|201|301|TO:|CC:||SU:|STX:<CR><LF>|SAC|28|;||||\r\n"
                                "Second|002|102|||TO:|||SU:||X.25|0000|,||||\r\n";

struct Editor
{
    Editor()
    {
        // An ASSERT macro returns from the function it is in, which a constructor does not allow,
        // so a failed write is only recorded here. The file must exist before Open reads it.
        EXPECT_TRUE(WriteFileBytes(data.File(QStringLiteral("isp.dat")), TwoProviders));
        s.stored.table.ReadIniFile();
        s.stored.table.SetIniValue(QStringLiteral("[Default ISP]"), QStringLiteral("First"), true);
        Edits().Open();
    }
    ProviderEditor &Edits() { return s.providerEdits; }
    // Reads the disk on each call, so a comparison sees what was really written and not the list
    // in memory.
    QByteArray File() const { return FileBytes(data.File(QStringLiteral("isp.dat"))); }

    // Must stay declared before s: members are initialised in declaration order, and s takes its
    // path from this folder.
    TempDataFolder data;
    StationsAndProviders s{data.Path()};
};
}

TEST(ProviderEditor, ShowsTheProvidersOfTheFileWithLineBreaksAsMarkers)
{
    Editor e;
    EXPECT_EQ(e.Edits().Names(), (QStringList{"First", "Second"}));
    const auto first = e.Edits().Shown(QStringLiteral("First"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->MessagePrefix, QStringLiteral("STX:<CR><LF>"));
    EXPECT_EQ(first->LesPacific, QStringLiteral("201"));
    // Names are matched with their case, which is also why Add accepts "second" beside "Second".
    EXPECT_FALSE(e.Edits().Shown(QStringLiteral("first")).has_value());
}

// Add takes a trimmed name that is not taken (exact case) and that the file can keep; OK writes it.
TEST(ProviderEditor, AddRefusesATakenName)
{
    const struct
    {
        const char *name;
        const char *added;   // null: refused
        // Null when no prompt is expected. The blank name has null in both columns: it is refused
        // without a message.
        const char *message;
    } cases[] = {
        {"Third", "Third", nullptr},
        {"  second ", "second", nullptr},
        {" Second  ", nullptr, "Provider Name already exists. Please choose another name"},
        {"First", nullptr, "Provider Name already exists. Please choose another name"},
        {"Th|rd", nullptr, "The field \"Provider name\" cannot hold \"|\" or a line break; write a line break as <CR><LF>."},
        {"   ", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Editor e;
        const auto added = e.Edits().Add(QLatin1String(c.name));
        // Comparing optionals keeps a refusal apart from an accepted empty name, which would fail
        // here.
        EXPECT_EQ(added, c.added ? std::optional<QString>(QLatin1String(c.added)) : std::nullopt);
        ASSERT_EQ(e.s.stored.prompt.shown.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(e.s.stored.prompt.shown[0].text, QLatin1String(c.message));
        }
        // Confirm runs after a refusal as well, so the file check proves that the refused name did
        // not stay in the list.
        ASSERT_TRUE(e.Edits().Confirm());
        // A new provider goes after the existing ones, with its sixteen other fields empty.
        const QByteArray expected = c.added ? TwoProviders + c.added + "||||||||||||||||\r\n" : TwoProviders;
        EXPECT_EQ(e.File(), expected);
    }
}

// A field the file could not keep is refused with a message and nothing changes; the
// markers of the prefix and the delimiter are taken back as line breaks.
TEST(ProviderEditor, FieldsTheFileCannotKeepAreRefused)
{
    const struct
    {
        // Position in the line, counted from 1: 2 is the West station "001", 13 the delimiter ";".
        int element;
        // The station values test length and digits separately: "12" is too short, and "3O1" has
        // three characters but a letter O in the middle.
        const char *value;
        const char *refusal;   // null: taken
    } cases[] = {
        {6, "TO|", "The field \"To\" cannot hold \"|\" or a line break; write a line break as <CR><LF>."},
        {12, "28\r\n", "The field \"Address\" cannot hold \"|\" or a line break; write a line break as <CR><LF>."},
        {10, "STX:\r\n", "The field \"Message Prefix\" cannot hold \"|\" or a line break; write a line break as <CR><LF>."},
        {2, "12", "The field \"West\" must be empty or a three-digit LES code."},
        {5, "3O1", "The field \"Indian\" must be empty or a three-digit LES code."},
        {3, "", nullptr},
        {4, "212", nullptr},
        {13, "<CRLF>", nullptr},
        // The file is Windows-1252: a letter without a byte there is named.
        {1, "\xd0\x9f\xd0\xb5\xd1\x80\xd0\xb2\xd1\x8b\xd0\xb9", "These characters cannot be kept in this list: \xd0\x9f \xd0\xb5 \xd1\x80 \xd0\xb2 \xd1\x8b \xd0\xb9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        Editor e;
        IspRecord shown = *e.Edits().Shown(QStringLiteral("First"));
        // The last case is given as UTF-8 bytes; read as Latin-1, each byte would become a letter
        // of its own and the refusal would name the wrong ones.
        shown.SetElement(c.element, QString::fromUtf8(c.value));
        EXPECT_EQ(e.Edits().Save(shown), c.refusal == nullptr);
        ASSERT_EQ(e.s.stored.prompt.shown.size(), c.refusal ? 1 : 0);
        if (c.refusal) {
            EXPECT_EQ(e.s.stored.prompt.shown[0].text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(e.s.stored.prompt.shown[0].title, QStringLiteral("Validation error"));
        }
        ASSERT_TRUE(e.Edits().Confirm());
        // The last branch stands for element 4, where "212" replaces "201"; another accepted case
        // needs its own branch. For element 13 the value "<CRLF>" comes back as "<CR><LF>", so
        // both spellings mean the same line break and the file keeps one.
        const QByteArray first = c.refusal ? "First|001|101|201|301|TO:|CC:||SU:|STX:<CR><LF>|SAC|28|;||||"
                                 : c.element == 13 ? "First|001|101|201|301|TO:|CC:||SU:|STX:<CR><LF>|SAC|28|<CR><LF>||||"
                                 : c.element == 3  ? "First|001||201|301|TO:|CC:||SU:|STX:<CR><LF>|SAC|28|;||||"
                                                   : "First|001|101|212|301|TO:|CC:||SU:|STX:<CR><LF>|SAC|28|;||||";
        EXPECT_EQ(e.File(), "VERSION 116\r\n" + first + "\r\nSecond|002|102|||TO:|||SU:||X.25|0000|,||||\r\n");
    }
}

// Delete asks first and removes only after a Yes; Load Default asks and replaces the list only after a Yes.
TEST(ProviderEditor, DeleteAndLoadDefaultAskFirst)
{
    for (const PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
        Editor e;
        // One answer for the delete question and one for the load question.
        e.s.stored.prompt.answers = {answer, answer};
        int deleted = 0;
        e.Edits().Delete(QStringLiteral("First"), [&deleted] { ++deleted; });
        ASSERT_EQ(e.s.stored.prompt.shown.size(), 1);
        EXPECT_EQ(e.s.stored.prompt.shown[0].text, QStringLiteral("Do you want to delete the Service Provider: First?"));
        EXPECT_EQ(e.s.stored.prompt.shown[0].title, QStringLiteral("Delete confirmation!"));
        // The counter is checked straight after the call, which works because the test prompt
        // answers before Delete returns.
        EXPECT_EQ(deleted, answer == PromptAnswer::Yes ? 1 : 0);
        const QStringList left = answer == PromptAnswer::Yes ? QStringList{"Second"} : QStringList{"First", "Second"};
        EXPECT_EQ(e.Edits().Names(), left);

        int loaded = 0;
        e.Edits().LoadDefaults([&loaded] { ++loaded; });
        ASSERT_EQ(e.s.stored.prompt.shown.size(), 2);
        EXPECT_EQ(e.s.stored.prompt.shown[1].text, QStringLiteral("Are you sure you want to load default e-mail service providers ?\r\n"
                                                           "All other service providers will be lost."));
        EXPECT_EQ(e.s.stored.prompt.shown[1].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(loaded, answer == PromptAnswer::Yes ? 1 : 0);
        // After a Yes to both, one provider was left before loading; 13 and not 14 shows that the
        // list is replaced, not extended.
        EXPECT_EQ(e.Edits().Names().size(), answer == PromptAnswer::Yes ? 13 : 2);
        // Nothing reaches the file before OK.
        EXPECT_EQ(e.File(), TwoProviders);
    }
}

// The delete question ends as each language writes a question: French puts a blank before "?".
TEST(ProviderEditor, TheDeleteQuestionEndsAsEachLanguageWritesAQuestion)
{
    const struct
    {
        int language;
        const char *question;
    } cases[] = {{Localisation::English, "Do you want to delete the Service Provider: First?"},
                 {Localisation::French, "Voulez-vous supprimer le fournisseur de services : First ?"},
                 {Localisation::Russian, "Удалить поставщика услуг: First?"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        Editor e;
        // Set before Delete, because the question is put together when it is asked.
        e.s.stored.texts.SetLanguage(c.language);
        e.s.stored.prompt.answers = {PromptAnswer::No};
        e.Edits().Delete(QStringLiteral("First"), [] {});
        ASSERT_EQ(e.s.stored.prompt.shown.size(), 1);
        // toStdString gives UTF-8, which matches the accented and Cyrillic literals above.
        EXPECT_EQ(e.s.stored.prompt.shown[0].text.toStdString(), c.question);
    }
}

// OK after Load Default writes the built-in providers and applies the default provider's stations again.
TEST(ProviderEditor, OkWritesTheListAndAppliesTheDefaultProvider)
{
    Editor e;
    IspRecord first = *e.Edits().Shown(QStringLiteral("First"));
    // The West station is region 0 in the configuration, hence DefaultISPLes(0) below.
    first.LesWest = QStringLiteral("004");
    ASSERT_TRUE(e.Edits().Save(first));
    ASSERT_TRUE(e.Edits().Confirm());
    EXPECT_EQ(e.s.configuration.DefaultISPLes(0), QStringLiteral("004"));

    // No answer is queued, so the checks below rely on the test prompt taking an unanswered
    // question as Yes. The empty callback shows that a caller need not ask for notice.
    e.Edits().LoadDefaults({});
    ASSERT_TRUE(e.Edits().Confirm());
    EXPECT_TRUE(e.File().contains("Vizada SkyFile C 21|021|121|221|321|"));
    EXPECT_FALSE(e.File().contains("First|"));
}

// Cancel, or closing the window, reads "isp.dat" again: every change not confirmed is gone
// from what sending uses, and the default provider's stations are those of the file.
TEST(ProviderEditor, CancelRestoresWhatTheFileHolds)
{
    Editor e;
    IspRecord first = *e.Edits().Shown(QStringLiteral("First"));
    first.LesWest = QStringLiteral("004");
    ASSERT_TRUE(e.Edits().Save(first));
    ASSERT_TRUE(e.Edits().Add(QStringLiteral("Third")));
    e.Edits().Delete(QStringLiteral("Second"), {});
    // Puts the unconfirmed "004" into the configuration, so that the "001" after Cancel shows the
    // stations being applied again from the file.
    e.s.providers.LoadDefaultIsp();
    EXPECT_EQ(e.s.configuration.DefaultISPLes(0), QStringLiteral("004"));

    e.Edits().Cancel();
    EXPECT_EQ(e.Edits().Names(), (QStringList{"First", "Second"}));
    EXPECT_EQ(e.s.isps.GetISPElement(QStringLiteral("First"), 2), QStringLiteral("001"));
    EXPECT_EQ(e.s.configuration.DefaultISPLes(0), QStringLiteral("001"));
    EXPECT_EQ(e.File(), TwoProviders);
}

// A file with nothing but its version line opens as an empty list, and the error goes to the
// message queue.
TEST(ProviderEditor, AnEmptyListIsReported)
{
    Editor e;
    ASSERT_TRUE(WriteFileBytes(e.data.File(QStringLiteral("isp.dat")), "VERSION 116\r\n"));
    // The fixture has already opened two providers, so this second Open also shows that the old
    // names are dropped. The single message below means the first Open reported nothing.
    e.Edits().Open();
    EXPECT_TRUE(e.Edits().Names().isEmpty());
    ASSERT_EQ(e.s.stored.messages.Count(), 1);
    EXPECT_EQ(e.s.stored.messages.Dequeue(), QStringLiteral("Error loading ISP list"));
}
