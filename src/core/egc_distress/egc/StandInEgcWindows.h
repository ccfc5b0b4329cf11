#pragma once

#include "IEgcWindows.h"

class cErrorQueue;

// The windows as long as the program has no EGC list or alarm window: the list counts as not
// shown, and an urgent or distress broadcast is announced through the user message queue, so
// it is never received in silence.
class StandInEgcWindows : public IEgcWindows
{
public:
    static inline const QString AlarmText = QStringLiteral("EGC Distress/Urgent Message received!");

    explicit StandInEgcWindows(cErrorQueue &messages) : m_messages(messages) {}

    bool EgcListShown() const override { return false; }
    void AddEgcRow(const EgcEntry &) override {}
    void ReloadEgcList() override {}
    void RaiseEgcAlarm() override;
    void UpdateElectronicFormsMenu() override {}

private:
    cErrorQueue &m_messages;
};
