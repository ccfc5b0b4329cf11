#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CInfo;
class ReplyFormat;

// Ready-made status-report replies for the developers' Test menu: each is what the
// transceiver returns for "st -l" with the given INFO and ERROR lines, handed to the report
// handler as if it had come over the link.
namespace SimulatedReports
{
enum class Handler
{
    Infos,
    Errors,
    InfosThenErrors
};

struct Report
{
    const char *name;      // the menu item
    const char *caption;
    Handler handler;
};

const QList<Report> &All();

// The reply text of a report: echo line, report lines and the prompt, each line ended as the
// transceiver ends it. Empty for an unknown name.
QString Text(const QString &name, const QString &lineEnd, const QString &prompt);

// Hands the report's reply to the report handler, ended by the line ending and the prompt the
// transceiver last used, as its own reply would be: the handler finds where each record ends
// by that prompt. Before any prompt is known the reply ends in ":".
void Feed(const QString &name, const ReplyFormat &format, CInfo &info);
}
