#pragma once

#include <QDialog>

#include <memory>

class DistressTestMode;
class ScreenSaver;
class Localisation;

// "Distress Test Mode": the state of the distress buttons test and its Cancel button. It
// follows the test's signals, shown and hidden as the test says, and lives for the run;
// closing it by its frame or Escape hides it and leaves the test running.
class DistressModeForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OnTopTimerMs = 5000;

    DistressModeForm(DistressTestMode &test, const Localisation &texts, QWidget *owner);
    ~DistressModeForm() override;

private:
    void LoadCaptions();
    void ShowState();
    // While a test runs, no screen saver may hide the window.
    void OnTopTimer_Timer();

    DistressTestMode &m_test;
    const Localisation &m_texts;
    std::unique_ptr<ScreenSaver> m_screenSaver;
};
