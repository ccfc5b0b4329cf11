#pragma once

#include "UnitReport.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Sent-items lines that take part in placing the unit's reports without their history being
// followed: those an earlier run left, when too many to follow, and those of this run once
// their history could no longer be followed. What the runs before saw of the unit's order,
// count and restarts is not kept, so these lines are told apart by what they hold: a report
// goes to one of them only when no other could be meant.
class EarlierRunLines
{
public:
    struct Line
    {
        QString file;
        qint64 les = 0;
        int number = -1;          // of the name it holds; -1 while it waits for its take report
        qsizetype order = -1;     // of its "tx" among the noted ones; -1 not known
        bool taken = false;       // the unit answered its "tx"
        bool outcome = false;     // its INFO 80 or 81 was placed
        bool failed = false;
        QString reference;
        bool closed = false;      // its number was given again: the unit restarted since
        qint32 closedBy = -1;     // the take report that gave it again, in the order printed
        qint32 takeReportAt = -1; // its own take report, in the order printed
        // Cleared by a restart: a report the unit made before it may still come in the first
        // answer after it, and moves nothing.
        bool lost = false;
        qsizetype lostUntil = 0;  // the answer after which it takes nothing
        // Of an earlier run: its take report may come in this run's first answer only.
        bool earlierRun = true;
        bool reported = false;    // a report was placed on it in this run
    };

    bool Contains(const QString &key) const { return m_lines.contains(key); }
    void Add(const QString &key, Line line);
    const Line *Find(const QString &key) const;
    void SetFile(const QString &key, const QString &file);
    // A restart took the line's message: it takes no report from the next answer on.
    void Lose(const QString &key);
    // The unit printed its reports: one more answer to the status poll, read or not.
    void AnswerDone() { ++m_answers; }
    // How many answers the unit has printed in this run.
    qsizetype Answers() const { return m_answers; }
    // The keys of the lines the report could be about, in no order; answer: the one it came in;
    // at: its place among all reports in the order the unit printed them.
    QStringList Candidates(const UnitReport &report, qsizetype answer, qint32 at) const;
    // Whether it could be about any of them.
    bool MayMeanAny(const UnitReport &report, qsizetype answer, qint32 at) const;
    // The report printed at at is about the line of key: what it tells of the line is kept.
    // Gives the keys of the lines it shows lost.
    QStringList Placed(const QString &key, const UnitReport &report, qint32 at);
    // The unit restarted: every line is lost with what it held.
    void LoseAll();
    // A take report printed at at gave the line's number again.
    void Close(const QString &key, qint32 at);
    // The keys of the lines that wait for a report of any kind.
    QStringList Open() const;
    // The keys of the lines that hold the unit's number, however they ended.
    QSet<QString> Holders(int number) const { return m_byNumber.value(number); }

private:
    bool MayMean(const Line &line, const UnitReport &report, qsizetype answer, qint32 at) const;
    // The order of the latest line named by the report's number before it; -1 none.
    qsizetype NamedAfter(const UnitReport &report, qint32 at) const;
    // Calls visit(key, line) for every line the report could be about and some it could not,
    // until visit gives false: a flood of reports looks only at the lines with its number or
    // none, not at every line. Whether every line was visited.
    template<typename Visit>
    bool ForEachMaybeMeant(const UnitReport &report, Visit visit) const;
    // Lost from the answer now being read on, if not already.
    void MarkLost(Line &line);
    void Index(const QString &key, const Line &line);
    void Unindex(const QString &key, const Line &line);

    QHash<QString, Line> m_lines;
    // The keys of the lines by the number they hold, of those that hold none, and by reference.
    QHash<int, QSet<QString>> m_byNumber;
    QSet<QString> m_unnamed;
    QHash<QString, QSet<QString>> m_byReference;
    qsizetype m_answers = 0;
};
