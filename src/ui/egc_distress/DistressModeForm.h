#pragma once

#include <QDialog>

#include <memory>

class DistressTestMode;
class ScreenSaver;
class Localisation;

// "Distress Test Mode": the state of the distress buttons test and its Cancel button. It
// follows the test's signals, shown and hidden as the test says, and lives for the run.
// Escape or its frame's close box cancel a running test; the window is not put away while
// the unit may be in test mode.
class DistressModeForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OnTopTimerMs = 5000;

    DistressModeForm(DistressTestMode &test, const Localisation &texts, QWidget *owner);
    ~DistressModeForm() override;

    void reject() override;

private:
    void LoadCaptions();
    void ShowState();
    // While a test runs, no screen saver may hide the window.
    void OnTopTimer_Timer();

    DistressTestMode &m_test;
    const Localisation &m_texts;
    std::unique_ptr<ScreenSaver> m_screenSaver;
};
