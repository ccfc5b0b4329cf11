#pragma once

#include "LowDiskWatch.h"

#include <functional>

class AppRoot;
class CommandQueue;
class CSession;
class ReplyFormat;

// The periodic questions to the transceiver: every 10 s the status poll "st -l" and, while
// the transceiver answers, the status burst that refreshes its identity, state, time,
// position and waiting files; while it does not answer, a new attempt to open the serial
// port. Every minute the position poll and the check of the EGC folder's disk.
class StatusPoll
{
public:
    StatusPoll(AppRoot &root, CommandQueue &queue, const CSession &session, const ReplyFormat &format,
               std::function<void()> reopenSerialPort);


    // Every 10 s.
    void tick();
    // Every 60 s.
    void MinuteTick();
    // The status burst, with the commands this model does not know left out.
    void RequestTransceiverStatus();

private:
    AppRoot &m_root;
    CommandQueue &m_queue;
    const CSession &m_session;
    const ReplyFormat &m_format;
    std::function<void()> m_reopenSerialPort;
    LowDiskWatch m_diskWatch;
};
