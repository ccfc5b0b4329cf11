#include "SentMessageRecall.h"

#include "main_window/MainForm.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{
const char *const FieldNames[] = {"ToFieldText", "CCFieldText", "BccFieldText"};
}

SentMessageRecall::SentMessageRecall(MainForm &mainWindow) : QObject(&mainWindow), m_window(mainWindow) {}

void SentMessageRecall::Recall(const QString &outFileName)
{
    const std::optional<ComposedMessage> kept = m_messages.Take(outFileName);
    if (!kept)
        return;
    const ComposedMessage &message = *kept;

    const auto field = [this](const char *name) { return m_window.findChild<QLineEdit *>(QLatin1String(name)); };
    QPlainTextEdit *editor = m_window.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
    bool empty = editor->toPlainText().isEmpty() && field("SubjectFieldText")->text().isEmpty();
    for (const char *name : FieldNames)
        empty = empty && field(name)->text().isEmpty();
    if (!empty)
        return;
    for (int kind = 0; kind < 3; ++kind)
        field(FieldNames[kind])->setText(message.fields[kind]);
    field("SubjectFieldText")->setText(message.subject);
    editor->setPlainText(message.text);
    m_window.ChangeViewEditor();
}
