#pragma once

#include <QString>

#include <functional>

// Core never opens a window. A message that must be seen at once, or a question that needs
// an answer before the work goes on, goes through this interface: the main window shows a
// real box, tests answer from a script. Showing never waits: the link and the program's
// timers go on while a box is open, and the work that needs the answer goes on when it comes.
enum class PromptButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    YesYesToAllNoToAll   // a question asked for each item of a run, answerable for all the rest
};

enum class PromptAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    YesToAll,
    NoToAll
};

class IUserPrompt
{
public:
    using Answered = std::function<void(PromptAnswer)>;

    virtual ~IUserPrompt() = default;
    // Shows text and returns at once; answered, when set, is told the button chosen.
    virtual void Show(const QString &text, const QString &title, PromptButtons buttons, Answered answered = {}) = 0;
};
