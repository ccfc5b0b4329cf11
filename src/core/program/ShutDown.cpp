#include "ShutDown.h"

#include "AppRoot.h"
#include "files/CrashMarker.h"
#include "text/FormatMsg.h"
#include "system/UserPrompt.h"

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
    Closing = 2737,
    DownloadingEgcs = 2738,
    DownloadingMessages = 2739
};

const QString LineBreak = QStringLiteral("\r\n");
}

ShutDown::ShutDown(AppRoot &root) : m_root(root) {}

bool ShutDown::IsTransferIdle() const
{
    return !m_root.Services().ProcessingMsgs() && !m_root.Services().ProcessingEgcs();
}

bool ShutDown::Confirmed()
{
    IUserPrompt *prompt = m_root.Prompt();
    if (!prompt)
        return true;
    const Localisation &texts = m_root.Texts();
    const int solas = m_root.Services().SolasType();
    const QString question = solas == 2 || solas == 3
        ? texts.LoadResString(NoDisplaySafety) + LineBreak + texts.LoadResString(NoDisplayMessages) + LineBreak
            + texts.LoadResString(NoDisplayRelays) + LineBreak + texts.LoadResString(ExitQuestion)
        : texts.LoadResString(DoYouWantToExit);
    const QString caption = texts.LoadResString(solas == 2 || solas == 3 ? ExitQuestion : ExitCaption);
    if (prompt->Show(question, caption, PromptButtons::YesNo) == PromptAnswer::No)
        return false;

    const int unsent = m_root.Services().CountUnsentMessages();
    if (unsent <= 0)
        return true;
    const QString warning = FormatMsg(texts.LoadResString(UnsentMessages), {QString::number(unsent)}) + LineBreak + LineBreak
        + texts.LoadResString(StillExit);
    if (prompt->Show(warning, texts.LoadResString(ExitCaption), PromptButtons::YesNo) == PromptAnswer::No)
        return false;
    m_root.Services().MarkUnsentMessagesPcCleared();
    return true;
}

ShutDown::Decision ShutDown::QueryUnload()
{
    RunState &state = m_root.State();
    if (state.Closing)
        return Decision::Close;
    if (!state.ForceExit && !Confirmed())
        return Decision::Stay;
    state.Closing = true;
    if (!IsTransferIdle())
        return Decision::Wait;
    m_root.Services().CloseLink();
    return Decision::Close;
}

bool ShutDown::CloseDownTick()
{
    if (!m_root.State().Closing || !IsTransferIdle())
        return false;
    m_root.Services().CloseLink();
    return true;
}

QString ShutDown::WaitText() const
{
    const Localisation &texts = m_root.Texts();
    QString text = texts.LoadResString(Closing);
    if (m_root.Services().ProcessingEgcs())
        text += texts.LoadResString(DownloadingEgcs);
    else if (m_root.Services().ProcessingMsgs())
        text += texts.LoadResString(DownloadingMessages);
    return text;
}

void ShutDown::Unload()
{
    m_root.Settings().WriteIniFile();
    CrashMarker::End(m_root.Configuration().DataPath());
    m_root.Instance().Release();
}
