#pragma once

#include "system/UserPrompt.h"

#include <QList>
#include <QString>
#include <deque>

// Stands in for the message boxes: records what would have been shown and answers from a
// script (Ok, or Yes for questions, when the script is empty).
class RecordingPrompt final : public IUserPrompt
{
public:
    struct Shown
    {
        QString text;
        QString title;
        PromptButtons buttons;
    };

    PromptAnswer Show(const QString &text, const QString &title, PromptButtons buttons) override
    {
        shown.append({text, title, buttons});
        if (!answers.empty()) {
            const PromptAnswer next = answers.front();
            answers.pop_front();
            return next;
        }
        return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok
                                                                                  : PromptAnswer::Yes;
    }

    QList<Shown> shown;
    std::deque<PromptAnswer> answers;
};
