/*
 * Shows the progress of an upload by listening to the poll loop: the start signal sets the bar's
 * range and shows the window, progress values go straight to the bar, and the end signal hides it.
 * The window is hidden and not deleted, so one instance serves later uploads.
 */
#include "MSG_Transfer.h"

#include "engine/PollLoop.h"
#include "l10n/Localisation.h"

#include "ui_support/CentreOverMainWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    TransferCaption = 1901,
    TransferText = 1902
};
}

MSG_Transfer::MSG_Transfer(PollLoop &poll, const Localisation &texts, QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window), m_texts(texts), m_mainWindow(mainWindow), m_progressBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("MSG_Transfer"));
    setWindowTitle(QStringLiteral("Transferring Message to Modem...."));
    auto *label = new QLabel(QStringLiteral("Please wait!"), this);
    label->setObjectName(QStringLiteral("Label1"));
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_progressBar);
    // The English texts are already in place, so SetCaptions only has to replace those the table
    // can supply.
    SetCaptions();

    connect(&texts, &Localisation::LanguageChanged, this, &MSG_Transfer::SetCaptions);
    connect(&poll, &PollLoop::UploadStarted, this, &MSG_Transfer::Start);
    connect(&poll, &PollLoop::UploadProgress, m_progressBar, &QProgressBar::setValue);
    connect(&poll, &PollLoop::UploadEnded, this, &QWidget::hide);
}

// A text the table does not have leaves the English one.
void MSG_Transfer::SetCaptions()
{
    if (const QString caption = m_texts.LoadResString(TransferCaption); !caption.isEmpty())
        setWindowTitle(caption);
    if (const QString text = m_texts.LoadResString(TransferText); !text.isEmpty())
        findChild<QLabel *>(QStringLiteral("Label1"))->setText(text);
}

void MSG_Transfer::Start(int maximum)
{
    // With a minimum of 1, reset puts the value at 0, below the range, so the bar shows nothing of
    // the previous upload until a new value arrives.
    m_progressBar->setRange(1, maximum);
    m_progressBar->reset();
    if (!m_placed) {
        // The size has to be settled before centring, as the position depends on it.
        adjustSize();
        CentreOverMainWindow(*this, m_mainWindow);
        m_placed = true;
    }
    show();
}
