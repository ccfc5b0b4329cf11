/*
 * Runs a history in two passes. The first steps the reference through the reads and keeps what it
 * showed, what it admitted and where it showed a restart; the second plays the program on the same
 * reads and compares it with what was kept. Both are held against the same Truth, so a break both
 * share is charged to the reference and not to the program. The second pass depends on the first
 * having come through: a reference that gave up or has a fault ends the judging early.
 */
#include "PlacementJudge.h"

#include "OutboxPlayer.h"
#include "ShownEnds.h"
#include "TruthChecks.h"
#include "TruthReplay.h"

#include <algorithm>
#include <optional>

namespace ReportReference
{
namespace
{
// At a run's end the program may tell the reports it gives up then or at its next start, or,
// killed, not at all: those are not compared.
std::vector<Telling> Compared(const std::vector<Telling> &tellings, const Read &read)
{
    std::vector<Telling> compared;
    for (const Telling &telling : tellings)
        if (!(telling.kind == Telling::Kind::GivenUp && (read.kind == Read::Kind::RunEnd || read.kind == Read::Kind::RunStart)))
            compared.push_back(telling);
    // Ordered by report, then kind, so two sides that tell the same things in another order within
    // a read still agree.
    std::sort(compared.begin(), compared.end(), [](const Telling &a, const Telling &b) {
        return a.report != b.report ? a.report < b.report : int(a.kind) < int(b.kind);
    });
    return compared;
}

std::string Told(const std::vector<Telling> &tellings)
{
    std::string text;
    for (const Telling &telling : tellings)
        text += (text.empty() ? "" : "; ") + Describe(telling);
    return text.empty() ? "nothing" : text;
}

// Good for one Run, which moves the verdict out. The history and the options are held by reference
// and must outlive it.
class Judging
{
public:
    Judging(const TrueHistory &history, const JudgeOptions &options) : m_history(history), m_options(options), m_truth(history) {}

    Verdict Run();

private:
    void Misreads(int line);
    // Searches messageOfLine backwards. A message that has no line gives the number of lines, an
    // index no line has.
    int LineOfMessage(int message) const
    {
        const std::vector<int> &lines = m_truth.Run().messageOfLine;
        return int(std::find(lines.begin(), lines.end(), message) - lines.begin());
    }
    // Kept once by its text: a misplaced report stays on its line, and the same fault would
    // otherwise come up again after each later read.
    void Fault(const std::string &fault)
    {
        if (std::find(m_verdict.referenceFaults.begin(), m_verdict.referenceFaults.end(), fault) == m_verdict.referenceFaults.end())
            m_verdict.referenceFaults.push_back(fault);
    }

    const TrueHistory &m_history;
    const JudgeOptions &m_options;
    Truth m_truth;
    Verdict m_verdict;
    std::optional<ExpectedEnds> m_ends;
    // By read index, so that a placing can be judged by what was admitted when it was made, not by
    // what is admitted now.
    std::vector<std::vector<Combination>> m_admittedAt;
    // Reports already sorted into a kind or a fault, so that each counts once however many reads
    // its line stays wrong.
    std::vector<int> m_classified;
};

// Explains why the reference's line breaks the truth: looks for reports placed on it that belong
// to another message, and gives each a kind or makes it a fault.
void Judging::Misreads(int line)
{
    const int message = m_truth.Run().messageOfLine.at(std::size_t(line));
    bool any = false;
    for (const Placing &placing : m_ends->Placings()) {
        if (placing.line != line || m_truth.OwnerOf(placing.report) == message)
            continue;
        // Set before the test for reports already classified. Otherwise a line still wrong at a
        // later read would seem to have no misplaced report and become a fault.
        any = true;
        if (std::find(m_classified.begin(), m_classified.end(), placing.report) != m_classified.end())
            continue;
        m_classified.push_back(placing.report);
        const int owner = m_truth.OwnerOf(placing.report);
        const std::vector<int> &letGo = m_ends->LetGoLines();
        // A report may have no owner (below 0), and then no line of its own that could have been
        // let go.
        const bool ownerLetGo = owner >= 0
            && std::find(letGo.begin(), letGo.end(), LineOfMessage(owner)) != letGo.end();
        // The cap is asked first, on either side: the line that took the report, or the true
        // owner's line, which no longer competed for it. Only then is the habit looked at, and a
        // fault is what neither explains.
        if (placing.letGoLine || ownerLetGo)
            ++m_verdict.misreads[MisreadKind::LetGoAtTheCap];
        else if (!m_truth.KeptAt(placing.read, m_admittedAt.at(std::size_t(placing.read))))
            ++m_verdict.misreads[MisreadKind::HabitWiderThanShown];
        else
            Fault("report #" + std::to_string(placing.report) + " placed on " + LineName(line)
                  + " against the truth, though the true unit kept a combination admitted then");
    }
    if (!any)
        Fault("line " + LineName(line) + " breaks the truth with no report misplaced on it");
}

Verdict Judging::Run()
{
    const HistoryReads &reads = m_truth.Reads();
    std::vector<int> shownAt;
    std::vector<std::string> traces(reads.reads.size());
    // Written for all reads beforehand, so the trace still lists those the reference never
    // reaches.
    for (int read = 0; read < int(reads.reads.size()); ++read)
        traces[std::size_t(read)] = "read " + std::to_string(read) + " " + Describe(reads.reads[std::size_t(read)], reads.lines);
    if (m_options.withReference) {
        m_ends.emplace(reads, m_options.reference);
        for (int read = 0; read < int(reads.reads.size()); ++read) {
            if (!m_ends->Next()) {
                // A reference that stops for size or because it broke leaves no entries for the
                // later reads. Either reason also rules out playing the program, which would look
                // those entries up.
                m_verdict.tooLarge = m_ends->TooLarge();
                if (!m_ends->Broken().empty())
                    Fault("the reference broke at read " + std::to_string(read) + ": " + m_ends->Broken());
                break;
            }
            // Must come before Misreads, which looks up the read of a placing, and that may be
            // this one.
            m_admittedAt.push_back(m_ends->Admitted());
            // Noted before the lines are checked, so a restart shown by this read already counts
            // for them.
            if (m_ends->RestartShown())
                shownAt.push_back(read);
            // Asked until the first fault only; an empty answer means the true history is still
            // among those enumerated.
            if (m_verdict.referenceFaults.empty())
                if (const std::string lost = m_truth.Among(read, m_ends->Enumeration()); !lost.empty())
                    Fault(lost);
            m_verdict.referenceShown.push_back(ShownBy(*m_ends));
            const ShownEnds &expected = m_verdict.referenceShown.back();
            traces[std::size_t(read)] += "\n  reference: " + Describe(expected);
            for (int line = 0; line < int(expected.lines.size()); ++line)
                if (!m_truth.BreaksOf(read, line, expected.lines[std::size_t(line)], shownAt).empty())
                    Misreads(line);
        }
        m_verdict.questions = m_ends->Questions();
        m_verdict.transmittedClearedByReference = m_truth.TransmittedShownCleared(m_ends->Lines());
    }
    m_verdict.readsAfterStep = m_truth.Run().readsAfterStep;
    // A history the reference cannot judge is not played.
    const bool play = m_options.program && !m_verdict.tooLarge && m_verdict.referenceFaults.empty()
        && (m_verdict.questions.empty() || m_options.openReadings);
    // Without the reference none of the conditions above can fail but the option itself. The
    // program is then checked against the truth alone, with shownAt empty.
    if (play) {
        OutboxPlayer program(reads);
        std::vector<std::string> seenBreaks;
        // The link tells the sent items nothing when a "tx" answer is cut: they learn it with the
        // next command. After such an answer the program shows what it showed before it, and
        // what the reference tells then is told with the next read.
        std::vector<Telling> carried;
        for (int read = 0; read < int(reads.reads.size()); ++read) {
            // Just the first line of the trace, and a copy, so what is appended to the trace below
            // does not get into it.
            const std::string &where = traces[std::size_t(read)].substr(0, traces[std::size_t(read)].find('\n'));
            program.Play(read);
            const ShownEnds got = program.Shown();
            m_verdict.programShown.push_back(got);
            traces[std::size_t(read)] += "\n  program:   " + Describe(got);
            const Read &played = reads.reads[std::size_t(read)];
            const bool unanswered = played.kind == Read::Kind::TxAnswer && played.answer == Read::TxAnswer::Unknown && read > 0;
            std::optional<ShownEnds> lagging;
            if (m_ends && unanswered) {
                // For an unknown answer at read 5, the lines expected are those the reference had
                // after read 4, with no tellings, since these were due at read 4. What the
                // reference tells at 5 is carried and expected at 6, or later if 6 is unanswered
                // too.
                lagging = m_verdict.referenceShown.at(std::size_t(read) - 1);
                lagging->tellings.clear();
                const std::vector<Telling> &now = m_verdict.referenceShown.at(std::size_t(read)).tellings;
                carried.insert(carried.end(), now.begin(), now.end());
            } else if (m_ends && !carried.empty()) {
                lagging = m_verdict.referenceShown.at(std::size_t(read));
                lagging->tellings.insert(lagging->tellings.begin(), carried.begin(), carried.end());
                carried.clear();
            }
            // Null when the program is judged alone: the line and telling comparisons are then
            // skipped, and each line goes to the truth check.
            const ShownEnds *expected = lagging ? &*lagging : m_ends ? &m_verdict.referenceShown.at(std::size_t(read)) : nullptr;
            for (int line = 0; line < int(got.lines.size()); ++line) {
                const ExpectedLine &shown = got.lines[std::size_t(line)];
                const bool agrees = expected && shown == expected->lines[std::size_t(line)];
                if (expected && !agrees)
                    m_verdict.disagreements.push_back("after " + where + ": " + DescribeLine(line, shown) + " where the reference gives "
                                                      + DescribeLine(line, expected->lines[std::size_t(line)]));
                // Where the program shows what the reference shows, a break is the reference's misread.
                if (agrees)
                    continue;
                // A break is listed where it first appears; seenBreaks compares the text without
                // the read, so a line that stays wrong is not listed again. Disagreements are
                // listed after each read at which they hold.
                for (const std::string &broken : m_truth.BreaksOf(read, line, shown, shownAt))
                    if (std::find(seenBreaks.begin(), seenBreaks.end(), broken) == seenBreaks.end()) {
                        seenBreaks.push_back(broken);
                        m_verdict.truthBreaks.push_back("after " + where + ": " + broken);
                    }
            }
            if (!expected)
                continue;
            const std::vector<Telling> told = Compared(got.tellings, reads.reads[std::size_t(read)]);
            const std::vector<Telling> toTell = Compared(expected->tellings, reads.reads[std::size_t(read)]);
            if (told != toTell)
                m_verdict.disagreements.push_back("after " + where + ": told " + Told(told) + " where the reference tells " + Told(toTell));
        }
        if (!m_verdict.programShown.empty())
            m_verdict.transmittedClearedByProgram = m_truth.TransmittedShownCleared(m_verdict.programShown.back().lines);
    }
    for (const std::string &trace : traces)
        m_verdict.trace += trace + '\n';
    // A member is not moved on return by itself; without this the whole verdict, trace included,
    // would be copied.
    return std::move(m_verdict);
}
}

std::string Describe(MisreadKind kind)
{
    return kind == MisreadKind::HabitWiderThanShown ? "the unit's habit was wider than it had shown" : "the line was let go at the cap";
}

// Empty exactly when Verdict::Failed() is false.
std::string FailuresOf(const Verdict &verdict)
{
    std::string text;
    for (const std::string &line : verdict.disagreements)
        text += "  disagrees: " + line + '\n';
    for (const std::string &line : verdict.truthBreaks)
        text += "  breaks the truth: " + line + '\n';
    for (const std::string &line : verdict.referenceFaults)
        text += "  the reference: " + line + '\n';
    return text;
}

Verdict Judge(const TrueHistory &history, const JudgeOptions &options)
{
    Verdict verdict;
    // Comes before Judging, whose constructor already builds the Truth from the history. A history
    // that cannot be gets a verdict with the reason and nothing else filled in.
    verdict.notTrue = WhyNotTrue(history);
    if (!verdict.notTrue.empty())
        return verdict;
    return Judging(history, options).Run();
}
}
