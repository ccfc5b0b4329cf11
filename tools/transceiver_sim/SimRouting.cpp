/*
 * Answers "ro" by listing the stream masks or setting one, and collects the line that follows a
 * listing as a file number. Streams, masks and descriptions are parallel arrays, so a position
 * found in one is used in the others. The waiting flag carries the open question from one call of
 * Answer to the next.
 */
#include "SimRouting.h"

#include "SimText.h"

namespace
{
// The description column is wide enough that the value's colon stands 36 characters after
// the start of the line.
constexpr int DescriptionWidth = 31;
}

std::optional<SimReply> SimRouting::Answer(const QByteArray &command, const QList<QByteArray> &words)
{
    if (m_waitingForFileNumber) {
        // The flag is cleared before the line is checked, so an invalid number also ends the
        // question. The line is recorded either way.
        m_waitingForFileNumber = false;
        m_fileNumbers.append(command);
        bool numeric = false;
        command.toInt(&numeric);
        return numeric ? SimReply{} : SimReply{{"Invalid file number"}, {}, {}, -1};
    }
    if (words.value(0) != "ro")
        return std::nullopt;
    if (words.size() == 1) {
        m_waitingForFileNumber = true;
        SimReply reply{Listing(), {}, {}, -1};
        reply.prompt = FileNumberPrompt;
        return reply;
    }
    bool streamOk = false;
    bool maskOk = false;
    const int stream = words.value(1).toInt(&streamOk);
    const int mask = words.value(2).toInt(&maskOk);
    // Options this simulation does not model do their work silently.
    if (words.size() != 3 || !streamOk || !maskOk)
        return std::nullopt;
    const auto at = std::find(Streams.begin(), Streams.end(), stream);
    if (at == Streams.end() || mask < 0 || mask > 7)
        return SimReply{SimText::Refused(), {}, {}, -1};
    // The mask is a sum of the route bits, hence the range 0 to 7: 5 sends a stream to disk and to
    // the remote printer.
    masks[at - Streams.begin()] = mask;
    return SimReply{};
}

QList<QByteArray> SimRouting::Listing() const
{
    QList<QByteArray> lines{heading, "Stream Description                    Route"};
    // "10 : " takes five characters and the description exactly 31, cut if longer, which puts the
    // colon after 36.
    for (std::size_t i = 0; i < Streams.size(); ++i)
        lines.append(QByteArray::number(Streams[i]) + " : " + descriptions[i].leftJustified(DescriptionWidth, ' ', true) + ": "
                     + QByteArray::number(masks[i]));
    return lines;
}

std::optional<int> SimRouting::Mask(int stream) const
{
    const auto at = std::find(Streams.begin(), Streams.end(), stream);
    if (at == Streams.end())
        return std::nullopt;
    return masks[at - Streams.begin()];
}
