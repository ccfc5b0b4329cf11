#pragma once

#include "ILog.h"

class IClock;
class Localisation;

// A log file in the data folder: each line is the time as "yyyy-mm-dd hh:nn:ss", two blanks
// and the text, in the code page of the interface's language like the program's other text
// files, so a Cyrillic text stays whole in Russian. The file is created when missing.
class cLog final : public ILog
{
public:
    cLog(QString dataFolder, const IClock &clock, const Localisation &texts)
        : m_dataFolder(std::move(dataFolder)), m_clock(clock), m_texts(texts)
    {
    }

    void SetLogFile(const QString &fileName) override { m_fileName = fileName; }
    // False without a file name or when the line could not be written.
    bool Log(const QString &text) override;

private:
    QString m_dataFolder;
    const IClock &m_clock;
    const Localisation &m_texts;
    QString m_fileName;
};
