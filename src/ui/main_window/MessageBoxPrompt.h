#pragma once

#include "system/UserPrompt.h"

class QWidget;

// Shows core's immediate messages and questions as modal message boxes.
class MessageBoxPrompt final : public IUserPrompt
{
public:
    explicit MessageBoxPrompt(QWidget *owner = nullptr) : m_owner(owner) {}
    void SetOwner(QWidget *owner) { m_owner = owner; }
    PromptAnswer Show(const QString &text, const QString &title, PromptButtons buttons) override;

private:
    QWidget *m_owner;
};
