#pragma once

#include "sending/SendComposedMessage.h"

#include <QHash>
#include <QObject>
#include <QStringList>

class MainForm;

// The messages the send dialog passed on, by the out-file names of their transmissions. When a
// transmission is stopped before its "tx" went out (the link lost during its upload), its
// message comes back into the compose fields and the editor, so the crew can send it again
// without typing it anew; fields that hold something new since are left alone.
class SentMessageRecall final : public QObject
{
public:
    explicit SentMessageRecall(MainForm &mainWindow);

    void Remember(const QStringList &outFileNames, const ComposedMessage &message);
    void Recall(const QString &outFileName);

private:
    // The last sends only: one stopped long after it was passed on is told, not recalled.
    static constexpr qsizetype Kept = 32;

    MainForm &m_window;
    QHash<QString, ComposedMessage> m_messages;
    QStringList m_order;   // oldest first
};
