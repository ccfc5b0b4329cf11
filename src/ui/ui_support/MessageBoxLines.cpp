#include "MessageBoxLines.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <functional>

namespace
{
// The widest a message box grows before Qt breaks its lines anywhere, even inside a word.
int WidestBox(const QScreen &screen)
{
    const int width = screen.availableGeometry().width();
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// Qt wraps a box's text only when the box would be wider than this; a narrower box shows each
// line unbroken, and cuts off at its edge a line that is longer than the box.
int NarrowestWrappingBox(const QScreen &screen)
{
    return std::min(screen.availableGeometry().width() / 2, 500);
}

// The details the box shows under its text once asked: a text field of Qt's fixed height,
// with the spacing above it.
constexpr int DetailsHeight = 120;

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

// The height the box may take on the screen: the screen's less the window's title and frame.
int FreeHeight(const QMessageBox &box, const QScreen &screen)
{
    const QStyle &style = *box.style();
    return screen.availableGeometry().height() - style.pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box)
        - 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
}

// The height of a text in the label at a width, wrapped between words as the label wraps it.
int TextHeight(QLabel &label, const QString &text, int width)
{
    const QString shown = label.text();
    const bool wrapped = label.wordWrap();
    label.setText(text);
    label.setWordWrap(true);
    const int height = label.heightForWidth(width);
    label.setWordWrap(wrapped);
    label.setText(shown);
    return height;
}

// The box's height besides its text: its buttons, margins and spacing.
int HeightBesideText(const QMessageBox &box, const QLabel &label)
{
    const QLayout *layout = box.layout();
    return layout ? std::max(0, layout->totalSizeHint().height() - label.sizeHint().height()) : 0;
}

// Keeps a box that grows once shown, its details opened, within the screen: Qt grows it
// downwards from where it stands.
class StayOnScreen final : public QObject
{
public:
    explicit StayOnScreen(QWidget &window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Resize || !window || !window->isVisible() || !window->screen())
            return false;
        const QRect free = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const int up = std::max(0, frame.bottom() - free.bottom());
        const int left = std::max(0, frame.right() - free.right());
        window->move(window->x() - std::min(left, frame.left() - free.left()), window->y() - std::min(up, frame.top() - free.top()));
        return false;
    }
};

// The largest count below `count` for which fits holds, 0 when none does, halving the span each
// time: a text may have thousands of lines, a paragraph thousands of words. fits holds for every
// count up to the answer and for none after it.
qsizetype MostThatFit(qsizetype count, const std::function<bool(qsizetype)> &fits)
{
    qsizetype most = 0;
    qsizetype tooMany = count;
    while (tooMany - most > 1) {
        const qsizetype middle = (most + tooMany) / 2;
        (fits(middle) ? most : tooMany) = middle;
    }
    return most;
}

// A text taller than the screen even in the widest box: its first lines, as many as leave
// room for the details, which hold the whole text and scroll. A paragraph that does not fit
// whole after them shows its first words up to the last that fits, so a notice of one long
// paragraph is read from its start; a short line stays whole or goes whole.
void ShowTheRestInDetails(QMessageBox &box, QLabel &label, int width, int freeHeight)
{
    const QString whole = box.text();
    const QStringList lines = whole.split(u'\n');
    const QString more = QStringLiteral("\u2026");
    const auto fits = [&](const QString &text) { return TextHeight(label, text, width) <= freeHeight; };
    const auto firstLines = [&lines](qsizetype count) { return lines.mid(0, count).join(u'\n'); };
    const qsizetype wholeLines =
        MostThatFit(lines.size(), [&](qsizetype count) { return fits(firstLines(count) + u'\n' + more); });
    QString shown = wholeLines == 0 ? more : firstLines(wholeLines) + u'\n' + more;
    const QString next = wholeLines < lines.size() ? lines.at(wholeLines) : QString();
    if (TextHeight(label, next, width) > TextHeight(label, more, width)) {
        // The ends of the paragraph's words, where it may be cut.
        QList<qsizetype> wordEnds{0};
        for (qsizetype at = 1; at < next.size(); ++at)
            if (next.at(at).isSpace() && !next.at(at - 1).isSpace())
                wordEnds.append(at);
        const QString before = wholeLines == 0 ? QString() : firstLines(wholeLines) + u'\n';
        const auto cut = [&](qsizetype words) { return before + next.left(wordEnds.at(words)) + more; };
        if (const qsizetype words = MostThatFit(wordEnds.size(), [&](qsizetype count) { return fits(cut(count)); }); words > 0)
            shown = cut(words);
    }
    box.setText(shown);
    box.setDetailedText(whole);
    new StayOnScreen(box);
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
    bool wraps = false;
    for (QString line : box.text().split(u'\n')) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // A pixel or two beside the measure, as the label lays the line out.
        const int width = metrics.horizontalAdvance(line) + 2;
        if (width <= room)
            widest = std::max(widest, width);
        else
            wraps = true;
    }
    const int textHeight = FreeHeight(box, *screen) - HeightBesideText(box, *label);
    int width = widest;
    if (wraps) {
        // Wide enough for Qt to wrap the long lines between their words, and wider when the
        // text would otherwise be taller than the screen.
        width = std::min(std::max(widest, NarrowestWrappingBox(*screen)), room);
        if (TextHeight(*label, box.text(), width) > textHeight)
            width = room;
    }
    if (width > label->minimumWidth())
        label->setMinimumWidth(width);
    if (TextHeight(*label, box.text(), label->minimumWidth()) > textHeight)
        ShowTheRestInDetails(box, *label, label->minimumWidth(), textHeight - DetailsHeight);
}
