#pragma once

#include "core/link/engine/EngineWithScriptedLink.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// The command engine with the program's own reply handlers, on a line the test plays, after
// the transceiver's first reply has taught it the line ending.
struct StatusReplyRig
{
    static constexpr const char *Prompt = "can0:/$ ";

    explicit StatusReplyRig(const QString &lineEnd = QStringLiteral("\r\n")) : le(lineEnd)
    {
        e.handlers.StopWatching();
        Engine().Queue().SendCommand(QStringLiteral("st -l"), false, false);
        e.Poll().tick();
        e.Answer((QStringLiteral("st -l") + le + QLatin1String(Prompt)).toLatin1());
    }

    CommandEngine &Engine() { return e.Engine(); }
    StatusReplies &Handlers() { return Engine().Replies(); }
    CSession &Session() { return Engine().Session(); }
    AppRoot &Root() { return *e.t.root; }

    // command goes out, and its reply comes back as the transceiver sends it: the echo, each line and the prompt,
    // all with the line ending it uses. Characters above 127 go out as their Latin-1 bytes. A line
    // out of step (after a lost connection) is brought in step first, as the transceiver answers.
    void Reply(const QString &command, const QStringList &lines)
    {
        Engine().Queue().SendCommand(command, true, false);
        e.Poll().tick();
        if (e.SyncWrittenLast())
            e.AnswerSync();
        QString text = command + le;
        for (const QString &line : lines)
            text += line + le;
        e.Answer((text + QLatin1String(Prompt)).toLatin1());
    }

    // Whether command was queued or has gone out since the rig was made.
    bool Asked(const QString &command)
    {
        return Engine().Queue().IsCommandQueued(command) || e.link.AllWritten().contains((command + QStringLiteral("\r\n")).toLatin1());
    }

    // A reply handed to the routes as it stands, as the time-out hands on a cut reply, as the
    // answer to the command its first line echoes.
    void Dispatch(const QString &text) { Engine().Router().Route(text, text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0)); }

    QStringList ErrorLogLines() const
    {
        QFile log(e.data.File(cErrorLog::FileName));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Everything the status replies write, as one comparable and printable text.
    std::string State()
    {
        const CSession &s = Session();
        const CConfiguration &c = Root().Configuration();
        const auto n = [](const char *name, const auto &value) { return QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value); };
        const QStringList values{n("model", s.ProductModel()), n("product", s.ProductType()), n("mobile", s.MobileType()),
                n("solas", s.SolasType()), n("strength", s.SignalStrength()), n("version", s.SwVerStr()),
                n("sync", s.Syncronization()), n("tdm", s.TDMOrigin()), n("ocean", s.CurrentOcean()),
                n("channel", s.CurrentChannel()), n("serial", s.SerialNumber()), n("number", s.MobileNumber()),
                n("time", s.SystemTime().toString(Qt::ISODate)), n("timeSet", s.SystemTimeSet()),
                n("position", s.PositionText()), n("course", s.CourseText()), n("speed", s.SpeedText()),
                n("fix", s.GetPosition().FixTime), n("valid", s.GetPosition().Valid), n("gps", s.GpsStatus()),
                n("minic", QStringLiteral("%1.%2").arg(c.GetMinicSwMajor()).arg(c.GetMinicSwMinor())),
                n("les", c.AvailableLESs(0) + u'/' + c.AvailableLESs(1) + u'/' + c.AvailableLESs(2) + u'/' + c.AvailableLESs(3)),
                n("lastOcean", c.LastOcean())};
        return values.join(QStringLiteral("; ")).toStdString();
    }

    EngineWithScriptedLink e;
    QString le;
};

inline const QStringList LineEnds{QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r\r\n")};
