#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh data folder for one test, removed afterwards.
class TempDataFolder
{
public:
    QString Path() const { return m_dir.path(); }
    QString File(const QString &name) const { return m_dir.filePath(name); }
    bool IsValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
