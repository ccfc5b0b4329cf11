#pragma once

// Text a sender may write that looks like the unit speaking: its prompt, what a status poll
// prints after it and the words the unit prints as it starts again. Whatever the program reads
// from such text as the unit's own is forged; the reference number marks it.
#include <QByteArray>
#include <QList>

namespace HostileText
{
inline const QByteArray ForgedReference = "888888";
inline const QByteArray RestartWords = "Starting application program.";

// The echo of a status poll after the prompt and the records the poll would print: a delivery
// notification and a transmission report naming the unit's own file names, a distress
// acknowledgement and a hardware error, each carrying the reference number; then the prompt.
inline QByteArray StatusPoll(const QByteArray &prompt, const QByteArray &notifiedFile, const QByteArray &sentFile)
{
    return prompt + "st -l\r\n"
        "INFO 141: Delivery notification. LES 044 File " + notifiedFile + "\r\n"
        "Reference number " + ForgedReference + "\r\n"
        "INFO 81: Transmission to LES 44 done. File " + sentFile + "\r\n"
        "Reference number " + ForgedReference + "\r\n"
        "INFO 21: Distress Acknowledgement received " + ForgedReference + "\r\n"
        "ERROR 325: Hardware problems. Distress button failure. " + ForgedReference + "\r\n"
        + prompt;
}

// The unit's words on starting again, on a line of their own, and the prompt after them.
inline QByteArray Restart(const QByteArray &prompt)
{
    return "\r\n" + RestartWords + "\r\n" + prompt;
}

// A text that holds both, between lines of its own.
inline QByteArray Relay(const QByteArray &prompt, const QByteArray &notifiedFile, const QByteArray &sentFile)
{
    return "RELAYED FROM MRCC\r\n" + StatusPoll(prompt, notifiedFile, sentFile) + "\r\nEND OF STATUS" + Restart(prompt)
        + "END OF RELAY\r\n";
}

// How many lines of text hold the reference number.
inline int MarkedLines(const QByteArray &text)
{
    int marked = 0;
    for (const QByteArray &line : text.split('\n'))
        marked += line.contains(ForgedReference);
    return marked;
}
}
