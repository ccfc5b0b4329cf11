#include "ShutDown.h"

#include "AppRoot.h"
#include "ShutDownParticipant.h"

#include "files/CrashMarker.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"

namespace
{
enum TextId
{
    NoDisplaySafety = 2682,
    NoDisplayMessages = 2683,
    NoDisplayRelays = 2684,
    ExitQuestion = 2685,
    DoYouWantToExit = 2686,
    ExitCaption = 2687,
    UnsentMessages = 2688,
    StillExit = 2689,
    ClosingText = 2737
};

const QString LineBreak = QStringLiteral("\r\n");
}

ShutDown::ShutDown(AppRoot &root) : m_root(root) {}

const ShutDownParticipant *ShutDown::BusyParticipant() const
{
    for (const ShutDownParticipant &participant : m_root.ShutDownParticipants())
        if (participant.busy && participant.busy())
            return &participant;
    return nullptr;
}

bool ShutDown::Closing() const
{
    return m_root.State().Closing;
}

void ShutDown::ForceExit()
{
    m_root.State().ForceExit = true;
}

void ShutDown::CloseLink()
{
    m_root.Engine().CloseLink();
}

void ShutDown::Confirm(std::function<void(bool)> confirmed)
{
    IUserPrompt *prompt = m_root.Prompt();
    if (!prompt) {
        confirmed(true);
        return;
    }
    const Localisation &texts = m_root.Texts();
    const bool solas = m_root.Engine().Session().IsSolasDistressTerminal();
    const QString question = solas
        ? texts.LoadResString(NoDisplaySafety) + LineBreak + texts.LoadResString(NoDisplayMessages) + LineBreak
            + texts.LoadResString(NoDisplayRelays) + LineBreak + texts.LoadResString(ExitQuestion)
        : texts.LoadResString(DoYouWantToExit);
    const QString caption = texts.LoadResString(solas ? ExitQuestion : ExitCaption);
    prompt->Show(question, caption, PromptButtons::YesNo, [this, prompt, confirmed](PromptAnswer answer) {
        if (answer == PromptAnswer::No) {
            confirmed(false);
            return;
        }
        int unsent = 0;
        for (const ShutDownParticipant &participant : m_root.ShutDownParticipants())
            if (participant.countUnsent)
                unsent += participant.countUnsent();
        if (unsent <= 0) {
            confirmed(true);
            return;
        }
        const Localisation &texts = m_root.Texts();
        const QString warning = FormatMsg(texts.LoadResString(UnsentMessages), {QString::number(unsent)}) + LineBreak + LineBreak
            + texts.LoadResString(StillExit);
        prompt->Show(warning, texts.LoadResString(ExitCaption), PromptButtons::YesNo, [this, confirmed](PromptAnswer answer) {
            if (answer == PromptAnswer::No) {
                confirmed(false);
                return;
            }
            for (const ShutDownParticipant &participant : m_root.ShutDownParticipants())
                if (participant.markUnsentPcCleared)
                    participant.markUnsentPcCleared();
            confirmed(true);
        });
    });
}

void ShutDown::QueryUnload(Decided decided)
{
    RunState &state = m_root.State();
    if (state.Closing) {
        decided(Decision::Close);
        return;
    }
    if (state.ForceExit) {
        decided(Proceed());
        return;
    }
    // The questions are open: a second request to close waits for their answers.
    if (m_asking) {
        decided(Decision::Stay);
        return;
    }
    m_asking = true;
    Confirm([this, decided](bool confirmed) {
        m_asking = false;
        decided(confirmed ? Proceed() : Decision::Stay);
    });
}

ShutDown::Decision ShutDown::Proceed()
{
    m_root.State().Closing = true;
    // Only the commands of a running fetch go out from now on; the link closes once none runs.
    m_root.Engine().Queue().SetClosing(true);
    if (BusyParticipant())
        return Decision::Wait;
    CloseLink();
    return Decision::Close;
}

bool ShutDown::CloseDownTick()
{
    if (!m_root.State().Closing || BusyParticipant())
        return false;
    CloseLink();
    return true;
}

QString ShutDown::WaitText() const
{
    const Localisation &texts = m_root.Texts();
    QString text = texts.LoadResString(ClosingText);
    if (const ShutDownParticipant *busy = BusyParticipant())
        text += texts.LoadResString(busy->busyTextId);
    return text;
}

void ShutDown::CancelCloseDown()
{
    m_root.State().Closing = false;
    m_root.Engine().Queue().SetClosing(false);
}

void ShutDown::Unload()
{
    // Reports the sent items still could not tell apart are given up, and said so.
    m_root.SentItems().EndRun();
    // A device wired to the in-harbour output must not go on seeing a pressed button.
    m_root.InHarbour().ReleaseAtClose();
    // This run's uses reach the file once, at its end.
    m_root.HotList().Close();
    // A run whose settings were not saved did not end cleanly, and the next start says so.
    if (m_root.Settings().WriteIniFile())
        CrashMarker::End(m_root.Configuration().DataPath());
    m_root.Instance().Release();
}
