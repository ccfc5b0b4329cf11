#pragma once

#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

// Whether the window stands in the middle of owner, within the few pixels of its frame.
inline testing::AssertionResult CentredOver(const QWidget &window, const QRect &owner)
{
    const QPoint offset = window.frameGeometry().center() - owner.center();
    if (offset.manhattanLength() <= 4)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "off the middle by " << offset.x() << ',' << offset.y();
}
