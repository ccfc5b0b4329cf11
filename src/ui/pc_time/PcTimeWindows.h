#pragma once

#include <QObject>
#include <QPointer>

class Localisation;
class MainMenus;
class PcTimeFromTransceiver;
class QWidget;
class SetLocalTimeForm;
class SetTimeForm;

// The two windows of the PC's clock: the first-use question, shown while the crew has not
// decided, and the PC-time window of the Setup menu. One instance of each at a time.
class PcTimeWindows final : public QObject
{
    Q_OBJECT

public:
    // owner: the main window, over which the windows open.
    PcTimeWindows(PcTimeFromTransceiver &pcTime, const Localisation &texts, QWidget *owner);

    // Gives the menu item of the PC-time window its command.
    void SetMenuHandlers(MainMenus &menus);

    void SetPcTimeMenu_Click();

    // Null while closed.
    SetTimeForm *QuestionWindow() const;
    SetLocalTimeForm *PcTimeWindow() const;

private:
    void AskQuestion();

    PcTimeFromTransceiver &m_pcTime;
    const Localisation &m_texts;
    QWidget *m_owner;
    QPointer<SetTimeForm> m_question;
    QPointer<SetLocalTimeForm> m_pcTimeWindow;
};
