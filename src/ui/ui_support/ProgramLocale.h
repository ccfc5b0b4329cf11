#pragma once

#include <QLocale>
#include <QObject>

class Localisation;

// The program's locale is that of its language, whatever the system's: the dates and sizes
// the windows write, Qt's own among them, and the kinds of file the system's type database
// names follow it. The locale in force before comes back at the end.
class ProgramLocale final : public QObject
{
    Q_OBJECT

public:
    explicit ProgramLocale(const Localisation &texts, QObject *parent = nullptr);
    ~ProgramLocale() override;

    // The locale of a language id: English as the United States write it, French as France,
    // Russian as Russia.
    static QLocale Of(int language);

private:
    QLocale m_before;
};
