/*
 * Fits a status label's height to its text, wrapping only when one line is too narrow. Fitting
 * runs on each new text and, through an event filter, whenever the label's width changes. The same
 * filter calls the layout callback when the client area's height changes.
 */
#include "WrappedStatusPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QResizeEvent>

WrappedStatusPanel::WrappedStatusPanel(QLabel &panel, QWidget &clientArea, std::function<void()> layOut, QObject *parent)
    : QObject(parent), m_panel(panel), m_clientArea(clientArea), m_layOut(std::move(layOut))
{
    m_panel.installEventFilter(this);
    m_clientArea.installEventFilter(this);
}

void WrappedStatusPanel::Show(const QString &text)
{
    m_panel.setText(text);
    Fit();
}

void WrappedStatusPanel::Fit()
{
    // A text that fits stays one plain line; the bar keeps its own height for it.
    const QFontMetrics metrics = m_panel.fontMetrics();
    // With a contents width of 300 and a margin of 4, 292 pixels remain: a text 292 wide stays on
    // one line, one of 293 wraps.
    const bool wraps = metrics.horizontalAdvance(m_panel.text()) > m_panel.contentsRect().width() - 2 * m_panel.margin();
    m_panel.setWordWrap(wraps);
    // Measured after word wrap is set, since the height depends on it. The 0 releases the height
    // an earlier long text had claimed.
    m_panel.setMinimumHeight(wraps ? m_panel.heightForWidth(m_panel.width()) : 0);
}

bool WrappedStatusPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize)
        return false;
    const auto &resize = static_cast<const QResizeEvent &>(*event);
    // Fit changes the label's height, so reacting to width alone keeps it from triggering itself
    // again.
    if (watched == &m_panel && resize.size().width() != resize.oldSize().width())
        Fit();
    else if (watched == &m_clientArea && resize.size().height() != resize.oldSize().height() && m_layOut)
        m_layOut();
    // The event is only observed; the widget still handles its own resize.
    return false;
}
