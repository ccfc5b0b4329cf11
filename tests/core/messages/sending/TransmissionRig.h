#pragma once

#include "sending/CTransmission.h"
#include "sending/MessageSending.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QDir>

// The program's sending side on a temporary data folder, without a transceiver: the built-in
// providers with "Vizada SkyFile C 21" as the default (LES 021 in the West Atlantic, special
// access code 28), the default LES 002, the West Atlantic region unless no region is to be
// known, and an empty address book. The transceiver counts as answering.
struct TransmissionRig
{
    explicit TransmissionRig(bool oceanKnown = true)
    {
        QDir(data.Path()).mkpath(QStringLiteral("contacts"));
        QDir(data.Path()).mkpath(QStringLiteral("sent"));
        AppRoot &root = Root();
        root.State().Folders.AddressBookDir = data.File(QStringLiteral("contacts"));
        root.State().Folders.OutboxDir = data.File(QStringLiteral("sent"));
        ready = !root.Isps().ReadIspFile().has_value();
        root.Settings().SetIniValue(QStringLiteral("[Default ISP]"), QStringLiteral("Vizada SkyFile C 21"), false);
        root.Providers().LoadDefaultIsp();
        if (oceanKnown)
            root.Configuration().SetLastOcean(0);
        root.Configuration().SetDefaultLes(0, QStringLiteral("002"));
        root.Engine().Session().SetMesConnected(true);
    }

    AppRoot &Root() { return *t.root; }

    bool Add(const QString &name, int network, int presentation, const QString &address, const QString &memberOrPrefix = {})
    {
        return Root().Book().AddEntry({name, network, presentation, address, memberOrPrefix}) == AddressBook::AddResult::Added;
    }

    CTransmission New() { return CTransmission(Root().Sending().ForTransmission()); }

    QString Queue() { return Root().Engine().Queue().Text(); }
    QByteArray Index() { return FileBytes(Root().SentItems().IndexPath()); }
    QByteArray SentFile(const QString &name) { return FileBytes(data.File(QStringLiteral("sent/") + name)); }

    TempDataFolder data;
    TestRoot t{data.Path()};
    bool ready = false;
};
