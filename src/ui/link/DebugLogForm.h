#pragma once

#include <QDialog>

class DebugLog;
class QPlainTextEdit;

// The debug window: every line of the debug log of the run, the newest last, following the
// log while it is open.
class DebugLogForm final : public QDialog
{
    Q_OBJECT

public:
    explicit DebugLogForm(DebugLog &log, QWidget *owner = nullptr);

private:
    QPlainTextEdit *m_lines;
};
