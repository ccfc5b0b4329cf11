// The question the crew is asked on closing the program, on the program put together as main()
// does it, with the simulated unit a SOLAS distress terminal.
#include "ui/main_window/StartedAsMainOnSim.h"

#include <QLabel>
#include <gtest/gtest.h>

// Each line of the question is shown whole in each language: the box is as wide as its
// longest line, so no line breaks between two words, nor inside one ("SAR-" and
// "сообщения," on lines of their own).
TEST(ExitQuestionOnSim, EachLineOfTheQuestionIsShownWhole)
{
    const struct
    {
        int language;
        const char *title;
        const char *line;
    } cases[] = {{Localisation::Russian, "Выйти из Brevanto?", "Вы не сможете видеть метеорологические, навигационные и SAR-сообщения,"},
                 {Localisation::French, "Quitter Brevanto ?", "Vous ne pourrez pas afficher les messages météorologiques"},
                 {Localisation::English, "Exit Brevanto?", "You will be unable to display meteorological"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        StartedAsMainOnSim p(c.language);
        ASSERT_TRUE(p.started && p.settled);
        EXPECT_FALSE(p.Window().close());
        QMessageBox *box = nullptr;
        for (QMessageBox *open : p.Window().findChildren<QMessageBox *>())
            if (open->isVisible() && open->windowTitle() == QString::fromUtf8(c.title))
                box = open;
        ASSERT_TRUE(box) << p.OpenBoxes();
        EXPECT_TRUE(box->text().contains(QString::fromUtf8(c.line))) << box->text().toStdString();
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_TRUE(label);
        // Laid out at the label's width, the text takes no more lines than the question has.
        const int lines = int(box->text().count(u'\n')) + 1;
        const QRect laidOut = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 100000),
                                                                 Qt::TextWordWrap, box->text());
        EXPECT_LE(laidOut.height(), lines * label->fontMetrics().lineSpacing()) << "at " << label->contentsRect().width() << " pixels";
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
        box->button(QMessageBox::No)->click();
        EXPECT_TRUE(p.Window().isVisible());
    }
}
