#pragma once

#include "PuProgram.h"
#include "PuProgramSetUp.h"

#include <QObject>
#include <QString>

class CSession;
class DnidLists;
class ICommandSender;
class IUserPrompt;
class Localisation;
class ReplyFormat;
class WaitWindows;
class cErrorQueue;

// The transceiver's four position-report programs: asking for their listing, reading it, and
// the inspect, start, stop and delete commands of the reporting window. Programs are counted
// from 0 as on the transceiver's command line; the window shows them as 1 to 4. The window
// follows the signals and reads Programs(); it never reads a reply itself.
class PuReporting : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        cErrorQueue &messages;
        IUserPrompt *prompt;
        const Localisation &texts;
    };

    PuReporting(Services services, const CSession &session, ICommandSender &commands, const ReplyFormat &format,
                WaitWindows &waits, DnidLists &dnids, QObject *parent = nullptr);

    const PuPrograms &Programs() const { return m_programs; }
    // The reporting window closed: what it showed is forgotten.
    void CloseWindow()
    {
        m_programs = {};
        m_listed = false;
    }

    // Connected: asks for the listing, which opens the window when it comes. Otherwise the
    // window opens at once with nothing but its Status buttons.
    void RefreshPuPrograms();

    // The reply to "pg -d".
    void HandlePuPrograms(const QString &reply);
    // The reply to "pg -d 0" to "pg -d 3".
    void HandlePuProgramStatus(const QString &reply);

    void Status(int index);
    void Start(int index);
    void Stop(int index);
    // Asks for confirmation first.
    void Delete(int index);

    // Sets up the program whose New button was pressed: the DNID listing opens the set-up.
    void New(int index);
    // The program that New chose, -1 before any.
    int ProgramToSetUp() const { return m_programToSetUp; }

    enum class SetUpOutcome
    {
        Sent,           // the lines went out, or no ocean was chosen; the listing is asked again
        NotConnected,   // nothing was sent and the operator is told; the window stays
        NoProgram       // no New chose a program: nothing was sent and the operator is told
    };
    // The set-up window's OK; the entry shows its corrected time fields afterwards.
    SetUpOutcome SetUp(PuProgramSetUp::Entry &entry);

signals:
    void ShowWindow();
    // The programs changed without a window to open for them: an open one shows them again.
    void ProgramsChanged();
    void ShowProgramStatus(const QString &caption, const QString &report);

private:
    bool ReportError(const QString &reply);
    // Only the Status buttons stay: Start, Stop, Delete and New need to know the program.
    void HideProgramActions();
    void Refuse(const char *text);

    Services m_services;
    const CSession &m_session;
    ICommandSender &m_commands;
    const ReplyFormat &m_format;
    WaitWindows &m_waits;
    DnidLists &m_dnids;
    PuPrograms m_programs;
    bool m_listingRequested = false;
    bool m_listed = false;   // the open window shows a listing's programs
    int m_programToSetUp = -1;
};
