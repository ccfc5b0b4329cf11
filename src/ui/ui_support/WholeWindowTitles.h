#pragma once

#include <QObject>

class QWidget;

// Keeps every window of the program at least as wide as the desktop's title bar needs to show
// its whole title beside the bar's picture and buttons: a window whose content is narrow
// (a password prompt) or whose title is long (the transceiver status with its time) would
// otherwise show a cut title. Watches the whole application while it exists.
class WholeWindowTitles : public QObject
{
public:
    explicit WholeWindowTitles(QObject *parent = nullptr);

    // The width a window's title bar takes to show its title whole.
    static int TitleBarWidth(const QWidget &window);
    // Widens a window, fixed-width ones too, to its title bar's width; a wider one is kept.
    static void Fit(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
