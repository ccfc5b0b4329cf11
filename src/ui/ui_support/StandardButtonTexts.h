#pragma once

#include <QTranslator>

class Localisation;

// The captions of the standard buttons of message boxes and button boxes (OK, Cancel, Yes,
// No, ...) in the program's language, from its string tables: Qt's own texts are English.
// Installed on the application, it answers for each lookup in the language of the moment.
class StandardButtonTexts final : public QTranslator
{
    Q_OBJECT

public:
    explicit StandardButtonTexts(const Localisation &texts, QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    const Localisation &m_texts;
};
