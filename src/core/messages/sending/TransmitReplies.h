#pragma once

#include <QObject>
#include <QString>

class cOutBox;
class Localisation;
class ReplyFormat;
class cErrorQueue;

// The transceiver's answer to a transmit command "tx", whose echo names the file. A refusal
// gives an "ERROR <number>: <text>" line: the sent-items line of the message, which has not
// been taken, becomes "Failed" and the user is told why. A "tx" is noted on disk as it goes to
// the transceiver, and marked answered when its whole reply (up to the prompt) shows no error:
// the line then waits for the unit's reports (INFO 82, 81, 80) also when the program is ended
// before they come, even before the reply was read. A line whose "tx" went out must never read
// "PC Cleared": it may have been sent. One whose reply was never seen may also never have been
// taken, so it takes a report only while no answered one waits.
class TransmitReplies : public QObject
{
    Q_OBJECT

public:
    // format: tells a whole reply from one cut short by the time-out.
    TransmitReplies(cOutBox &outbox, const ReplyFormat &format, const Localisation &texts, cErrorQueue &messages,
                    QObject *parent = nullptr);

    // The command line about to go to the transceiver: a "tx" is noted before it leaves.
    void NoteTransmitGoing(const QString &command);
    // The file a "tx" command line names; empty for any other line.
    static QString TransmittedFile(const QString &command);
    // "ERROR 250:" (the unit only receives EGCs) or any other error, letter case ignored.
    void HandleTransmitReply(const QString &reply);
    // Ref.No. "TX-Error"; the error number and text are told, with a hint at the message size
    // and the DNID for error 121; the editor is shown again.
    void HandleTxError(const QString &reply);
    // Ref.No. "EGC only": a receive-only unit cannot transmit.
    void HandleTxEgcOnly(const QString &reply);

signals:
    // The transceiver refused the "tx" of the file it knows as modemFileName: the message can
    // be given back to the crew.
    void TransmitRefused(const QString &modemFileName);
    // The user is to see the message in the editor again.
    void EditorViewWanted();

private:
    void NoteAccepted(const QString &reply);
    // The file name the echo gives after "tx"; empty when the echo names none.
    static QString EchoedFile(const QString &reply);

    cOutBox &m_outbox;
    const ReplyFormat &m_format;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
};
