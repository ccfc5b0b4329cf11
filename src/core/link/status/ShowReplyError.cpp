/*
 * Cuts the first error line out of a reply and shows it above the caller's text.
 */
#include "ShowReplyError.h"

#include "desktop/UserPrompt.h"
#include "text/TextHelpers.h"

bool ShowReplyError(IUserPrompt *prompt, const QString &reply, const QString &caption, const QString &text)
{
    using TextHelpers::CrLf;
    const qsizetype found = reply.indexOf(CrLf + QStringLiteral("ERROR"));
    if (found < 0)
        return false;
    const qsizetype start = found + CrLf.size();
    const qsizetype end = reply.indexOf(CrLf, start);
    const QString errorLine = reply.mid(start, end < 0 ? -1 : end - start);
    // Without a prompt nothing is shown, but the result still tells the caller that an error line
    // was found.
    if (prompt)
        prompt->Show(errorLine + CrLf + CrLf + text, caption + QStringLiteral(" Error"), PromptButtons::Ok);
    return true;
}
