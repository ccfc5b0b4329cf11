/*
 * Mirrors a DistressTestMode object in a window and passes the operator's cancel back to it. The
 * test drives the window through its signals for state, show and hide, and the window reads the
 * state text and the Cancel permission from it each time. A repeating timer keeps the screen saver
 * away meanwhile.
 */
#include "DistressModeForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"
#include "ui_support/ScreenSaver.h"

#include "distresstest/DistressTestMode.h"
#include "l10n/Localisation.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Heading = 100,
    CancelCaption = 103,
    WindowCaption = 2256
};
}

DistressModeForm::DistressModeForm(DistressTestMode &test, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_test(test), m_texts(texts), m_screenSaver(std::make_unique<ScreenSaver>())
{
    setObjectName(QStringLiteral("DistressModeForm"));
    setWindowModality(Qt::WindowModal);
    auto *heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("DistressHeader"));
    QFont bold = heading->font();
    bold.setBold(true);
    // Twice the default size: a 9 point font gives an 18 point heading.
    bold.setPointSize(bold.pointSize() * 2);
    heading->setFont(bold);
    auto *status = new QLabel(this);
    status->setObjectName(QStringLiteral("StatusLabel"));
    status->setWordWrap(true);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, &m_test, &DistressTestMode::Cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(status);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // The state text changes while the window stands and wraps: the window follows it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    LoadCaptions();
    ShowState();
    connect(&texts, &Localisation::LanguageChanged, this, &DistressModeForm::LoadCaptions);
    connect(&test, &DistressTestMode::StateChanged, this, &DistressModeForm::ShowState);
    connect(&test, &DistressTestMode::HideWindow, this, &QWidget::hide);
    // QDialog emits finished when reject() goes through, but not for a plain hide(). The test
    // therefore hears of a closing by the operator and not of the hiding it asked for itself.
    connect(this, &QDialog::finished, &m_test, &DistressTestMode::WindowClosed);
    // Runs for the life of the window, hidden or not; the slot decides whether there is anything
    // to do.
    auto *onTop = new QTimer(this);
    onTop->setInterval(OnTopTimerMs);
    connect(onTop, &QTimer::timeout, this, &DistressModeForm::OnTopTimer_Timer);
    onTop->start();
    // Size and place are worked out anew at each showing, because the state text may have changed
    // while the window was hidden.
    connect(&test, &DistressTestMode::ShowWindow, this, [this] {
        adjustSize();
        CentreOverMainWindow(*this, parentWidget());
        show();
        raise();
    });
}

// Defined here, where ScreenSaver is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
DistressModeForm::~DistressModeForm() = default;

// Escape and the frame's close box both arrive here, so this one override guards both ways out.
void DistressModeForm::reject()
{
    if (m_test.GetState() == DistressTestMode::NotRunning) {
        QDialog::reject();
        return;
    }
    // A running test is cancelled; one being started or cancelled waits for the unit's answer
    // or its time-out, and the window stays meanwhile.
    if (m_test.CancelEnabled())
        m_test.Cancel();
}

void DistressModeForm::OnTopTimer_Timer()
{
    if (m_test.KeepAwake() && isVisible())
        m_screenSaver->CloseScreenSaver();
}

// Ends with ShowState so that the state text is fetched again after a language change.
void DistressModeForm::LoadCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Distress Test Mode"));
    findChild<QLabel *>(QStringLiteral("DistressHeader"))->setText(Caption(m_texts, Heading, "DISTRESS TEST MODE").toUpper());
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setText(Caption(m_texts, CancelCaption, "Cancel Distress test mode"));
    ShowState();
}

void DistressModeForm::ShowState()
{
    findChild<QLabel *>(QStringLiteral("StatusLabel"))->setText(m_test.StateText());
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setEnabled(m_test.CancelEnabled());
}
