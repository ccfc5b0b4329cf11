/*
 * Reads string tables from lines of number, tab and text, and looks texts up in the current
 * language, then in English. The language is consulted at each lookup, so a text fetched earlier
 * stays in the old one until its holder asks again on LanguageChanged.
 */
#include "Localisation.h"

#include <QList>

Localisation::Localisation(QHash<int, StringTable> tables, QObject *parent)
    : QObject(parent), m_tables(std::move(tables))
{
}

Localisation::StringTable Localisation::ParseTable(const QByteArray &contents)
{
    StringTable table;
    const QList<QByteArray> lines = contents.split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Only the first tab separates; later ones belong to the text. A line with no tab, or
        // nothing before it, is skipped.
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (!ok)
            continue;
        const QString raw = QString::fromUtf8(line.mid(tab + 1));
        QString text;
        text.reserve(raw.size());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != u'\\' || i + 1 == raw.size()) {
                text.append(raw[i]);
                continue;
            }
            // Stepping past the escaped character keeps it from being read again: two backslashes
            // and an n give a backslash and an n, not a line break.
            const QChar next = raw[++i];
            switch (next.unicode()) {
            case u'r': text.append(u'\r'); break;
            case u'n': text.append(u'\n'); break;
            case u't': text.append(u'\t'); break;
            case u'\\': text.append(u'\\'); break;
            default: text.append(u'\\').append(next); break;
            }
        }
        // A number given twice keeps its last text.
        table.insert(id, text);
    }
    return table;
}

QString Localisation::LoadResString(int id) const
{
    const auto current = m_tables.constFind(m_language);
    if (current != m_tables.constEnd()) {
        const auto text = current->constFind(id);
        if (text != current->constEnd())
            return *text;
    }
    // A number English lacks too gives an empty string.
    return m_tables.value(English).value(id);
}

void Localisation::SetLanguage(int lcid, const QString &name)
{
    // Set before the signal, so that receivers already load the new texts. The signal carries the
    // language in effect, but the name as passed in, even after falling back to English.
    m_language = IsSupported(lcid) ? lcid : English;
    emit LanguageChanged(m_language, name);
}

int Localisation::CharsetForLanguage() const
{
    return m_language == Russian ? 204 : 0;
}

QString Localisation::LanguageName(int lcid)
{
    switch (lcid) {
    case English: return QStringLiteral("English (United States)");
    case French: return QStringLiteral("French (France)");
    case Russian: return QStringLiteral("Russian");
    default: return QStringLiteral("Invalid Language Index");
    }
}

QList<int> Localisation::SupportedLanguages()
{
    return {English, Russian, French};
}

bool Localisation::IsSupported(int lcid)
{
    return SupportedLanguages().contains(lcid);
}
