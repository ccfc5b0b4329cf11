/*
 * Puts a stopped or refused message back into the compose fields; both lookups end in GiveBack,
 * which decides whether the fields may be overwritten.
 */
#include "SentMessageRecall.h"

#include "ComposeFields.h"

#include "addressbook/RecipientFieldText.h"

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
    if (!kept)
        return;
    ComposedMessage given = *kept;
    if (!m_fields.IsEmpty()) {
        // Filled fields give way only if they still hold the last return and the subject and text
        // agree.
        const bool sameMessage = m_givenBack && m_fields.Holds(*m_givenBack) && m_givenBack->subject == kept->subject
            && m_givenBack->text == kept->text;
        if (!sameMessage)
            return;
        // With A given back and B stopped next, the field receives both.
        for (int kind = 0; kind < 3; ++kind)
            given.fields[kind] = RecipientFieldText(RecipientNames(m_givenBack->fields[kind]) + RecipientNames(kept->fields[kind]));
    }
    m_fields.Fill(given);
    // Keeps the joined recipients, so a third group is compared with what the fields now hold.
    m_givenBack = given;
    m_window.ChangeViewEditor();
}
