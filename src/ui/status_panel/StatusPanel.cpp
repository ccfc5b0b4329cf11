/*
 * Polls the session and shows it as lamps, labels and pictures. Each Refresh lets Read gather a
 * complete snapshot, has Draw update the widgets whose values differ from the last one, m_shown,
 * and then stores the new snapshot and reports a change of connection. Clicks on the child widgets
 * come in through the event filter and go out as signals. SetCaptions reloads the localised texts
 * and forces a full redraw. The first Refresh has to come from the owner, as the constructor does
 * not run it.
 */
#include "StatusPanel.h"

#include "session/CSession.h"
#include "status/MobileStatusField.h"
#include "status/ReportIndicators.h"
#include "transport/ControlUnitIndicator.h"

#include "l10n/Localisation.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    AntennaSignal = 1918,
    AntennaTip = 1919,
    Gps = 1917,
    GpsTip = 1916,
    PcConnection = 1920,
    MobileTypeTip = 2852,
    UnknownNumber = 2851,
    ControlUnit = 3250
};

// A signal strength fills the antenna bar in steps of 20; "no strength" still shows a step.
constexpr int StrengthStep = 20;
constexpr int FullBar = 100;

constexpr quint32 SystemColourFlag = 0x80000000;
constexpr quint32 ButtonTextIndex = 0x12;

QColor ColourOf(quint32 value, const QPalette &system)
{
    // 0x80000012 gives the button text colour; any other index with the high bit set gives the
    // window text colour.
    if (value & SystemColourFlag)
        return system.color((value & ~SystemColourFlag) == ButtonTextIndex ? QPalette::ButtonText : QPalette::WindowText);
    // Red sits in the lowest byte: 0x0000FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

const QString ImnPrefix = QStringLiteral("IMN: ");
const QString UtcSuffix = QStringLiteral(" UTC");
}

// The lambda for m_names binds to the Localisation object itself, not to the services parameter,
// so it stays valid after the constructor as long as that object lives.
StatusPanel::StatusPanel(Services services, QWidget *parent)
    : QWidget(parent), m_services(services),
      m_names([&texts = services.texts](int id) { return texts.LoadResString(id); }),
      m_pcConnection(new IndicatorLamp(QStringLiteral("PCConnBar"), this)),
      m_antenna(new IndicatorLamp(QStringLiteral("AntenneBar"), this)),
      m_gps(new IndicatorLamp(QStringLiteral("GPSBar"), this)),
      m_controlUnit(new IndicatorLamp(QStringLiteral("TCUConnBar"), this)),
      m_pcConnectionLabel(AddLabel("Label9")),
      m_antennaLabel(AddLabel("Label15")),
      m_gpsLabel(AddLabel("Label16")),
      m_controlUnitLabel(AddLabel("ControlUnitLabel")),
      m_statusField(AddLabel("MobileStatusField")),
      m_mobileNumber(AddLabel("MobileNumberLabel")),
      m_ocean(AddLabel("OceanLabel")),
      m_fetching(AddLabel("Label6")),
      m_utcTime(AddLabel("StatusBarPanel1"))
{
    setObjectName(QStringLiteral("StatusPanelIndicators"));
    // The signal reports later changes only, so the text of the moment is fetched once here.
    m_statusField->setText(services.mobileStatus.Text());
    // Without this the label would not paint the background colour that SetStatusColours puts in
    // its palette.
    m_statusField->setAutoFillBackground(true);
    m_statusField->setContentsMargins(4, 1, 4, 1);
    SetStatusColours(ReportIndicators::NormalBackground, ReportIndicators::NormalForeground);
    m_statusField->setMinimumWidth(150);
    connect(&services.mobileStatus, &MobileStatusField::Changed, m_statusField, &QLabel::setText);

    const QIcon modelIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
    // The order must match the Picture enumeration, because PictureOf turns the value into an
    // index. All four share one icon and differ only in object name and tip.
    for (const char *name : {"Picture6410", "Picture6440A", "Picture6450", "Picture6470"}) {
        QLabel *picture = AddLabel(name);
        picture->setPixmap(modelIcon.pixmap(32, 32));
        picture->hide();
        m_pictures.append(picture);
    }

    auto *linkColumn = new QVBoxLayout;
    linkColumn->addWidget(m_statusField);
    linkColumn->addWidget(m_mobileNumber);
    auto *lamps = new QGridLayout;
    const QList<QPair<QLabel *, IndicatorLamp *>> rows{
        {m_pcConnectionLabel, m_pcConnection}, {m_antennaLabel, m_antenna}, {m_gpsLabel, m_gps}, {m_controlUnitLabel, m_controlUnit}};
    for (int row = 0; row < rows.size(); ++row) {
        lamps->addWidget(rows[row].first, row, 0);
        lamps->addWidget(rows[row].second, row, 1);
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(linkColumn);
    for (QLabel *picture : std::as_const(m_pictures))
        layout->addWidget(picture);
    layout->addLayout(lamps);
    layout->addWidget(m_ocean);
    layout->addWidget(m_fetching);
    m_fetching->hide();
    // m_utcTime is left out of the layout, since the main window places it in its status bar.
    layout->addStretch(1);

    // QLabel and QProgressBar have no click signal, so their mouse events are caught by this
    // panel's filter.
    for (QWidget *clickable : std::initializer_list<QWidget *>{m_antenna, m_antennaLabel, m_statusField, m_gps, m_gpsLabel,
                                                                m_mobileNumber, m_utcTime})
        clickable->installEventFilter(this);
    for (QLabel *picture : std::as_const(m_pictures))
        picture->installEventFilter(this);
    SetCaptions();
}

void StatusPanel::SetStatusColours(quint32 background, quint32 foreground)
{
    // Starting from the label's own palette keeps its other colour roles. System colours are
    // looked up now, so a later change of the application palette needs another call.
    QPalette colours = m_statusField->palette();
    const QPalette system = QApplication::palette();
    colours.setColor(QPalette::Window, ColourOf(background, system));
    colours.setColor(QPalette::WindowText, ColourOf(foreground, system));
    m_statusField->setPalette(colours);
}

void StatusPanel::WatchStatusMessagePanel(QLabel *panel)
{
    // The label is not owned, yet its text is read on later clicks, so it must live as long as
    // clicks can arrive.
    m_statusMessage = panel;
    panel->installEventFilter(this);
}

QLabel *StatusPanel::AddLabel(const char *name)
{
    // The constructor's initialiser list calls this method, so it may use the QWidget base but no
    // member that is initialised later.
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    return label;
}

void StatusPanel::SetCaptions()
{
    const Localisation &texts = m_services.texts;
    // An id without a text keeps what the label already shows.
    const auto text = [&texts](int id, const QString &old) {
        const QString loaded = texts.LoadResString(id);
        return loaded.isEmpty() ? old : loaded;
    };
    m_pcConnectionLabel->setText(text(PcConnection, m_pcConnectionLabel->text()));
    m_antennaLabel->setText(text(AntennaSignal, m_antennaLabel->text()));
    m_gpsLabel->setText(text(Gps, m_gpsLabel->text()));
    m_controlUnitLabel->setText(text(ControlUnit, m_controlUnitLabel->text()));
    m_antennaLabel->setToolTip(text(AntennaTip, m_antennaLabel->toolTip()));
    m_gpsLabel->setToolTip(text(GpsTip, m_gpsLabel->toolTip()));
    // The ocean's name, the model tip and the unknown number are in the language of the moment.
    m_names = FixedNames([&texts](int id) { return texts.LoadResString(id); });
    m_redrawAll = true;
    // During construction no refresh has run yet, so this is skipped; otherwise ConnectionChanged
    // would be emitted before anyone could connect to it.
    if (m_edgeTold)
        Refresh();
}

void StatusPanel::SetDebugMode(bool on)
{
    // Draw keeps the text up to date while the label is hidden, so it is right as soon as it
    // appears.
    m_fetching->setVisible(on);
}

// Gathers the values without touching a widget. A new field in Shown joins the comparison in
// Refresh by itself, but needs filling here and a branch in Draw.
StatusPanel::Shown StatusPanel::Read() const
{
    const CSession &session = m_services.session;
    Shown shown;
    shown.gpsGood = session.GpsStatus();
    shown.synchronised = session.Syncronization();
    // Without synchronisation the strength is ignored and the bar is full, in red, since Draw
    // passes synchronised as the good state. With it, 0 gives 20, 3 gives 60, and 7 gives 140, cut
    // to 100.
    const int strength = session.SignalStrength();
    // A strength above five would overfill the bar: it shows full.
    shown.antennaValue = !shown.synchronised ? FullBar : strength == 0 ? StrengthStep : std::min(strength * StrengthStep, FullBar);
    shown.connected = session.MesConnected();
    shown.controlUnit = m_services.indicator.IsLit();
    switch (session.ProductType()) {
    case 1:
        // Model 1 of the first family is named in the last picture, so that one is shown.
        shown.picture = session.ProductModel() == 1 ? Picture::Picture6470 : Picture::Picture6410;
        break;
    case 2:
        shown.picture = Picture::Picture6410;
        break;
    case 3:
        shown.picture = Picture::Picture6440A;
        break;
    case 4:
        shown.picture = Picture::Picture6450;
        break;
    case 5:
        shown.picture = Picture::Picture6470;
        break;
    default:
        shown.picture = Picture::None;
        break;
    }
    const Localisation &texts = m_services.texts;
    if (shown.picture != Picture::None)
        shown.modelTip = texts.LoadResString(MobileTypeTip) + m_names.ModelName(session.ProductModel());
    // Any number below 1 counts as unknown.
    shown.mobileNumber =
        ImnPrefix + (session.MobileNumber() < 1 ? texts.LoadResString(UnknownNumber) : QString::number(session.MobileNumber()));
    // Until the time is set both texts stay empty and the panel is blank. With no seconds in them,
    // they change once a minute at most while the clock runs normally.
    if (session.SystemTimeSet()) {
        const QDateTime time = session.SystemTime();
        shown.utcTime = time.toString(QStringLiteral("hh:mm")) + UtcSuffix;
        shown.utcTip = time.toString(QStringLiteral("yyyy-MM-dd ")) + shown.utcTime;
    }
    shown.ocean = m_names.OceanName(session.CurrentOcean());
    // Always three characters: "E" or a blank, a comma, "M" or a blank.
    shown.fetching = QString(session.ProcessingEgcs() ? u'E' : u' ') + u',' + QChar(session.ProcessingMsgs() ? u'M' : u' ');
    return shown;
}

void StatusPanel::Refresh()
{
    const Shown shown = Read();
    // The first tick tells the state at start, so the menus follow it from the beginning.
    const bool edge = !m_edgeTold || shown.connected != m_shown.connected;
    // Draw compares against m_shown, so it has to run before the new snapshot replaces the old.
    if (m_redrawAll || !(shown == m_shown))
        Draw(shown, m_redrawAll);
    m_shown = shown;
    m_redrawAll = false;
    m_edgeTold = true;
    // This is called on every refresh, not just on an edge.
    m_services.mobileStatus.FollowConnection(shown.connected);
    // The signal goes last, when the snapshot and flags are settled: a slot that calls
    // SetCaptions, and so Refresh again, does not set off the same edge twice.
    if (edge)
        emit ConnectionChanged(shown.connected);
}

void StatusPanel::Draw(const Shown &shown, bool all)
{
    // Takes a pointer to a member of Shown and compares that field in the new and previous
    // snapshots; all skips the comparison.
    const auto changed = [&](auto member) { return all || shown.*member != m_shown.*member; };
    if (changed(&Shown::gpsGood))
        m_gps->Show(shown.gpsGood, FullBar);
    // One lamp carries both values, synchronisation as colour and strength as length, so a change
    // in either redraws it.
    if (changed(&Shown::synchronised) || changed(&Shown::antennaValue))
        m_antenna->Show(shown.synchronised, shown.antennaValue);
    if (changed(&Shown::connected))
        m_pcConnection->Show(shown.connected, FullBar);
    if (changed(&Shown::controlUnit))
        m_controlUnit->Show(shown.controlUnit, FullBar);
    if (changed(&Shown::picture) || changed(&Shown::modelTip)) {
        // For Picture::None, PictureOf returns null, which matches no label: all pictures are
        // hidden and no tip is set.
        for (QLabel *picture : std::as_const(m_pictures))
            picture->setVisible(picture == PictureOf(shown.picture));
        if (QLabel *picture = PictureOf(shown.picture))
            picture->setToolTip(shown.modelTip);
    }
    if (changed(&Shown::mobileNumber))
        m_mobileNumber->setText(shown.mobileNumber);
    if (changed(&Shown::utcTime) || changed(&Shown::utcTip)) {
        m_utcTime->setText(shown.utcTime);
        m_utcTime->setToolTip(shown.utcTip);
    }
    if (changed(&Shown::ocean))
        m_ocean->setText(shown.ocean);
    if (changed(&Shown::fetching))
        m_fetching->setText(shown.fetching);
}

// The link status follows the answering: "Connected to mobile" once the transceiver answers
// with no other status shown, and back to "Mobile not connected" when it stops.
QLabel *StatusPanel::PictureOf(Picture picture) const
{
    // None takes the value 0, so the list lags by one: Picture6450 is 3 and sits at index 2.
    return picture == Picture::None ? nullptr : m_pictures.value(int(picture) - 1);
}

bool StatusPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The release of any mouse button counts as a click. Events are only observed: the base class
    // returns false, so the widget still gets them.
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // Asked of the session directly, as m_shown may be one tick old.
    const bool connected = m_services.session.MesConnected();
    if (watched == m_antenna || watched == m_antennaLabel || watched == m_statusField) {
        if (connected)
            emit TransceiverStatusClicked();
    } else if (watched == m_gps || watched == m_gpsLabel) {
        if (connected)
            emit GpsStatusClicked();
    } else if (watched == m_mobileNumber) {
        if (connected)
            emit MobileNumberClicked();
    } else if (watched == m_utcTime || (m_statusMessage && watched == m_statusMessage)) {
        // Both widgets that lead here are QLabels, so the cast holds.
        const QString clicked = static_cast<QLabel *>(watched)->text();
        if (m_statusMessage && clicked == m_statusMessage->text())
            emit StatusMessageClicked();
        if (clicked == m_utcTime->text())
            emit UtcTimeClicked();
    } else if (auto *picture = qobject_cast<QLabel *>(watched);
               m_pictures.contains(picture) && picture != PictureOf(Picture::Picture6440A)) {
        // A click on the Picture6440A label matches no branch and emits nothing.
        emit ModelPictureClicked();
    }
    return QWidget::eventFilter(watched, event);
}
