#pragma once

#include <QObject>
#include <QTranslator>

class Localisation;

// Qt's own texts (the file dialogs' "Look in:" and "File name:", the print dialog) in the
// program's language, from the translations of Qt that the system ships. Installed on the
// application it follows each change of language; where the system has no translation for
// the language, Qt's texts stay English.
class QtOwnTexts final : public QObject
{
    Q_OBJECT

public:
    explicit QtOwnTexts(const Localisation &texts, QObject *parent = nullptr);

    QTranslator &Translator() { return m_translator; }

private:
    void Load(int language);

    QTranslator m_translator;
};
