#pragma once

#include "logs/ILog.h"
#include "settings/IRemoteConfiguration.h"

#include <QStringList>

// A packet is any text holding "<<CFG" and "CFG>>" CR LF; the password "sesame" opens it and
// "fail" in it makes a command fail.
struct FakeRemoteConfiguration final : IRemoteConfiguration
{
    QStringList passwords;
    bool ExistConfig(const QString &text) const override
    {
        const qsizetype start = text.indexOf(QStringLiteral("<<CFG"));
        return start >= 0 && text.indexOf(QStringLiteral("CFG>>\r\n"), start) > start;
    }
    Outcome DecodeAndProcess(const QString &text, const QString &password, const QDateTime &, ILog &log) override
    {
        passwords.append(password);
        log.Log(QStringLiteral("decoding"));
        return {password == QStringLiteral("sesame"), !text.contains(QStringLiteral("fail"))};
    }
};
