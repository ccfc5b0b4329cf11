#pragma once

#include <QString>
#include <QStringList>

class IClock;
class Localisation;

// "ErrorLog.txt" in the data folder: failures the user is not shown at once. It is appended
// to for ever and never trimmed. A line is the local date and time with every number
// written without leading zeros ("2024-3-1 9:5:7"), a blank and the text unchanged, in the
// code page of the interface's language.
class cErrorLog
{
public:
    static inline const QString FileName = QStringLiteral("ErrorLog.txt");

    cErrorLog(QString dataFolder, const IClock &clock, const Localisation &texts);

    // Any failure is swallowed and the line is lost: the error log must never fail its caller.
    void AddLine(const QString &text) const;
    // The lines at once, each stamped as AddLine does: one write for a burst of them.
    void AddLines(const QStringList &texts) const;

private:
    QString m_dataFolder;
    const IClock &m_clock;
    const Localisation &m_texts;
};
