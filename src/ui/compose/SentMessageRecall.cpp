#include "SentMessageRecall.h"

#include "main_window/MainForm.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{
const char *const FieldNames[] = {"ToFieldText", "CCFieldText", "BccFieldText"};
}

SentMessageRecall::SentMessageRecall(MainForm &mainWindow) : QObject(&mainWindow), m_window(mainWindow) {}

void SentMessageRecall::Remember(const QStringList &outFileNames, const ComposedMessage &message)
{
    for (const QString &name : outFileNames) {
        m_messages.insert(name, message);
        m_order.removeOne(name);
        m_order.append(name);
    }
    while (m_order.size() > Kept)
        m_messages.remove(m_order.takeFirst());
}

void SentMessageRecall::Recall(const QString &outFileName)
{
    const auto found = m_messages.constFind(outFileName);
    if (found == m_messages.constEnd())
        return;
    const ComposedMessage message = *found;
    m_messages.erase(found);
    m_order.removeOne(outFileName);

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
