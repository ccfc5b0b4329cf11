/*
 * Builds the start-up window and closes it either on the operator's input or a set delay after
 * StartUpDone. The delay does not run until that call, so a slow start keeps the window up. Each
 * way out ends in close(), which also destroys the object.
 */
#include "frmSplash.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/Localisation.h"
#include "settings/AppName.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
constexpr int PleaseWait = 2322;
}

frmSplash::frmSplash(const Localisation &texts, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_texts(texts), m_pleaseWait(new QLabel(this)),
      m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    // The window must be created with new, and a pointer to it is no longer valid once it has
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    auto *product = new QLabel(AppName, frame);
    product->setObjectName(QStringLiteral("Label2"));
    QFont productFont = product->font();
    // The name is scaled from the default font, so 10 points become 25.
    productFont.setPointSizeF(productFont.pointSizeF() * 2.5);
    productFont.setBold(true);
    product->setFont(productFont);
    product->setAlignment(Qt::AlignCenter);
    // The label was created before the frame existed, so it is moved into the frame here.
    m_pleaseWait->setParent(frame);
    m_pleaseWait->setObjectName(QStringLiteral("Label3"));
    m_pleaseWait->setAlignment(Qt::AlignCenter);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(48, 32, 48, 32);
    inner->setSpacing(16);
    inner->addWidget(product);
    inner->addWidget(m_pleaseWait);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    m_hideTimer->setObjectName(QStringLiteral("HideTimer"));
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(HideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &frmSplash::HideTimer_Timer);
    connect(&texts, &Localisation::LanguageChanged, this, &frmSplash::SetCaptions);
    // The text has to be set before adjustSize() measures the window, and the size settled before
    // it is centred.
    SetCaptions();
    adjustSize();
    CentreOverMainWindow(*this, nullptr);
}

void frmSplash::SetCaptions()
{
    m_pleaseWait->setText(Caption(m_texts, PleaseWait, "Please Wait...."));
}

void frmSplash::StartUpDone()
{
    // The timer is single-shot; a second call while it runs starts the delay again.
    m_hideTimer->start();
}

void frmSplash::HideTimer_Timer()
{
    close();
}

void frmSplash::mousePressEvent(QMouseEvent *)
{
    // Closing early needs no timer clean-up: the timer is a child and is destroyed with the
    // window.
    close();
}

void frmSplash::keyPressEvent(QKeyEvent *)
{
    close();
}
