/*
 * Shows the debug log in a read-only box, filled once from the kept text and then extended line by
 * line through the log's signals. The log's Cleared signal empties the box as well.
 */
#include "DebugLogForm.h"

#include "ui_support/CentreOverMainWindow.h"

#include "logs/DebugLog.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

DebugLogForm::DebugLogForm(DebugLog &log, QWidget *owner) : QDialog(owner), m_lines(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("DebugLog"));
    setWindowTitle(QStringLiteral("DebugLog"));
    m_lines->setObjectName(QStringLiteral("DebugText"));
    m_lines->setReadOnly(true);
    // The window holds no more than the log keeps.
    m_lines->setMaximumBlockCount(int(DebugLog::MaxKeptLines));
    m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QString lines = log.Text();
    // Each appended line starts a new paragraph, so a line end left here would show as an empty
    // line before it: "a", "b" and a final line break, then "c", would give four lines instead of
    // three.
    while (lines.endsWith(u'\n') || lines.endsWith(u'\r'))
        lines.chop(1);
    m_lines->setPlainText(lines);
    m_lines->moveCursor(QTextCursor::End);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lines);
    connect(&log, &DebugLog::LineAdded, m_lines, &QPlainTextEdit::appendPlainText);
    connect(&log, &DebugLog::Cleared, m_lines, &QPlainTextEdit::clear);
    const QFontMetrics metrics(m_lines->font());
    resize(metrics.horizontalAdvance(QString(80, u'M')), metrics.lineSpacing() * 25);
    CentreOverMainWindow(*this, owner);
}
