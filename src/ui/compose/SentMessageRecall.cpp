#include "SentMessageRecall.h"

#include "ComposeFields.h"

#include "main_window/MainForm.h"

SentMessageRecall::SentMessageRecall(ComposeFields &fields, MainForm &mainWindow)
    : QObject(&mainWindow), m_fields(fields), m_window(mainWindow)
{
}

void SentMessageRecall::Recall(const QString &outFileName)
{
    GiveBack(m_messages.Take(outFileName));
}

void SentMessageRecall::RecallRefused(const QString &modemFileName)
{
    GiveBack(m_messages.TakeByModemFileName(modemFileName));
}

void SentMessageRecall::GiveBack(const std::optional<ComposedMessage> &kept)
{
    if (!kept || !m_fields.IsEmpty())
        return;
    m_fields.Fill(*kept);
    m_window.ChangeViewEditor();
}
