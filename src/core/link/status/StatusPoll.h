#pragma once

#include <functional>

class CommandQueue;
class CSession;
class LowDiskWatch;
class ReplyFormat;
class SettingsTable;
class TerminalSession;

// The periodic questions to the transceiver: every 10 s the status poll "st -l" and, while
// the transceiver answers, the status burst that refreshes its identity, state, time,
// position and waiting files; while it does not answer, a new attempt to open the serial
// port. Every minute the position poll and the check of the EGC folder's disk.
class StatusPoll
{
public:
    StatusPoll(CommandQueue &queue, const CSession &session, const ReplyFormat &format, SettingsTable &settings,
               LowDiskWatch &diskWatch, TerminalSession &terminal, std::function<void()> reopenSerialPort);

    // Every 10 s.
    void tick();
    // Every 60 s.
    void MinuteTick();
    // The status burst, with the commands this model does not know left out.
    void RequestTransceiverStatus();

private:
    CommandQueue &m_queue;
    const CSession &m_session;
    const ReplyFormat &m_format;
    SettingsTable &m_settings;
    LowDiskWatch &m_diskWatch;
    TerminalSession &m_terminal;
    std::function<void()> m_reopenSerialPort;
};
