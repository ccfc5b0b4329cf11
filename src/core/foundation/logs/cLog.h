#pragma once

#include "ILog.h"

class IClock;

// A log file in the data folder: each line is the time as "yyyy-mm-dd hh:nn:ss", two blanks
// and the text. The file is created when missing.
class cLog final : public ILog
{
public:
    cLog(QString dataFolder, const IClock &clock) : m_dataFolder(std::move(dataFolder)), m_clock(clock) {}

    void SetLogFile(const QString &fileName) override { m_fileName = fileName; }
    // False without a file name or when the line could not be written.
    bool Log(const QString &text) override;

private:
    QString m_dataFolder;
    const IClock &m_clock;
    QString m_fileName;
};
