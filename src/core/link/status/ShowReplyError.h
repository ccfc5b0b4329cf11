#pragma once

#include <QString>

class IUserPrompt;

// Shows the first ERROR line of a reply at once, titled caption and " Error", with text
// below it. False when the reply holds no line starting "ERROR" after a CR LF. A reply that
// ends inside the ERROR line shows the line as far as it came.
bool ShowReplyError(IUserPrompt *prompt, const QString &reply, const QString &caption, const QString &text);
