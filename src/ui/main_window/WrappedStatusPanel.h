#pragma once

#include <QObject>
#include <functional>

class QLabel;
class QWidget;

// The status bar's text panel takes as many lines as its text needs at the panel's width, so
// a long status message is read whole rather than cut at the window's edge. The client area
// above gives way; when its size changes the window lays its controls out again.
class WrappedStatusPanel : public QObject
{
public:
    WrappedStatusPanel(QLabel &panel, QWidget &clientArea, std::function<void()> layOut, QObject *parent = nullptr);

    // Shows text and fits the panel's height to it.
    void Show(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fit();

    QLabel &m_panel;
    QWidget &m_clientArea;
    std::function<void()> m_layOut;
};
