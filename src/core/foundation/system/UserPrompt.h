#pragma once

#include <QString>

// Core never opens a window. A message that must be seen at once, or a question that needs
// an answer before the work goes on, goes through this interface: the main window shows a
// real box, tests answer from a script.
enum class PromptButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel
};

enum class PromptAnswer
{
    Ok,
    Cancel,
    Yes,
    No
};

class IUserPrompt
{
public:
    virtual ~IUserPrompt() = default;
    virtual PromptAnswer Show(const QString &text, const QString &title, PromptButtons buttons) = 0;
};
