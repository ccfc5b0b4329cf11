#pragma once

#include <QDialog>

class DistressTestMode;
class Localisation;

// "Distress Test Mode": the state of the distress buttons test and its Cancel button. It
// follows the test's signals, shown and hidden as the test says, and lives for the run;
// closing it by its frame or Escape hides it and leaves the test running.
class DistressModeForm : public QDialog
{
    Q_OBJECT

public:
    DistressModeForm(DistressTestMode &test, const Localisation &texts, QWidget *owner);

private:
    void LoadCaptions();
    void ShowState();

    DistressTestMode &m_test;
    const Localisation &m_texts;
};
