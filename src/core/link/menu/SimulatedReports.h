#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CInfo;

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
QString Text(const QString &name, const QString &lineEnd);

// Hands the report's reply to the report handler.
void Feed(const QString &name, const QString &lineEnd, CInfo &info);
}
