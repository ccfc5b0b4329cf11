#include "ui_support/QtOwnTexts.h"

#include "l10n/Localisation.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace
{
// Qt's own Save-as dialog, as the program shows it where the desktop offers none of its own.
struct SaveDialog
{
    SaveDialog()
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    QString Label(const char *name) const { return dialog.findChild<QLabel *>(QLatin1String(name))->text(); }
    QString SaveButton() const
    {
        for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
            if (dialog.findChild<QDialogButtonBox *>()->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return button->text();
        return {};
    }

    QFileDialog dialog;
};
}

// Qt's dialogs read in the program's language once its translations are installed, and follow
// each change of language; back in English they read as Qt wrote them.
TEST(QtOwnTexts, QtsFileDialogSpeaksTheLanguageOfTheMoment)
{
    Localisation texts(Localisation::BuiltInTables());
    QtOwnTexts qtTexts(texts);
    QCoreApplication::installTranslator(&qtTexts.Translator());
    const struct
    {
        int language;
        const char *lookIn, *fileName, *fileType, *save;
    } cases[] = {
        {Localisation::French, "Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Enregistrer"},
        {Localisation::Russian, "Перейти к:", "&Имя файла:", "Типы файлов:", "&Сохранить"},
        {Localisation::English, "Look in:", "File &name:", "Files of type:", "&Save"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        texts.SetLanguage(c.language);
        SaveDialog shown;
        EXPECT_EQ(shown.Label("lookInLabel"), QString::fromUtf8(c.lookIn));
        EXPECT_EQ(shown.Label("fileNameLabel"), QString::fromUtf8(c.fileName));
        EXPECT_EQ(shown.Label("fileTypeLabel"), QString::fromUtf8(c.fileType));
        EXPECT_EQ(shown.SaveButton(), QString::fromUtf8(c.save));
    }
    QCoreApplication::removeTranslator(&qtTexts.Translator());
}
