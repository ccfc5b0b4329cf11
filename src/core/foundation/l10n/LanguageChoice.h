#pragma once

#include <QList>
#include <QPair>
#include <QString>

class UserSettings;

// The interface language the operator chose, kept for the next start in the per-user store
// (section "MultiLang"), never in the settings file: "LangId" (1033, 1036 or 1049),
// "LangName" and "ShowDialog", the language window's show-at-start flag ("-1" or "0").
class LanguageChoice
{
public:
    static inline const QString Section = QStringLiteral("MultiLang");

    explicit LanguageChoice(UserSettings &store);

    // The language stored last; English when none is stored or the one stored is not offered.
    int StoredLanguage() const;
    // True when nothing is stored.
    bool ShowAtStart() const;
    // False when the store could not keep the values (the user is told by the store).
    bool Store(int lcid, bool showAtStart);
    // The same from any thread, the wait for the disk included; false, untold, when the values
    // were not kept.
    bool StoreApart(int lcid, bool showAtStart) const;

    // The language's name in its own language, as the system's locale data gives it.
    static QString NativeLanguageName(int lcid);

private:
    static QList<QPair<QString, QString>> Values(int lcid, bool showAtStart);

    UserSettings &m_store;
};
