/*
 * Builds message boxes and a dialog button box while the tested translator is installed on the
 * application, and reads the captions Qt put on their standard buttons. The same translator serves
 * both rows; between them the language changes in the tables alone.
 */
#include "ui_support/StandardButtonTexts.h"

#include "l10n/Localisation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(StandardButtonTexts, MessageBoxButtonsTakeTheirCaptionsFromTheTablesOfTheLanguageOfTheMoment)
{
    Localisation texts(Localisation::BuiltInTables());
    StandardButtonTexts buttons(texts);
    QCoreApplication::installTranslator(&buttons);
    const struct
    {
        int language;
        const char *yes, *no, *cancel, *ok, *noToAll;
    } cases[] = {
        {Localisation::English, "&Yes", "&No", "Cancel", "OK", "No to all"},
        {Localisation::French, "&Oui", "&Non", "Annuler", "OK", "Non pour tous"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The language must be set before the boxes are built, as the captions are read from new
        // boxes and no box lives through a change of language.
        texts.SetLanguage(c.language);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("x"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::NoToAll);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QLatin1String(c.yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QLatin1String(c.no));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QLatin1String(c.cancel));
        EXPECT_EQ(box.button(QMessageBox::NoToAll)->text(), QLatin1String(c.noToAll));
        QDialogButtonBox dialogButtons(QDialogButtonBox::Ok);
        EXPECT_EQ(dialogButtons.button(QDialogButtonBox::Ok)->text(), QLatin1String(c.ok));
    }
    // An installed translator serves the whole application, so it is taken out before other tests
    // build buttons.
    QCoreApplication::removeTranslator(&buttons);
}
