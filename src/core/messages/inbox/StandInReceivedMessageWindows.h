#pragma once

#include "IReceivedMessageWindows.h"

class cErrorQueue;

// The windows as long as the program has no inbox list, alarm window or electronic forms:
// the list counts as not shown, and an urgent or distress message is announced through the
// user message queue, so it is never received in silence.
class StandInReceivedMessageWindows : public IReceivedMessageWindows
{
public:
    explicit StandInReceivedMessageWindows(cErrorQueue &messages) : m_messages(messages) {}

    bool InboxListShown() const override { return false; }
    void AddInboxRow(const InboxEntry &) override {}
    void RaisePriorityAlarm(int priority, const QString &caption) override;
    void ShowNewMessageIcon() override {}
    void UpdateElectronicFormsMenu() override {}

private:
    cErrorQueue &m_messages;
};
