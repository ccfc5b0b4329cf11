#pragma once

#include "sending/CMessage.h"
#include "sending/CTransmission.h"
#include "sending/SendMessageGroups.h"

#include "core/link/engine/EngineOnSim.h"
#include "core/link/engine/PollTicks.h"
#include "support/FileBytes.h"

#include <QDir>

// The program started on the simulated transceiver, ready to send: logged in to the West
// Atlantic region with the default LES 002, the built-in provider "Vizada SkyFile C 21" as
// the default provider (LES 021 there, special access code 28, "TO+", "CC+", "BCC+",
// "SUBJ+" and "," between addresses), and an address book of two e-mail entries and a telex.
struct SendingOnSim
{
    static inline const QString Provider = QStringLiteral("Vizada SkyFile C 21");

    explicit SendingOnSim(LineEnding ending = LineEnding::CrLf) : rig(ending)
    {
        if (!rig.simStarted || !rig.started)
            return;
        rig.handlers.StopWatching();
        ready = rig.Settle();
        AppRoot &root = Root();
        root.Settings().SetIniValue(QStringLiteral("[Default ISP]"), Provider, true);
        root.Providers().LoadDefaultIsp();
        root.Configuration().SetLastOcean(0);
        root.Configuration().SetDefaultLes(0, QStringLiteral("002"));
        for (const AddressBookEntry &entry :
             {AddressBookEntry{QStringLiteral("Alice"), 0, 1, QStringLiteral("alice@example.com"), {}},
              AddressBookEntry{QStringLiteral("Bob"), 0, 1, QStringLiteral("bob@example.com"), {}},
              AddressBookEntry{QStringLiteral("Harbour"), 1, 1, QStringLiteral("0047123456"), {}}})
            ready = ready && root.Book().AddEntry(entry) == AddressBook::AddResult::Added;
        rig.sim.ClearCommandLog();
    }

    AppRoot &Root() { return *rig.t.root; }
    SimulatedUnit &Unit() { return rig.sim.Unit(); }

    // The names of the To, Cc and Bcc fields sorted into a matrix, as the send dialog does.
    RecipientMatrix Names(const QStringList &to, const QStringList &cc = {}, const QStringList &bcc = {})
    {
        RecipientMatrix matrix;
        const QStringList *fields[] = {&to, &cc, &bcc};
        for (quint8 kind = 0; kind < 3; ++kind)
            Root().Book().DistributeRecipients(*fields[kind], matrix, kind);
        return matrix;
    }

    SendOutcome Send(const RecipientMatrix &names, const QString &subject, const QString &text, SendChoices choices = {})
    {
        CMessage message;
        message.SetSubject(subject);
        message.SetTextField(text);
        return SendMessageGroups(Root().Sending().ForTransmission(), message, names, choices);
    }

    // The status poll, which brings the transceiver's reports.
    bool Poll()
    {
        rig.Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        return rig.Settle();
    }

    QString Outbox() { return Root().State().Folders.OutboxDir; }
    QByteArray SentFile(const QString &name) { return FileBytes(Outbox() + u'/' + name); }
    QByteArray Index() { return FileBytes(Root().SentItems().IndexPath()); }
    QByteArray Stored(const QByteArray &name)
    {
        const SimFile *file = Unit().Files().Find(name);
        return file ? file->content : QByteArray("<missing>");
    }
    QStringList Posted()
    {
        QStringList texts;
        for (QString text = Root().ErrorQueue().Dequeue(); !text.isEmpty(); text = Root().ErrorQueue().Dequeue())
            texts.append(text);
        return texts;
    }
    QList<QByteArray> ReceivedLines() const
    {
        QList<QByteArray> lines;
        for (const ReceivedLine &line : rig.Received())
            lines.append(line.text + line.lineEnd);
        return lines;
    }

    EngineOnSim rig;
    bool ready = false;
};

// The program started again on the data folder of one that was ended, on the same transceiver,
// ready to send as SendingOnSim leaves it. Time moves on by 20 ms a tick while it waits, as it
// does on a real link.
struct StartedAgainOnSim
{
    static constexpr int TickMs = 20;

    explicit StartedAgainOnSim(const QString &dataPath) : t(dataPath)
    {
        started = StartUp(*t.root).Run({}, nullptr) == StartUpOutcome::Started;
        t.root->Configuration().SetLastOcean(0);
        t.root->Configuration().SetDefaultLes(0, QStringLiteral("002"));
        started = started && Settle();
    }

    AppRoot &Root() { return *t.root; }
    bool Settle() { return PollTicks{t.root->Engine(), *t.clock}.Settle(TickMs); }
    bool TickUntil(const std::function<bool()> &condition) { return PollTicks{t.root->Engine(), *t.clock}.TickUntil(condition, TickMs); }
    // The status poll, which brings the transceiver's reports.
    bool Poll()
    {
        t.root->Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        return Settle();
    }
    // Sends a text to one name of the address book; the message file's name, empty when
    // nothing was queued.
    QString Send(const QString &name, const QString &text)
    {
        RecipientMatrix matrix;
        t.root->Book().DistributeRecipients({name}, matrix, 0);
        CMessage message;
        message.SetTextField(text);
        return SendMessageGroups(t.root->Sending().ForTransmission(), message, matrix, {}).sentFiles.value(0);
    }

    TestRoot t;
    bool started = false;
};
