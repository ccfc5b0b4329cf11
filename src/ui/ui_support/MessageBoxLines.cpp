#include "MessageBoxLines.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace
{
// The widest a message box grows before Qt breaks its lines anywhere, even inside a word.
int WidestBox(const QScreen &screen)
{
    const int width = screen.availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// What the box takes beside its text: its margins, the indent before the text and the icon.
int RoomBesideText(const QMessageBox &box)
{
    const QStyle &style = *box.style();
    int room = style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &box)
        + style.pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &box)
        + 2 * style.pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box) + 15;
    if (const auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")); icon && !icon->pixmap().isNull())
        room += icon->sizeHint().width();
    if (const QLayout *layout = box.layout()) {
        const QMargins margins = layout->contentsMargins();
        room = std::max(room, margins.left() + margins.right() + 15);
    }
    return room;
}
}

void KeepMessageBoxLinesWhole(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const QScreen *screen = box.screen();
    if (!label || !screen)
        return;
    box.ensurePolished();
    const QFontMetrics metrics(label->font());
    // Ten pixels to spare: past the widest box Qt breaks words anywhere.
    const int room = WidestBox(*screen) - RoomBesideText(box) - 10;
    int widest = 0;
    for (QString line : box.text().split(u'\n')) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // A pixel or two beside the measure, as the label lays the line out.
        const int width = metrics.horizontalAdvance(line) + 2;
        if (width <= room)
            widest = std::max(widest, width);
    }
    if (widest > label->minimumWidth())
        label->setMinimumWidth(widest);
}
