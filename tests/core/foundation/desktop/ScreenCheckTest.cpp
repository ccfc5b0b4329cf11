/*
 * Runs CheckScreen over a table of screens and compares the warnings it leaves in the queue, in
 * order, with those expected.
 */
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "desktop/ScreenCheck.h"

#include <gtest/gtest.h>

TEST(ScreenCheck, WarnsAboutSmallOrPoorScreensOnly)
{
    const Localisation texts(Localisation::BuiltInTables());
    // The limits themselves pass: 480 lines and 65536 colours give no warning, while 479 lines do.
    const struct
    {
        ScreenInfo screen;
        QStringList expected;
    } cases[] = {
        {{800, 600, 1 << 24}, {}},
        {{800, 480, 65536}, {}},
        {{640, 479, 1 << 24},
         {"You are runnning Windows with a resolution of 640 * 479\r\nPlease set a minimum screen resolution of 640 * 480"}},
        {{1024, 768, 256},
         {"You are runnning Windows with 256 colours. This will significantly degrade the look of Brevanto. "
          "Please set the number of colours to at least 65536."}},
    };
    for (const auto &c : cases) {
        // A new queue for each case keeps one screen's warnings out of the next.
        cErrorQueue messages;
        CheckScreen(c.screen, texts, messages);
        QStringList shown;
        while (messages.Count() > 0)
            shown << messages.Dequeue();
        EXPECT_EQ(shown, c.expected) << c.screen.Width << "x" << c.screen.Height;
    }
}
