#pragma once

#include "desktop/UserPrompt.h"

#include <QList>
#include <QString>
#include <deque>

// Stands in for the message boxes: records what would have been shown and answers at once
// from a script (Ok, or Yes for questions, when the script is empty).
class RecordingPrompt final : public IUserPrompt
{
public:
    struct Shown
    {
        QString text;
        QString title;
        PromptButtons buttons;
    };

    void Show(const QString &text, const QString &title, PromptButtons buttons, Answered answered = {}) override
    {
        shown.append({text, title, buttons});
        PromptAnswer answer = buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel ? PromptAnswer::Ok
                                                                                               : PromptAnswer::Yes;
        if (hold) {
            held.push_back(std::move(answered));
            return;
        }
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (answered)
            answered(answer);
    }

    QList<Shown> shown;
    std::deque<PromptAnswer> answers;
    // Held answers wait until a test gives them, as a box on the screen waits for the crew.
    bool hold = false;
    std::deque<Answered> held;
};
