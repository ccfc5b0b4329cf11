/*
 * Shows the session's position in a grid of fields and hands what the fields hold to
 * ManualPosition when OK is clicked. The constructor builds the widgets and then calls
 * UpdatePosition, which later runs again for each new position and decides whether the fields may
 * be overwritten. OK passes the texts on as they stand; the answer either closes the window,
 * leaves it open, or opens a message that leads back to the failing field. Each way of closing
 * goes through done, which also tells ManualPosition.
 */
#include "PositionForm.h"

#include "NamedLabel.h"
#include "OkCancelButtons.h"

#include "position/ManualPosition.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "system/Clock.h"
#include "ui_support/Caption.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{
// The values are the numbers under which Localisation is asked for a text, so a name here may
// change freely but a number may not.
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    StatusCaption = 2174,
    SpeedCaption = 2219,
    CourseCaption = 2220,
    LongitudeCaption = 2221,
    LatitudeCaption = 2222,
    WindowCaption = 2405,
    Utc = 2411,
    Degrees = 2412,
    Knots = 2413,
    Updated = 2414,
    Updating = 2902,
    UpdatedAt = 2904,
    Valid = 2905,
    NotValid = 2906
};
}

// Fields are made before the layout because Qt's default tab order follows creation: latitude,
// longitude, course, speed, then the buttons. The object names matter too, as OKButton_Click finds
// a failing field by name.
PositionForm::PositionForm(ManualPosition &position, const CSession &session, const IClock &clock,
                           const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_position(position), m_session(session), m_clock(clock), m_texts(texts)
{
    setObjectName(QStringLiteral("PositionForm"));
    setWindowTitle(Caption(texts, WindowCaption, "Position"));
    m_latDeg = NumberField("LatDegText", 3);
    m_latMin = NumberField("LatMinText", 2);
    m_latHund = NumberField("LatHundText", 2);
    m_nsHem = Hemisphere("NSHem", "N", "S");
    m_lonDeg = NumberField("LonDegText", 3);
    m_lonMin = NumberField("LonMinText", 2);
    m_lonHund = NumberField("LonHundText", 2);
    m_ewHem = Hemisphere("EWHem", "E", "W");
    m_course = NumberField("CourseText", 3);
    m_speed = NumberField("SpeedText", 3);

    auto *grid = new QGridLayout(this);
    // Each coordinate fills columns 0 to 7 of its row: label, degrees, sign, minutes, comma,
    // hundredths, sign, hemisphere. The rows below span these same columns, so a column added here
    // shifts them as well.
    const auto coordinate = [&](int row, const char *label, int caption, const char *design, QLineEdit *deg, QLineEdit *min, QLineEdit *hund,
                                QComboBox *hem) {
        grid->addWidget(NamedLabel(label, Caption(texts, caption, design), this), row, 0);
        grid->addWidget(deg, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("°"), this), row, 2);
        grid->addWidget(min, row, 3);
        grid->addWidget(new QLabel(QStringLiteral(","), this), row, 4);
        grid->addWidget(hund, row, 5);
        grid->addWidget(new QLabel(QStringLiteral("'"), this), row, 6);
        grid->addWidget(hem, row, 7);
    };
    coordinate(0, "LatitudeLabel", LatitudeCaption, "Latitude:", m_latDeg, m_latMin, m_latHund, m_nsHem);
    coordinate(1, "LongitudeLabel", LongitudeCaption, "Longitude:", m_lonDeg, m_lonMin, m_lonHund, m_ewHem);
    grid->addWidget(NamedLabel("CourseLabel", Caption(texts, CourseCaption, "Course:"), this), 2, 0);
    grid->addWidget(m_course, 2, 1);
    grid->addWidget(NamedLabel("Label15", Caption(texts, Degrees, "degrees"), this), 2, 3, 1, 3);
    grid->addWidget(NamedLabel("SpeedLabel", Caption(texts, SpeedCaption, "Speed:"), this), 3, 0);
    grid->addWidget(m_speed, 3, 1);
    grid->addWidget(NamedLabel("Label14", Caption(texts, Knots, "knots"), this), 3, 3, 1, 3);
    grid->addWidget(NamedLabel("StatusLabel", Caption(texts, StatusCaption, "Status:"), this), 4, 0);
    m_statusText = NamedLabel("StatusText", {}, this);
    grid->addWidget(m_statusText, 4, 1, 1, 5);
    grid->addWidget(NamedLabel("UpdatedLabel", Caption(texts, Updated, "Updated:"), this), 5, 0);
    m_dateLabel = NamedLabel("DateLabel", {}, this);
    m_timeLabel = NamedLabel("TimeLabel", {}, this);
    m_timeZone = NamedLabel("TimeZone", Caption(texts, Utc, "UTC"), this);
    grid->addWidget(m_dateLabel, 5, 1, 1, 3);
    grid->addWidget(m_timeLabel, 5, 4, 1, 2);
    grid->addWidget(m_timeZone, 5, 6, 1, 2);

    const OkCancelButtons buttons(this, Caption(texts, Ok, "OK"), Caption(texts, Cancel, "Cancel"));
    connect(buttons.ok, &QPushButton::clicked, this, &PositionForm::OKButton_Click);
    grid->addWidget(buttons.ok, 6, 3, 1, 3);
    grid->addWidget(buttons.cancel, 6, 6, 1, 2);
    // Has to come last: it writes to the fields, both hemisphere boxes and the status, date, time
    // and zone labels, whose pointers have no value until the lines above set them.
    UpdatePosition();
}

// The pattern also accepts an empty text, so a field can be cleared while typing and OK can pass
// on an empty string. The validator belongs to the field and goes with it.
QLineEdit *PositionForm::NumberField(const char *name, int maxLength)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setMaxLength(maxLength);
    // Typed and pasted text alike: digits only.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    return field;
}

// Index 0 is blank, 1 is first and 2 is second. UpdatePosition selects by these indexes, so north
// and east must be passed as first, south and west as second.
QComboBox *PositionForm::Hemisphere(const char *name, const char *first, const char *second)
{
    auto *box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    box->addItems({QString(), QLatin1String(first), QLatin1String(second)});
    return box;
}

void PositionForm::UpdatePosition()
{
    const PositionRecord p = m_session.GetPosition();
    // With the GPS not working, the first position still gets through because m_fieldsFilled is
    // false; the next call returns here and leaves even the status and title as they were. With
    // the GPS working, every call overwrites the fields, typed text included.
    if (!m_session.GpsStatus() && m_fieldsFilled)
        return;
    // The degrees of latitude stand for the whole record: NoPosition there means that no other
    // coordinate is looked at.
    if (p.LatDeg != PositionRecord::NoPosition) {
        setWindowTitle(m_texts.LoadResString(Updating));
        const auto show = [](QLineEdit *field, int value) { field->setText(QString::number(value)); };
        // Hundredths of a minute take two digits, so 41.05 is never read as 41.5.
        const auto hundredths = [](QLineEdit *field, int value) {
            field->setText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
        };
        // Degrees and minutes are not padded, hundredths are: 41, 5 and 7 appear as "41", "5" and
        // "07".
        show(m_latDeg, p.LatDeg);
        show(m_latMin, p.LatMin);
        hundredths(m_latHund, p.LatMinFrac);
        m_nsHem->setCurrentIndex(p.South ? 2 : 1);
        show(m_lonDeg, p.LonDeg);
        show(m_lonMin, p.LonMin);
        hundredths(m_lonHund, p.LonMinFrac);
        m_ewHem->setCurrentIndex(p.West ? 2 : 1);
        show(m_course, p.Course);
        show(m_speed, p.Speed);
        // The date is taken from the session's system time, while the time and zone below come
        // from the record's own fix time. An invalid system time leaves the date blank.
        const QDateTime transceiverTime = m_session.SystemTime();
        m_dateLabel->setText(transceiverTime.isValid() ? transceiverTime.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        const ManualPosition::FixTime fix = ManualPosition::SplitFixTime(p.FixTime);
        m_timeLabel->setText(fix.time);
        m_timeZone->setText(fix.zone);
        // The time in the title is m_clock's, not the transceiver's, and its parts are not padded:
        // 09:05:03 reads "9:5:3". It follows the text directly, so any space between them has to
        // be part of that text.
        setWindowTitle(m_texts.LoadResString(UpdatedAt) + m_clock.Now().time().toString(QStringLiteral("H:m:s")));
        // Set only after a position was shown. A record without one leaves the flag alone, so a
        // window that has stayed empty still takes its first position while the GPS is not
        // working.
        m_fieldsFilled = true;
    } else {
        for (QLineEdit *field : {m_latDeg, m_latMin, m_latHund, m_lonDeg, m_lonMin, m_lonHund, m_course, m_speed})
            field->clear();
        m_nsHem->setCurrentIndex(0);
        m_ewHem->setCurrentIndex(0);
        m_dateLabel->clear();
        m_timeLabel->clear();
        m_timeZone->setText(Caption(m_texts, Utc, "UTC"));
    }
    // Reached with or without coordinates, since a record can hold a position and still not be
    // valid. The empty style sheet takes the red away again once the position is valid.
    m_statusText->setText(m_texts.LoadResString(p.Valid ? Valid : NotValid));
    m_statusText->setStyleSheet(p.Valid ? QString() : QStringLiteral("color: rgb(255, 0, 0)"));
}

void PositionForm::OKButton_Click()
{
    const PositionEntry::Fields fields{m_latDeg->text(), m_latMin->text(), m_latHund->text(), m_nsHem->currentText(),
                                       m_lonDeg->text(), m_lonMin->text(), m_lonHund->text(), m_ewHem->currentText(),
                                       m_course->text(), m_speed->text()};
    std::optional<PositionEntry::Problem> problem;
    // Send reports in two ways: the outcome, and for Invalid also the problem, which is read below
    // without a test and so must be filled in whenever Invalid is returned.
    switch (m_position.Send(fields, problem)) {
    case ManualPosition::Outcome::Sent:
        accept();
        return;
    case ManualPosition::Outcome::NotConnected:
        // The operator is told; the position stays for another try.
        return;
    case ManualPosition::Outcome::Invalid:
        break;
    }
    // The field is looked up by object name among the window's children. When none matches, the
    // message still appears, but no field takes the focus afterwards.
    auto *failing = findChild<QWidget *>(problem->field);
    auto *box = new QMessageBox(QMessageBox::NoIcon, problem->title, problem->text,
                                problem->withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("ValidationBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once, so what follows the answer has to be done in this handler. Cancel
    // leaves the focus alone; otherwise the failing field gets it, with its text selected so that
    // typing replaces it. A hemisphere box only gets the focus.
    connect(box, &QMessageBox::finished, this, [box, failing] {
        if (!failing || box->standardButton(box->clickedButton()) == QMessageBox::Cancel)
            return;
        failing->setFocus();
        if (auto *field = qobject_cast<QLineEdit *>(failing))
            field->selectAll();
    });
    box->open();
}

// accept, reject and the title bar's close button all end here, so ManualPosition is told however
// the window was closed.
void PositionForm::done(int result)
{
    // Closed by the operator, the window stays closed: later position polls do not bring it back.
    m_position.Close();
    QDialog::done(result);
}
