// Text the crew types in the Russian program goes into the program's own files (the address
// book, the sent items, the settings file) and reads back whole when the program is started
// again on the same data folder, as a Russian installation's files do.
#include "SendingOnSim.h"

#include "addressbook/AddressCardEditor.h"
#include "sending/SendComposedMessage.h"
#include "sent/SentItemsList.h"

#include "l10n/LanguageChoice.h"
#include "settings/SettingsTable.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
const QString Dispatcher = QStringLiteral("Диспетчер");

// The crew chose Russian in the program ready to send, which then started again in Russian:
// what is typed now goes into the files of a Russian installation.
struct RussianProgram
{
    RussianProgram()
    {
        if (!s->ready || !LanguageChoice(s->Root().User()).Store(Localisation::Russian, false))
            return;
        dataPath = s->rig.data.Path();
        s->rig.t.root.reset();
        Restart();
        ready = run->started && run->Root().Texts().Language() == Localisation::Russian;
    }

    AppRoot &Root() { return run->Root(); }
    void Restart()
    {
        run.reset();
        run = std::make_unique<StartedAgainOnSim>(dataPath);
    }
    QByteArray Bytes(const QString &path) const { return FileBytes(path); }

    std::unique_ptr<SendingOnSim> s = std::make_unique<SendingOnSim>();
    QString dataPath;
    std::unique_ptr<StartedAgainOnSim> run;
    bool ready = false;
};

QByteArray Cyrillic(const QString &text)
{
    return TextCodec::Encode(text, CodePage::Windows1251);
}
}

TEST(RussianTextAcrossRestartOnSim, AnAddressBookNameTypedInRussianReadsBackWhole)
{
    RussianProgram p;
    ASSERT_TRUE(p.ready);
    AddressCardEditor card({p.Root().Book(), p.Root().Texts(), p.Root().ErrorQueue(), p.Root().Prompt()});
    card.OpenNew();
    card.CheckAndStore({Dispatcher, 0, 1, QStringLiteral("ops@port.example"), {}, false, {}});
    const QString path = p.Root().Book().FilePath();
    EXPECT_TRUE(p.Bytes(path).contains(Cyrillic(Dispatcher) + ":Email:7:ops@port.example\r\n"))
        << "the file holds the name in the Windows Cyrillic code page";

    p.Restart();
    ASSERT_TRUE(p.run->started);
    const int index = p.Root().Book().FindAddressBookEntry(QStringLiteral("диспетчер"), false);
    ASSERT_GE(index, 0) << "found again, in any case";
    EXPECT_EQ(p.Root().Book().Entries()[index].Name, Dispatcher);
    EXPECT_EQ(p.Root().Book().Entries()[index].Address, QStringLiteral("ops@port.example"));
}

// A reply: its Cyrillic subject and its recipient's name go into the sent items and stay whole
// through the restart and through the rewrites that the transceiver's reports make.
TEST(RussianTextAcrossRestartOnSim, AReplysSubjectAndRecipientReadBackWholeInTheSentItems)
{
    RussianProgram p;
    ASSERT_TRUE(p.ready);
    // Cyrillic goes only in 8 bits.
    ASSERT_EQ(p.Root().Book().AddEntry({Dispatcher, 0, 2, QStringLiteral("ops@port.example"), {}}), AddressBook::AddResult::Added);
    const QString subject = QStringLiteral("Ответ: стоянка у причала №4");
    ComposedMessage reply;
    reply.fields[0] = Dispatcher + u';';
    reply.subject = subject;
    reply.text = QStringLiteral("Принято");
    ASSERT_EQ(SendComposedMessage(p.Root().Sending().ForTransmission(), reply, {}).outcome.sentFiles,
              QStringList{"26121401.out"});
    ASSERT_TRUE(p.run->Settle());
    const QString index = p.Root().SentItems().IndexPath();
    EXPECT_TRUE(p.Bytes(index).contains(";" + Cyrillic(Dispatcher) + ";;;" + Cyrillic(subject) + "\r\n"));

    p.Restart();
    ASSERT_TRUE(p.run->started);
    const auto shown = [&p] {
        const SentItemsList items = LoadSentItems(p.Root().SentItems());
        return items.Count() == 1 ? QStringList{items.At(0).ToNames().toString(), items.At(0).Subject().toString(),
                                                items.At(0).Status().toString()}
                                  : QStringList{};
    };
    // The transceiver's report of the take came with the start's status poll and rewrote the
    // line, which the start had let go.
    EXPECT_EQ(shown(), (QStringList{Dispatcher, subject, "Sending"}));

    p.s->Unit().EndTransmissions(true);
    p.Root().Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
    ASSERT_TRUE(p.run->Settle());
    EXPECT_EQ(shown(), (QStringList{Dispatcher, subject, "Delivered"}));
}

TEST(RussianTextAcrossRestartOnSim, ASignatureTypedInRussianReadsBackWhole)
{
    RussianProgram p;
    ASSERT_TRUE(p.ready);
    const QString signature = QStringLiteral("Капитан И. Ёлкин\r\nт/х «Волга»");
    ASSERT_TRUE(p.Root().Settings().SetIniValue(SettingsTable::SignatureName, signature, true));
    EXPECT_TRUE(p.Bytes(p.Root().Settings().FilePath()).contains("[Signature]\r\n" + Cyrillic(signature) + "\r\n[End Of Signature]"));

    p.Restart();
    ASSERT_TRUE(p.run->started);
    EXPECT_EQ(p.Root().Settings().GetIniValue(SettingsTable::SignatureName), signature);
}
