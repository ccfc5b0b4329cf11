#pragma once

#include "UnitReport.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Localisation;
class cErrorLog;
class cErrorQueue;

// Tells of the transceiver's reports that moved no sent-items line: each goes to the error log
// with the lines it could be about, and the crew gets one notice for the reports of one answer,
// however many, each kind in one paragraph.
class UnplacedReports
{
public:
    UnplacedReports(const Localisation &texts, cErrorQueue &messages, const cErrorLog &errorLog)
        : m_texts(texts), m_messages(messages), m_errorLog(errorLog)
    {
    }

    // The report is about no line that waits for a report.
    void Add(const UnitReport &report);
    // couldBe: the files of the lines the report could be about, the first of them when more.
    // It waits until later reports tell them apart.
    void AddHeld(const UnitReport &report, const QStringList &couldBe, bool more);
    // It could not be told which of them it was about: it moved none.
    void AddGivenUp(const UnitReport &report, const QStringList &couldBe, bool more);
    // The report says what the line of file shows already (a unit may print a report again
    // after an answer that was cut or a restart): it goes to the log alone.
    void AddRepeat(const UnitReport &report, const QString &file);
    // The report is about a line the crew has deleted.
    void AddDeleted(const UnitReport &report, const QString &file);
    // The log lines and the notice for what was added since the last one.
    void Tell();

private:
    // The references of m_deliveredToNone, with the LES each came from, for one notice.
    QString DeliveredToNone() const;

    const Localisation &m_texts;
    cErrorQueue &m_messages;
    const cErrorLog &m_errorLog;
    // A few names say enough; a long list would swell the log with every such report.
    QString Lines(const QStringList &couldBe, bool more) const;

    QStringList m_held;
    QStringList m_givenUp;
    // Whether more lines than those named could be what they are about: said after the names.
    bool m_heldMore = false;
    bool m_givenUpMore = false;
    QStringList m_aboutNothing;
    // Delivery reports whose reference no line holds: the reference, and the LES if named.
    QList<QPair<QString, QString>> m_deliveredToNone;
    QStringList m_logLines;
};
