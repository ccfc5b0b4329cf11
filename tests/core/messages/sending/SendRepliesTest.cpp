/*
 * Checks what follows once a send has its commands: how the reply to a "tx" changes the index
 * lines of the sent items, how a listing is held against the expected upload size, and how a send
 * ends early for want of recipients or an ocean region. The tests hand reply text straight to the
 * handlers of a TransmissionRig, except the one on whole replies, which runs the engine over a
 * scripted link because the stage depends on the prompt and the time-out. Results are read back
 * from the index file, the command queue and the error queue.
 */
#include "TransmissionRig.h"

#include "l10n/Localisation.h"
#include "sending/SendCurrentMessage.h"
#include "sending/SendMessageGroups.h"

#include "sent/OutboxIndexLine.h"
#include "sent/cOutBox.h"

#include "core/link/engine/EngineWithScriptedLink.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Empties the error queue while reading it, so a second call shows just what was posted since the
// first. An empty text marks the end.
QStringList Posted(AppRoot &root)
{
    QStringList texts;
    for (QString text = root.ErrorQueue().Dequeue(); !text.isEmpty(); text = root.ErrorQueue().Dequeue())
        texts.append(text);
    return texts;
}

// The fields not set here keep the type's defaults; such a line reads "<None>" and "Initiated" in
// the index until a reply or a size check changes it.
OutboxIndexLine Line(const QString &file)
{
    OutboxIndexLine line;
    line.FileName = file;
    line.Les = QStringLiteral("021");
    line.Subject = QStringLiteral("Hi");
    return line;
}

// Joins fields 7 and 8, counted from 0, of each index line, so an untouched line gives
// "<None>/Initiated". A line with too few fields gives empty parts instead of stopping the test,
// because value() tolerates a missing index.
QStringList StatusFields(TransmissionRig &rig)
{
    QStringList fields;
    // The outer trim drops the last line break, which would otherwise add an empty entry; the
    // inner one drops the "\r" that splitting at "\n" leaves.
    for (const QByteArray &line : rig.Index().trimmed().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(';');
        fields.append(QString::fromLatin1(parts.value(7) + '/' + parts.value(8)));
    }
    return fields;
}
}

TEST(TransmitReplies, TheReplyOfATransmitCommandIsReadForItsError)
{
    // The file is taken from the echoed command, so an error after "tx 26121402.out" changes the
    // second line alone. A bare "tx" names no file: no line changes and error 121 posts nothing,
    // while 250 still posts its text. The word ERROR counts in either case, and the hint about
    // size and DNID comes with 121 but not with 7.
    const struct
    {
        const char *reply;
        QStringList status;     // of the lines for 26121401.out and 26121402.out
        QStringList posted;
        // Errors 121 and 7 ask for the editor, even when the reply names no file; 250 does not.
        int editorShown;
    } cases[] = {
        {"tx 26121401.out -c 021\r\ncan0:/$ ", {"<None>/Initiated", "<None>/Initiated"}, {}, 0},
        {"tx 26121401.out -c 021\r\nERROR 121: Too long\r\ncan0:/$ ", {"TX-Error/Failed", "<None>/Initiated"},
         {"Message Transmission failed.\r\n\r\nError 121: Too long\r\n"
          "Please check the message size and that the DNID exists in the transceiver."},
         1},
        {"tx 26121402.out -c 021\nERROR 7: Busy\ncan0:/$ ", {"<None>/Initiated", "TX-Error/Failed"},
         {"Message Transmission failed.\r\n\r\nError 7: Busy\r\n"}, 1},
        {"tx 26121401.out -c 021\r\nerror 250: EGC receiver\r\n> ", {"EGC only/Failed", "<None>/Initiated"},
         {"Not allowed to transmit as EGC receiver!"}, 0},
        {"tx\r\nERROR 121: Too long\r\n", {"<None>/Initiated", "<None>/Initiated"}, {}, 1},
        {"tx\r\nERROR 250: x\r\n", {"<None>/Initiated", "<None>/Initiated"}, {"Not allowed to transmit as EGC receiver!"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        TransmissionRig rig;
        ASSERT_TRUE(rig.ready);
        // Both files get a line, so a reply that marks the wrong one, or both, shows up.
        for (const char *file : {"26121401.out", "26121402.out"})
            ASSERT_FALSE(rig.Root().SentItems().AppendIndexLine(Line(QLatin1String(file))).has_value());
        TransmitReplies &replies = rig.Root().Sending().Replies();
        QSignalSpy editor(&replies, &TransmitReplies::EditorViewWanted);
        replies.HandleTransmitReply(QLatin1String(c.reply));
        EXPECT_EQ(StatusFields(rig), c.status);
        EXPECT_EQ(Posted(rig.Root()), c.posted);
        EXPECT_EQ(editor.count(), c.editorShown);
    }
}

// A "tx" is noted as it goes out, and as answered only once its whole reply, up to the
// transceiver's prompt, shows no error: a reply the time-out cut short may have held a refusal.
TEST(TransmitReplies, OnlyAWholeReplyWithoutAnErrorShowsTheUnitTookTheFile)
{
    using Stage = TransmitNotes::Stage;
    // The first answer alone has both the prompt and no error. The second lacks the prompt, the
    // third is a silent transceiver, and the fourth is whole but holds a refusal.
    const struct
    {
        const char *answer;
        Stage stage;
    } cases[] = {
        {"tx 26121401.out -c 021\r\ncan0:/$ ", Stage::Answered},
        {"tx 26121401.out -c 021\r\n", Stage::Unanswered},
        {"", Stage::Unanswered},
        {"tx 26121401.out -c 021\r\nERROR 121: Too long\r\ncan0:/$ ", Stage::Unanswered},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        EngineWithScriptedLink e;
        e.handlers.StopWatching();
        AppRoot &root = *e.t.root;
        const QString folder = e.data.File(QStringLiteral("sent"));
        ASSERT_TRUE(QDir().mkpath(folder));
        root.State().Folders.OutboxDir = folder;
        cOutBox &sent = root.SentItems();
        ASSERT_FALSE(sent.AppendIndexLine(Line(QStringLiteral("26121401.out"))).has_value());
        // The prompt is known from an earlier reply.
        e.Engine().Queue().SendCommand(QStringLiteral("ver"), false, false);
        e.Poll().tick();
        e.Answer("ver\r\ncan0:/$ ");

        e.Engine().Queue().SendCommand(QStringLiteral("tx 26121401.out -c 021"), false, false);
        e.Poll().tick();
        // The note exists before the link has said anything, so Unanswered is the starting point
        // that the first case has to leave.
        EXPECT_EQ(sent.TransmitStage(QStringLiteral("26121401.out")), Stage::Unanswered);
        e.link.Say(c.answer);
        e.Poll().tick();
        e.Poll().tick();
        // Nothing more comes: the command's time-out hands on what there is.
        e.t.clock->AdvanceSecs(10);
        e.TickUntilIdle();
        EXPECT_EQ(sent.TransmitStage(QStringLiteral("26121401.out")), c.stage);
    }
}

// Each upload of one send keeps its own size check, so a short file of the first group is
// found even though a second upload was queued before its listing came back.
TEST(UploadChecks, EachUploadIsCheckedOnItsOwn)
{
    TransmissionRig rig;
    ASSERT_TRUE(rig.ready);
    UploadChecks &checks = rig.Root().Sending().Uploads();
    CommandQueue &queue = rig.Root().Engine().Queue();
    // The two expected sizes differ, so a listing checked against the wrong upload would fail.
    checks.Expect(QStringLiteral("26121401.out"), 120, QStringLiteral("26121401.out"));
    checks.Expect(QStringLiteral("26121402.out"), 80, QStringLiteral("26121402.out"));
    queue.AppendLine(QStringLiteral("tx 26121401.out -c 021 -n\n"));
    queue.AppendLine(QStringLiteral("tx 26121402.out -c 021 -n\n"));
    // Just the first file gets an index line, which is why StatusFields gives a single entry
    // below.
    ASSERT_FALSE(rig.Root().SentItems().AppendIndexLine(Line(QStringLiteral("26121401.out"))).has_value());

    // 119 bytes are listed where 120 are expected, so the upload counts as damaged.
    checks.CheckListing(QStringLiteral("ls 26121401.out\r\n26121401 out       119  26-12-14  08:00\r\n1999881 bytes free\r\n"));
    EXPECT_EQ(Posted(rig.Root()), QStringList{"Error: The message '26121401.out' was possibly sent with errors."});
    // The "tx" of the short file is taken out before it can go, the other file's stays, and a
    // "delete" for the short file joins the end of the queue.
    EXPECT_EQ(rig.Queue(), QStringLiteral("tx 26121402.out -c 021 -n\ndelete 26121401.out\r\n"));
    EXPECT_EQ(StatusFields(rig), QStringList{"<None>/Failed"});
    // A failed check is used up like a good one and does not wait for another listing.
    EXPECT_FALSE(checks.IsPending(QStringLiteral("26121401.out")));

    // 80 bytes listed and 80 expected: nothing is posted and the queue stays as it was.
    checks.CheckListing(QStringLiteral("ls 26121402.out\r\n26121402 out        80  26-12-14  08:00\r\n1999881 bytes free\r\n"));
    EXPECT_TRUE(Posted(rig.Root()).isEmpty());
    EXPECT_EQ(rig.Queue(), QStringLiteral("tx 26121402.out -c 021 -n\ndelete 26121401.out\r\n"));
    EXPECT_FALSE(checks.IsPending(QStringLiteral("26121402.out")));

    // A listing nobody waits for is left alone.
    checks.CheckListing(QStringLiteral("ls IN.*\r\nIN       001       80  26-12-14  08:00\r\n"));
    EXPECT_TRUE(Posted(rig.Root()).isEmpty());
}

TEST(SendCurrentMessage, WithoutRecipientsTheUserIsToldAndNothingOpens)
{
    TransmissionRig rig;
    ASSERT_TRUE(rig.ready);
    AppRoot &root = rig.Root();
    const auto send = [&](const QString &to, const QString &cc, const QString &bcc) {
        return SendCurrentMessage(to, cc, bcc, root.Prompt(), root.Texts(), root.User(), root.Settings(), root.Configuration());
    };

    EXPECT_FALSE(send({}, {}, {}).has_value());
    ASSERT_EQ(rig.t.prompt.shown.size(), 1);
    EXPECT_EQ(rig.t.prompt.shown[0].text, QStringLiteral("You have to select minimum one destination address!"));

    // A Bcc name alone is enough to go on.
    const auto presets = send({}, {}, QStringLiteral("Ops"));
    ASSERT_TRUE(presets.has_value());
    EXPECT_TRUE(presets->textInEditor);
    EXPECT_FALSE(presets->print);
    // The e-mail label comes from the default provider with its LES 021, the other label from the
    // default LES 002 of the configuration.
    EXPECT_EQ(presets->defaultEmailLesLabel, QStringLiteral("Vizada SkyFile C 21 (LES 021)"));
    EXPECT_TRUE(presets->defaultLesLabel.startsWith(QStringLiteral("002"))) << presets->defaultLesLabel.toStdString();

    // Without this setting print was false above; the next call has to read the stored value.
    root.User().WriteSetting(QStringLiteral("Brevanto"), QStringLiteral("Config"), QStringLiteral("PrintMessage"),
                             QStringLiteral("1"));
    const auto stored = send(QStringLiteral("Ops"), {}, {});
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->print);
    // Still the one prompt from the call without recipients.
    EXPECT_EQ(rig.t.prompt.shown.size(), 1);

    // The provider's station is named with the word for LES of the user's language.
    for (const auto &[language, label] : {std::pair{Localisation::French, "Vizada SkyFile C 21 (LES 021)"},
                                          std::pair{Localisation::Russian, "Vizada SkyFile C 21 (БЗС 021)"}}) {
        // The labels are read after the switch: French keeps "LES", Russian has its own word.
        root.Texts().SetLanguage(language);
        const auto shown = send(QStringLiteral("Ops"), {}, {});
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->defaultEmailLesLabel, QString::fromUtf8(label)) << language;
    }
}

// Without an ocean region the send stops before anything is queued and says why.
TEST(SendMessageGroups, NoOceanRegionStopsTheSendWithTheReason)
{
    for (const auto &[entry, textId] : {std::pair{AddressBookEntry{"Ops", 0, 1, "ops@example.com", {}}, 1001},
                                        std::pair{AddressBookEntry{"Tlx", 1, 1, "4712345", {}}, 1002}}) {
        // No last ocean is set, though the default LES 002 of region 0 still is, so the missing
        // region is what stops the send. The e-mail entry gives text 1001, the telex entry 1002.
        TransmissionRig rig(false);
        ASSERT_TRUE(rig.ready);
        ASSERT_TRUE(rig.Add(entry.Name, entry.NetworkType, entry.Presentation, entry.Address));
        RecipientMatrix names;
        names.Append(entry.NetworkType, entry.Presentation, 0, entry.Name);
        CMessage message;
        const SendOutcome outcome = SendMessageGroups(rig.Root().Sending().ForTransmission(), message, names, {});
        EXPECT_EQ(outcome.stoppedAt, SendOutcome::Step::LesUsed);
        EXPECT_EQ(outcome.textId, textId);
        EXPECT_TRUE(outcome.sentFiles.isEmpty());
        // The caller's own message carries the stop as well as the returned outcome.
        EXPECT_EQ(message.Status(), CMessage::StatusStop);
        EXPECT_TRUE(rig.Queue().isEmpty());
        // The id must lead to a real text, or the user would be shown an empty reason.
        EXPECT_FALSE(rig.Root().Texts().LoadResString(textId).isEmpty());
    }
}
