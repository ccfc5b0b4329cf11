#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <gtest/gtest.h>

// A message box on the screen shows its text whole: the box within the screen, no line of its
// text past the edge of its label nor below it, and each of `ownLines` on a line of its own,
// not wrapped.
inline void ExpectShownWhole(const QMessageBox &box, const QStringList &ownLines)
{
    EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()))
        << box.frameGeometry().width() << "x" << box.frameGeometry().height();
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const QRect room = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, room.width(), 100000), label->wordWrap() ? Qt::TextWordWrap : 0, box.text());
    EXPECT_LE(laidOut.width(), room.width()) << "no line runs past the box";
    EXPECT_LE(laidOut.height(), room.height()) << "no line is below it";
    for (const QString &line : ownLines)
        EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << "on a line of its own: " << line.toStdString();
}
