/*
 * Checks the order and line breaks in which DisclaimerText joins its passages, and its use of
 * English for a passage the chosen language lacks.
 */
#include "l10n/DisclaimerText.h"
#include "l10n/Localisation.h"

#include <gtest/gtest.h>

TEST(DisclaimerText, JoinsTheLocalisedPassagesWithTheirLineBreaks)
{
    Localisation::StringTable english;
    for (int id : {2800, 2801, 2802, 2804})
        english.insert(id, QStringLiteral("T%1").arg(id));
    for (int id = 2929; id <= 2944; ++id)
        english.insert(id, QStringLiteral("T%1").arg(id));
    Localisation texts(QHash<int, Localisation::StringTable>{{Localisation::English, english},
                                                            {Localisation::French, {{2800, QStringLiteral("Avertissement")}}}});

    const QString expected = QStringLiteral(
        "T2800\r\n\r\nT2801\r\nT2802\r\nT2929\r\n\r\n"
        "T2930\r\nT2931\r\nT2932\r\nT2933\r\nT2934\r\nT2935\r\nT2936\r\nT2937\r\nT2938\r\nT2939\r\n"
        "T2940\r\nT2941\r\nT2942\r\nT2943\r\nT2944\r\n\r\nT2804");
    EXPECT_EQ(DisclaimerText(texts), expected);

    // French holds only 2800, so T2801 must come from English.
    texts.SetLanguage(Localisation::French);
    EXPECT_TRUE(DisclaimerText(texts).startsWith(QStringLiteral("Avertissement\r\n\r\nT2801\r\n")));
}
