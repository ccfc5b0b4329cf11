/*
 * Builds the text of a status reply for a chosen test report and runs it through the info and
 * error checks of CInfo, so these can be tried without the transceiver sending anything. All lists
 * the reports with their captions and handlers, and ReportLines holds the message lines under the
 * same names. Feed joins the two: it takes the line end and prompt from the reply format, has Text
 * compose the reply and then calls the checks that the report's handler asks for.
 */
#include "SimulatedReports.h"

#include "engine/ReplyFormat.h"
#include "status/CInfo.h"

namespace
{
using SimulatedReports::Handler;

// The message lines of one report, without the echoed command and the prompt that Text puts around
// them.
struct Lines
{
    const char *name;
    QStringList lines;
};

// ReportLines copies these two lines when it is first called, so that call has to come after the
// statics of this file are set up.
const QStringList Error325{QStringLiteral("ERROR 325: Hardware problems. Distress button failure."),
                           QStringLiteral("Distress button may no longer work.")};

const QList<Lines> &ReportLines()
{
    // Built at the first call and kept, so the returned reference stays valid. Reports of several
    // messages are put together from lists: "mnuSimInfo325Double" has four lines, and the mixed
    // report has five, as error 325 takes two of them.
    static const QList<Lines> lines{
        {"mnuSimInfo21", {QStringLiteral("INFO 21: Distress Acknowledgement received")}},
        {"mnuSimInfo22", {QStringLiteral("INFO 22: Sending Distress Alert")}},
        {"mnuSimInfo105", {QStringLiteral("ERROR 105: Remote Printer not OK")}},
        {"mnuSimInfo111", {QStringLiteral("INFO 111: Update position")}},
        {"mnuSimInfo193", {QStringLiteral("INFO 193: Time to enter new position")}},
        {"mnuSimInfo116",
         {QStringLiteral("INFO 116: WARNING Test software. Inmarsat-C education version."),
          QStringLiteral("Distress alert and distress message functionalities"),
          QStringLiteral("are disabled. Distress alert is simulated i.e."),
          QStringLiteral("nothing is transmitted. Distress priority message"), QStringLiteral("transmission is not possible.")}},
        {"mnuSimInfo325", Error325},
        {"mnuSimInfo325Double", Error325 + Error325},
        {"mnuSimInfo450", {QStringLiteral("INFO 450: No built-in GPS avaliable.")}},
        {"mnuSimInfo473", {QStringLiteral("INFO 473: Received Distress call has been acknowledged.")}},
        {"mnuSimInfo553", {QStringLiteral("INFO 553: Distress message has been received.")}},
        {"mnuSimInfo111_105_325_103",
         QStringList{QStringLiteral("INFO 111: Update position"), QStringLiteral("ERROR 105: Remote Printer not OK")} + Error325
             + QStringList{QStringLiteral("ERROR 103: Printer is off-line")}},
    };
    return lines;
}

// The one report whose reply has its own shape: blank lines, a file line in STX and ETX.
QString FiveInfosText(const QString &le, const QString &prompt)
{
    // Two line ends in a row leave one blank line after the echo, and three leave two blank lines
    // before the LES line.
    return QStringLiteral(": st -l") + le + le + QStringLiteral("INFO   80: Transmission failed.") + le + le + le
        + QStringLiteral("LES 21 Destination ") + QChar(2) + QStringLiteral("29       File OUT.021") + QChar(3) + le
        + QStringLiteral("INFO  811: Message from Land Station: Call rejected:") + le
        + QStringLiteral("You are not allowed to use the system.") + le + QStringLiteral("INFO 393: TXLOG Updated") + le
        + QStringLiteral("INFO 221: Synchronization successful") + le + prompt;
}
}

const QList<SimulatedReports::Report> &SimulatedReports::All()
{
    // Each name has to match an entry in ReportLines or the special case in Text; otherwise the
    // report would be fed as an empty text.
    static const QList<Report> reports{
        {"mnuSimInfo21", "Info 21: Distress acknowledgement received", Handler::Infos},
        {"mnuSimInfo22", "Info 22: Sending Distress alert", Handler::Infos},
        {"mnuSimInfo105", "Error 105: Remote Printer not OK", Handler::Errors},
        {"mnuSimInfo111", "Info 111: Update position", Handler::Infos},
        {"mnuSimInfo193", "Info 193: Time to enter new position", Handler::Infos},
        {"mnuSimInfo116", "Info 116: Warning Test software (Multiline)", Handler::Infos},
        {"mnuSimInfo325", "Error 325: Hardware problems (Multiline)", Handler::Errors},
        {"mnuSimInfo325Double", "Error 325 * 2", Handler::Errors},
        {"mnuSimInfo450", "Info 450: No built-in GPS avaliable", Handler::Infos},
        {"mnuSimInfo473", "Info 473: Received distress call has been acknowledged", Handler::Infos},
        {"mnuSimInfo553", "Info 553: Distress message has been received", Handler::Infos},
        {"mnuSimInfo111_105_325_103", "4 Infos and errors: 111,105,325,103", Handler::InfosThenErrors},
        {"mnuSimInfo80_811_393_221", "5 Infos 80,811,393,221", Handler::Infos},
    };
    return reports;
}

QString SimulatedReports::Text(const QString &name, const QString &lineEnd, const QString &prompt)
{
    // This report is not in ReportLines, so it has to be caught before the search.
    if (name == QLatin1String("mnuSimInfo80_811_393_221"))
        return FiveInfosText(lineEnd, prompt);
    for (const Lines &report : ReportLines()) {
        // For "mnuSimInfo21" with CR LF and the prompt ":" the reply has three lines: ": st-l",
        // "INFO 21: Distress Acknowledgement received" and ":".
        if (name == QLatin1String(report.name))
            return QStringLiteral(": st-l") + lineEnd + report.lines.join(lineEnd) + lineEnd + prompt;
    }
    return QString();
}

void SimulatedReports::Feed(const QString &name, const ReplyFormat &format, CInfo &info)
{
    // When the format has no prompt, ":" stands in for it, so the reply still ends in one.
    const QString prompt = format.ReplyPrompt().isEmpty() ? QStringLiteral(":") : format.ReplyPrompt();
    const QString text = Text(name, format.LineEnd(), prompt);
    // A name that is not in the list matches no report, so its empty text never reaches the
    // checks.
    for (const Report &report : All()) {
        if (name != QLatin1String(report.name))
            continue;
        // The two tests exclude rather than select, which gives the third case for free: Infos
        // runs only the first check, Errors only the second, and InfosThenErrors both, infos
        // first, on the same text.
        if (report.handler != Handler::Errors)
            info.CheckInfos(text);
        if (report.handler != Handler::Infos)
            info.CheckErrors(text);
    }
}
