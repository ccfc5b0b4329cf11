#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "text/TextCodec.h"

// Captions and messages by numeric string id in the current language. English (1033) is
// complete; a text missing in French or Russian comes from the English table.
class Localisation : public QObject
{
    Q_OBJECT

public:
    static constexpr int English = 1033;
    static constexpr int French = 1036;
    static constexpr int Russian = 1049;

    using StringTable = QHash<int, QString>;

    // tables: one table per language id; a language without a table falls back to English.
    explicit Localisation(QHash<int, StringTable> tables, QObject *parent = nullptr);

    // The tables compiled into the program.
    static QHash<int, StringTable> BuiltInTables();

    // Reads a table file: one "id<TAB>text" per line, with \\ \r \n \t escapes in the
    // text; empty lines and lines starting with "#" are skipped, malformed lines too.
    static StringTable ParseTable(const QByteArray &contents);

    QString LoadResString(int id) const;
    int Language() const { return m_language; }
    // Any language other than the supported ones sets English; the name is passed on to
    // the listeners only.
    void SetLanguage(int lcid, const QString &name = QString());
    // The font character set that goes with the current language (204 Cyrillic, 0 Western).
    int CharsetForLanguage() const;
    // The code page of texts written for the transceiver or saved: Cyrillic in Russian.
    CodePage TextCodePage() const { return CodePageOf(m_language); }
    static CodePage CodePageOf(int lcid) { return lcid == Russian ? CodePage::Windows1251 : CodePage::Windows1252; }

    static QString LanguageName(int lcid);
    static QList<int> SupportedLanguages();
    static bool IsSupported(int lcid);

signals:
    void LanguageChanged(int lcid, const QString &name);

private:
    QHash<int, StringTable> m_tables;
    int m_language = English;
};
