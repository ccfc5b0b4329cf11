#pragma once

#include <QList>
#include <QString>
#include <optional>

class OutboxIndex;
class TransmitNotes;

// Which sent-items line a report of the transceiver is about. The unit names each message it
// takes by a file name of its own ("OUT.001"), given in the report of the message taken
// (INFO 82) and repeated by the later ones (INFO 80, 81, 140, 141). What the program knows of
// a line: whether its "tx" went out and was answered (TransmitNotes), and the name and outcome
// the unit gave it. A report may have been lost with a program that was ended; a "tx" whose
// answer was not seen may or may not have been taken; and a unit may give its names again
// once it has restarted. So a report goes to the one line it can only mean; where two or more
// lines could be meant, it goes to none, and the lines stay as they are: a message is never
// shown taken, sent or failed on a guess.
//
// The lines a report may be about are only those of the unit's LES when the report names one.
// The waiting lines a report may be about are those whose "tx" went out and that the unit has
// not named yet ("Initiated", Ref.No. "<None>").
namespace ReportedLines
{
struct Match
{
    std::optional<int> line;   // the line of the index the report can only mean
    QList<int> couldBe;        // the lines it could mean, in file order, when more than one
};

// A report of a message taken: the waiting line whose name on the transceiver it holds as a
// word (a record that names another "tx" is about no waiting line); else the one waiting line; else the oldest waiting line when its "tx" was answered in
// this run and every such report since found its line (the unit reports in the order it took
// them). Otherwise it could be any waiting line.
Match OfTakenReport(OutboxIndex &index, TransmitNotes &notes, const QString &les, const QString &record);

// A report that names the unit's file unitFile. A line that holds the name as "Sending" has it
// from the unit, which has not restarted since (a restart clears "Sending") and so gave it to
// no other message: the newest such line. Otherwise any line that holds the name (cleared by a
// restart, or with its outcome) and any waiting line (its report of being taken may have been
// lost, and the unit may have given the name again after a restart) could be meant.
Match OfUnitFile(OutboxIndex &index, TransmitNotes &notes, const QString &les, const QString &unitFile);
}
