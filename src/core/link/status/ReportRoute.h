#pragma once

#include "TransceiverReport.h"

#include <QList>
#include <QString>
#include <functional>

// One named step that acts on a transceiver report: the handler's name (for tests that
// watch the routes) and what it does with the record.
struct ReportStep
{
    QString handler;
    std::function<void(const TransceiverReport &report)> act;
};

// One row of the report routes: the keyword and the codes of the reports it takes, and the
// step that acts on them. A report may be taken by several rows, in the order of the table.
struct ReportRoute
{
    enum class Kind
    {
        Info,
        Error
    };

    Kind kind;
    QList<qint16> codes;
    ReportStep step;
};
