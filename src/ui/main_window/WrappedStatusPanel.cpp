#include "WrappedStatusPanel.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

WrappedStatusPanel::WrappedStatusPanel(QLabel &panel, QWidget &clientArea, std::function<void()> layOut, QObject *parent)
    : QObject(parent), m_panel(panel), m_clientArea(clientArea), m_layOut(std::move(layOut))
{
    m_panel.setWordWrap(true);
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
    const int oneLine = m_panel.fontMetrics().height() + 2 * m_panel.frameWidth() + 2 * m_panel.margin();
    m_panel.setMinimumHeight(std::max(oneLine, m_panel.heightForWidth(m_panel.width())));
}

bool WrappedStatusPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Resize)
        return false;
    const auto &resize = static_cast<const QResizeEvent &>(*event);
    if (watched == &m_panel && resize.size().width() != resize.oldSize().width())
        Fit();
    else if (watched == &m_clientArea && resize.size().height() != resize.oldSize().height() && m_layOut)
        m_layOut();
    return false;
}
