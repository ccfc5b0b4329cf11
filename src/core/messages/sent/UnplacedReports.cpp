/*
 * Collects the reports that changed no line and tells of them in two ways. Each Add method puts a
 * full line for the log into m_logLines, and those the user should hear of also leave a file name
 * or reference in a list for the notice. Tell() then writes the gathered log lines, builds one
 * message box from the lists and empties them, so it is called after a batch of reports has been
 * added.
 */
#include "UnplacedReports.h"

#include "l10n/Localisation.h"
#include "logs/cErrorLog.h"
#include "logs/cErrorQueue.h"
#include "settings/AppName.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <algorithm>
#include <utility>

namespace
{
// Numbers of the texts that LoadResString fetches for the notice; the log lines are built from
// fixed English text instead.
enum TextId
{
    HeldUntilToldApart = 5301,
    NotToldApart = 5302,
    AboutNoLine = 5310,
    AndMore = 5311,
    DeliveryOfNoLineFromLes = 5313,
    DeliveryOfNoLine = 5314,
    DeliveriesOfNoLine = 5315,
    ReferencesFromLes = 5316
};

// The whole record on one line of a log, whatever it holds.
QString OneLine(const QString &record)
{
    QString line = TextHelpers::LineBreaksToBlanks(record);
    // Runs after the line breaks have become blanks, so what is left to replace is the other
    // control characters, such as tabs or a NUL.
    std::replace_if(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; }, u' ');
    return line;
}

QString Name(const UnitReport &report)
{
    return QStringLiteral("INFO ") + QString::number(report.code);
}

// Keeps the order in which the items first came, which is the order the notice shows them in.
void AddOnce(QStringList &list, const QString &item)
{
    if (!list.contains(item))
        list.append(item);
}
}

void UnplacedReports::Add(const UnitReport &report)
{
    if (report.IsDelivery()) {
        // A line waiting for its delivery report may be there: what is true is that none holds
        // the reference.
        const QString les = report.les ? QString::number(*report.les) : QString();
        m_logLines.append(Name(report) + QStringLiteral(" names reference ") + report.reference
                          + (les.isEmpty() ? QString() : QStringLiteral(" of LES ") + les)
                          + QStringLiteral(", which no sent message holds: ") + OneLine(report.record));
        // The same reference from the same LES is told once in the notice, while each report still
        // gets its own log line. The same reference from another LES is a separate entry.
        if (!m_deliveredToNone.contains(qMakePair(report.reference, les)))
            m_deliveredToNone.append({report.reference, les});
        return;
    }
    // A take with no file name was told to the crew as a report that could not be read.
    if (report.kind != UnitReport::Kind::Taken || !report.unitFile.isEmpty())
        AddOnce(m_aboutNothing, report.unitFile.isEmpty() ? Name(report) : report.unitFile);
    m_logLines.append(Name(report) + QStringLiteral(" is about none of the sent messages that wait for a report: ") + OneLine(report.record));
}

// Words the candidates for a log line. Five files are all named, "a, b, c, d or e"; six become "a,
// b, c, d or 2 others". Shortening starts above Named + 1, so it never reads "1 others". When more
// is set the count is not known, and the list ends in "or more".
QString UnplacedReports::Lines(const QStringList &couldBe, bool more) const
{
    constexpr qsizetype Named = 4;
    if (couldBe.isEmpty())
        return QStringLiteral("more sent messages than are told apart");
    const bool shortened = more || couldBe.size() > Named + 1;
    const QString last = more ? QStringLiteral("more")
        : shortened           ? QString::number(couldBe.size() - Named) + QStringLiteral(" others")
                              : couldBe.constLast();
    // A single name has nothing before it to join, and would otherwise read " or a".
    if (couldBe.size() == 1 && !more)
        return last;
    return couldBe.mid(0, shortened ? Named : couldBe.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

void UnplacedReports::AddHeld(const UnitReport &report, const QStringList &couldBe, bool more)
{
    m_logLines.append(Name(report) + QStringLiteral(" could be about ") + Lines(couldBe, more)
                      + QStringLiteral("; it waits until later reports tell them apart: ") + OneLine(report.record));
    for (const QString &file : couldBe)
        AddOnce(m_held, file);
    // Once set, the flag stays until Tell(), so one report with an open-ended list marks the whole
    // notice.
    m_heldMore = m_heldMore || more;
}

void UnplacedReports::AddGivenUp(const UnitReport &report, const QStringList &couldBe, bool more)
{
    m_logLines.append(Name(report) + QStringLiteral(" was not placed: it could be about ") + Lines(couldBe, more)
                      + QStringLiteral(", and nothing more will tell them apart: ") + OneLine(report.record));
    for (const QString &file : couldBe)
        AddOnce(m_givenUp, file);
    // A report without any candidate names still has to bring up the notice, which then shows just
    // the text for more.
    m_givenUpMore = m_givenUpMore || more || couldBe.isEmpty();
}

// Goes to the log alone: nothing is added for the message box, as the line already shows what the
// report says.
void UnplacedReports::AddRepeat(const UnitReport &report, const QString &file)
{
    m_logLines.append(Name(report) + QStringLiteral(" repeats what the sent message ") + file + QStringLiteral(" already shows: ")
                      + OneLine(report.record));
}

// Also for the log alone, as there is no line left to point the user to.
void UnplacedReports::AddDeleted(const UnitReport &report, const QString &file)
{
    m_logLines.append(Name(report) + QStringLiteral(" is about the sent message ") + file
                      + QStringLiteral(", which is no longer in the sent items: ") + OneLine(report.record));
}

QString UnplacedReports::DeliveredToNone() const
{
    // The references of each LES together, the LES in the order the reports named them first.
    QList<QPair<QString, QStringList>> byLes;
    // With A of LES 1, B of LES 2 and C of LES 1, the groups become "A, C" for LES 1 and "B" for
    // LES 2. References without a LES share the group with the empty name and are listed bare.
    for (const auto &[reference, les] : m_deliveredToNone) {
        const auto group = std::find_if(byLes.begin(), byLes.end(), [&les](const auto &known) { return known.first == les; });
        if (group == byLes.end())
            byLes.append({les, {reference}});
        else
            group->second.append(reference);
    }
    QStringList groups;
    for (const auto &[les, references] : std::as_const(byLes)) {
        const QString joined = references.join(QStringLiteral(", "));
        groups.append(les.isEmpty() ? joined : FormatMsg(m_texts.LoadResString(ReferencesFromLes), {joined, les}));
    }
    return groups.join(QStringLiteral("; "));
}

void UnplacedReports::Tell()
{
    // A flood of reports is written to the log in one go.
    m_errorLog.AddLines(std::exchange(m_logLines, {}));
    // Takes the files by value, so the added text for more does not end up in the member list.
    const auto named = [this](QStringList files, bool more) {
        if (more)
            files.append(m_texts.LoadResString(AndMore));
        return files.join(QStringLiteral(", "));
    };
    QStringList notices;
    if (!m_held.isEmpty() || m_heldMore)
        notices.append(FormatMsg(m_texts.LoadResString(HeldUntilToldApart), {named(m_held, m_heldMore)}));
    if (!m_givenUp.isEmpty() || m_givenUpMore)
        notices.append(FormatMsg(m_texts.LoadResString(NotToldApart), {named(m_givenUp, m_givenUpMore)}));
    if (!m_aboutNothing.isEmpty())
        notices.append(FormatMsg(m_texts.LoadResString(AboutNoLine), {m_aboutNothing.join(QStringLiteral(", "))}));
    // One reference gets a sentence of its own, with or without its LES; two or more are grouped
    // by DeliveredToNone(). Both read m_deliveredToNone, so it must not be cleared before this.
    if (m_deliveredToNone.size() == 1) {
        const auto &[reference, les] = m_deliveredToNone.constFirst();
        notices.append(les.isEmpty() ? FormatMsg(m_texts.LoadResString(DeliveryOfNoLine), {reference})
                                     : FormatMsg(m_texts.LoadResString(DeliveryOfNoLineFromLes), {reference, les}));
    } else if (!m_deliveredToNone.isEmpty()) {
        notices.append(FormatMsg(m_texts.LoadResString(DeliveriesOfNoLine), {DeliveredToNone()}));
    }
    // Emptied even if no box follows, so the next call tells just of the reports added since.
    m_held.clear();
    m_givenUp.clear();
    m_heldMore = false;
    m_givenUpMore = false;
    m_aboutNothing.clear();
    m_deliveredToNone.clear();
    const QString text = notices.join(QStringLiteral("\r\n\r\n"));
    // Reports that were merely repeats or about deleted messages leave the text empty, and then no
    // box appears.
    if (!text.isEmpty())
        m_messages.PostMessageBox(text, AppName, cErrorQueue::Information);
}
