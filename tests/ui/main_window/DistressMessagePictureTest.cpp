// The distress editor's button picture: a white letter with a red band, drawn at every size
// the button may ask for.
#include "main_window/DistressMessagePicture.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(DistressMessagePicture, ShowsAWhiteLetterWithARedBandAtEverySize)
{
    const QIcon picture = DistressMessagePicture();
    for (const int side : {16, 32, 64}) {
        SCOPED_TRACE(side);
        const QImage image = picture.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side));
        int red = 0;
        int paper = 0;
        int clear = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 16)
                    ++clear;
                else if (c.red() > 180 && c.green() < 60 && c.blue() < 60)
                    ++red;
                else if (c.red() > 230 && c.green() > 230 && c.blue() > 220)
                    ++paper;
            }
        const int area = side * side;
        // The band and the letter each take a good part of the picture; the corners stay clear.
        EXPECT_GT(red, area / 6);
        EXPECT_GT(paper, area / 10);
        EXPECT_GT(clear, 0);
        // The band is in the lower half: the top rows are the letter's, not red.
        for (int x = 0; x < side; ++x)
            EXPECT_FALSE(image.pixelColor(x, side / 4).red() > 180 && image.pixelColor(x, side / 4).green() < 60) << x;
    }
}
