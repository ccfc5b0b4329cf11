#pragma once

#include "StoredTextConversion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The record that makes a change of language all or none. The plan is written when the change
// begins and names where the files are: a start that finds it without a journal reads the
// files themselves to finish the change or undo it. The journal, each file's digest before and
// after, is written and forced onto the disk before the first file is rewritten; its state
// tells a start how far the change came: from then on each start finishes the change, or undoes
// it, until every file is in one code page; then the journal goes, and the plan after it.
namespace LanguageChangeJournal
{
inline const QString FileName = QStringLiteral("LanguageChange.journal");
inline const QString PlanFileName = QStringLiteral("LanguageChange.plan");

enum class Direction : qint32
{
    Forward = 0,     // every file into the new code page; nothing else writes them meanwhile
    Back = 1,        // every file back into the old one
    Ahead = 2,       // only files rewritten ahead may be in the new page, the others are as they
                     // were or written since in the old one: a start undoes the change
    Rewritten = 3    // every file was rewritten, and the program went on in the new code page,
                     // writing its files in it: a start finishes what a power cut lost
};

struct Journal
{
    int lcid = 0;   // the language chosen
    CodePage from = CodePage::Windows1252;
    CodePage to = CodePage::Windows1252;
    Direction direction = Direction::Forward;
    QList<StoredTextConversion::Step> steps;
};

// What the change converts, so that a start can list the files again when the journal cannot
// be read.
struct Plan
{
    enum class State : qint32
    {
        Reading = 0,
        Rewritten = 1   // as the journal's state of that name
    };
    int lcid = 0;
    CodePage from = CodePage::Windows1252;
    CodePage to = CodePage::Windows1252;
    QString settingsPath;
    QString addressBookPath;
    QString outboxFolder;
    State state = State::Reading;
};

QString Path(const QString &dataPath);
QString PlanPath(const QString &dataPath);

std::optional<RuntimeError> WritePlan(const QString &dataPath, const Plan &plan);
// Forced onto the disk with its name when durable; otherwise whole, for a sync to come.
std::optional<RuntimeError> Write(const QString &dataPath, const Journal &journal, bool durable = true);
// The state of the journal written, and the plan's with the journal's Rewritten, changed in
// place without a sync: a few bytes, whole or not at all.
std::optional<RuntimeError> MarkState(const QString &dataPath, Direction direction);

struct JournalRead
{
    bool present = false;
    std::optional<Journal> journal;   // none with present: it cannot be read
    RuntimeError error;
};
// A journal of an older version of the program, which held each file's new bytes, is read as
// its steps.
JournalRead ReadJournal(const QString &dataPath);

struct PlanRead
{
    bool present = false;
    std::optional<Plan> plan;
};
PlanRead ReadPlan(const QString &dataPath);

// The journal, then the plan; false when one stays.
bool Remove(const QString &dataPath);

// A record that cannot be read, with nothing to go by beside it: the journal, and the plan, are
// kept under other names for whoever mends the files by hand ("LanguageChange-unreadable.journal"),
// and not read again.
struct Kept
{
    // The name each is kept under; empty when there was none or it could not be moved.
    QString journal;
    QString plan;
};
Kept KeepUnreadable(const QString &dataPath);
}
