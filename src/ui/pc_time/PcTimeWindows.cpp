/*
 * Opens the two clock windows and follows them through guarded pointers. QuestionDue brings up the
 * question unless one is visible, and ChoiceStored closes it, so a choice made in the PC-time
 * window answers the question too. The menu item goes through RaiseWindow, handing it a function
 * that makes the PC-time window.
 */
#include "PcTimeWindows.h"

#include "SetLocalTimeForm.h"
#include "SetTimeForm.h"

#include "main_menus/MainMenus.h"
#include "ui_support/RaiseWindow.h"

#include "pctime/PcTimeFromTransceiver.h"

PcTimeWindows::PcTimeWindows(PcTimeFromTransceiver &pcTime, const Localisation &texts, QWidget *owner)
    : QObject(owner), m_pcTime(pcTime), m_texts(texts), m_owner(owner)
{
    connect(&pcTime, &PcTimeFromTransceiver::QuestionDue, this, &PcTimeWindows::AskQuestion);
    connect(&pcTime, &PcTimeFromTransceiver::ChoiceStored, this, [this] {
        // The pointer turns null once the window is deleted, so a question already gone is passed
        // over.
        if (m_question)
            m_question->close();
    });
}

void PcTimeWindows::SetMenuHandlers(MainMenus &menus)
{
    menus.SetHandler(QStringLiteral("SetPcTimeMenu"), [this] { SetPcTimeMenu_Click(); });
}

// Asked again while it is not answered; a question already standing is left where it is.
void PcTimeWindows::AskQuestion()
{
    if (m_question && m_question->isVisible())
        return;
    m_question = new SetTimeForm(m_pcTime, m_texts, m_owner);
    // Deletion on closing is what makes QuestionWindow return null afterwards.
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    m_question->show();
}

void PcTimeWindows::SetPcTimeMenu_Click()
{
    RaiseWindow(m_pcTimeWindow, [this] { return new SetLocalTimeForm(m_pcTime, m_texts, m_owner); });
}

SetTimeForm *PcTimeWindows::QuestionWindow() const
{
    return m_question;
}

SetLocalTimeForm *PcTimeWindows::PcTimeWindow() const
{
    return m_pcTimeWindow;
}
