#pragma once

#include "engine/CommandQueue.h"

#include <QStringList>
#include <algorithm>

// A fetch's commands as a transceiver that answers each in turn sees them: every waiting line
// is taken in order, a type command of prefix ("IN." or "EGC.") answered with the text
// content gives for its file, a delete with its empty reply, anything else left unanswered.
struct FetchAnswers
{
    QStringList sent;           // the lines in the order they went out
    qsizetype mostTyped = 0;    // the most type commands that waited at once

    // Type commands, in the order sent.
    QStringList Typed() const { return sent.filter(QStringLiteral("ty ")); }
    // Whether each file's delete went out after its type command, and only then.
    bool EachDeletedAfterTyped() const
    {
        for (qsizetype i = 0; i < sent.size(); ++i) {
            if (!sent[i].startsWith(QStringLiteral("delete ")))
                continue;
            const QString file = sent[i].mid(7);
            const auto typed = std::find_if(sent.cbegin(), sent.cbegin() + i,
                                            [&](const QString &line) { return line.startsWith(QStringLiteral("ty ") + file + u' '); });
            if (typed == sent.cbegin() + i)
                return false;
        }
        return true;
    }

    template <typename Rig, typename Content>
    static FetchAnswers Play(Rig &rig, CommandQueue &queue, const QString &prefix, Content content)
    {
        FetchAnswers answers;
        answers.mostTyped = queue.Text().count(QStringLiteral("ty ") + prefix);
        for (QString line = queue.TakeLine(); !line.isEmpty(); line = queue.TakeLine()) {
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            answers.sent.append(line);
            const QString file = line.section(u' ', 1, 1);
            if (line.startsWith(QStringLiteral("ty ") + prefix))
                rig.Type(file, content(file));
            else if (line.startsWith(QStringLiteral("delete ") + prefix))
                rig.Deleted(file);
            answers.mostTyped = std::max(answers.mostTyped, queue.Text().count(QStringLiteral("ty ") + prefix));
        }
        return answers;
    }
};
