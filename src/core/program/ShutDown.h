#pragma once

#include <QString>

#include <functional>

class AppRoot;
struct ShutDownParticipant;

// Closing the program: the questions, waiting for a running fetch, and the last steps that
// save the settings and mark the run as ended cleanly.
class ShutDown
{
public:
    enum class Decision
    {
        Close,       // close now
        Wait,        // a fetch runs: keep the window, tick until it is done
        Stay         // the user did not confirm
    };

    explicit ShutDown(AppRoot &root);

    using Decided = std::function<void(Decision)>;

    // Asks for confirmation and about unsent messages, and tells decided what closing does
    // once the user has answered; the link is closed when the window may close at once.
    void QueryUnload(Decided decided);

    // The user has confirmed closing (or it needs no confirmation).
    bool Closing() const;
    // The next closing asks nothing (after a refused disclaimer or a language change).
    void ForceExit();

    // One tick of the wait for a running fetch. True when the window may close now (the link
    // has then been closed); WaitText() tells what the wait window shows meanwhile.
    bool CloseDownTick();
    QString WaitText() const;
    // The operator called off the close-down while it waited: the program stays open and
    // the command queue takes every command again.
    void CancelCloseDown();

    // The last steps: the settings file saved, then, only when it was, the clean-exit marker;
    // the data folder freed.
    void Unload();

private:
    // The first participant whose work must finish before the link closes; null when none.
    const ShutDownParticipant *BusyParticipant() const;
    // The questions of closing; confirmed is told whether the user wants to close.
    void Confirm(std::function<void(bool)> confirmed);
    // Closing confirmed: close now, or wait for the work that must finish first.
    Decision Proceed();
    void CloseLink();

    AppRoot &m_root;
    bool m_asking = false;
};
