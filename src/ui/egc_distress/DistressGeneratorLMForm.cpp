/*
 * Puts together the land mobile generator dialog, keeps its two editable choices in step with
 * LandMobileAlert and hands them back on OK. The position, course, speed and time come from the
 * report passed at construction and are not refreshed; a GeneratorChanged signal renews just the
 * station and the nature. The child widgets are not members: the constructor names them and the
 * other methods find them by that name or by type, so a renamed widget needs its lookups changed
 * too.
 */
#include "DistressGeneratorLMForm.h"

#include "LandMobileNatureCombo.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "distress/DistressGeneratorValues.h"
#include "l10n/Localisation.h"
#include "landmobile/LandMobileAlert.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Text numbers that go to Caption together with an English wording.
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    Speed = 2219,
    Course = 2220,
    Longitude = 2221,
    Latitude = 2222,
    WindowCaption = 2242,
    FrameCaption = 2243,
    NatureLabel = 2244,
    StationLabel = 2245,
    UpdatedAt = 2246
};

// Read-only rather than disabled, so the operator can still select and copy the value.
QLineEdit *Shown(const char *name, const QString &value, QWidget *parent)
{
    auto *field = new QLineEdit(value, parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    return field;
}

// Made without text: LoadCaptions fills the label through its object name, while NoticeLabel stays
// blank until a refusal.
QLabel *Label(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The row has no parent yet; the layout it is added to takes it over. The widgets must already
// have their parent.
QHBoxLayout *Row(std::initializer_list<QWidget *> fields)
{
    auto *row = new QHBoxLayout;
    for (QWidget *field : fields)
        row->addWidget(field);
    return row;
}
}

DistressGeneratorLMForm::DistressGeneratorLMForm(LandMobileAlert &alert, const LandMobileDisplayValues &report,
                                                 const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_alert(alert), m_texts(texts), m_reportedLes(report.Combo1), m_updatedAt(report.UpdatedLabel)
{
    setObjectName(QStringLiteral("DistressGeneratorLMForm"));
    // Closing the window also deletes it, so the code that opens it can create it, show it and
    // keep no pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto *station = new QComboBox(frame);
    station->setObjectName(QStringLiteral("Combo1"));
    // The list gets no entries here, so the station is either typed or put in by ShowChoice, which
    // needs an editable box to show free text.
    station->setEditable(true);

    auto *fields = new QFormLayout(frame);
    fields->addRow(Label("Label37", frame), station);
    // Starts with no nature chosen; ShowChoice below sets the row.
    fields->addRow(Label("Label1", frame), new LandMobileNatureCombo(texts, std::nullopt, frame));
    fields->addRow(Label("Label31", frame), Row({Shown("LatDegText", report.LatDegText, frame), Shown("LatMinText", report.LatMinText, frame),
                                                 Shown("LatHundText", report.LatHundText, frame),
                                                 Shown("NordSydText", report.NordSydText, frame)}));
    fields->addRow(Label("Label32", frame), Row({Shown("LonDegText", report.LonDegText, frame), Shown("LonMinText", report.LonMinText, frame),
                                                 Shown("LonHundText", report.LonHundText, frame),
                                                 Shown("OestVestText", report.OestVestText, frame)}));
    fields->addRow(Label("Label33", frame), Shown("CourseText", report.CourseText, frame));
    fields->addRow(Label("Label34", frame), Shown("SpeedText", report.SpeedText, frame));
    // Added without a field beside it, so the time line spans both columns of the form.
    fields->addRow(Label("UpdatedLabel", frame));

    auto *notice = Label("NoticeLabel", this);
    notice->setWordWrap(true);
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DistressGeneratorLMForm::OKButton_Click);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(notice);
    layout->addLayout(Row({ok, cancel}));
    // Both calls find widgets by name or type and use them directly, so they have to come after
    // the last widget is made.
    LoadCaptions();
    ShowChoice();
    connect(&texts, &Localisation::LanguageChanged, this, &DistressGeneratorLMForm::LoadCaptions);
    connect(&alert, &LandMobileAlert::GeneratorChanged, this, &DistressGeneratorLMForm::ShowChoice);
    // The size must be settled first, with the captions in place, since centring depends on it.
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

// The "se -m " reply names the alert's station; until one came, the last report's.
void DistressGeneratorLMForm::ShowChoice()
{
    // Runs at construction and on each GeneratorChanged, replacing whatever the operator has typed
    // in the two boxes. With a reported station of "112" and an empty les the box shows 112; once
    // les is "203" it shows 203.
    const LandMobileAlert::GeneratorChoice &choice = m_alert.Generator();
    findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentText(choice.les.isEmpty() ? m_reportedLes : choice.les);
    findChild<LandMobileNatureCombo *>()->SetRow(choice.natureRow);
}

// Also the slot for a language change. It touches captions only, so the station survives; the
// nature list rewords itself.
void DistressGeneratorLMForm::LoadCaptions()
{
    const auto set = [this](const char *name, int id, const char *design) {
        findChild<QLabel *>(QLatin1String(name))->setText(Caption(m_texts, id, design));
    };
    setWindowTitle(Caption(m_texts, WindowCaption, "Land Mobile Distress Generator Settings"));
    findChild<QGroupBox *>(QStringLiteral("Frame2"))->setTitle(Caption(m_texts, FrameCaption, "Landmobile Distress Generator"));
    set("Label37", StationLabel, "Land Station:");
    set("Label1", NatureLabel, "Distress nature:");
    set("Label31", Latitude, "Latitude:");
    set("Label32", Longitude, "Longitude:");
    set("Label33", Course, "Course:");
    set("Label34", Speed, "Speed:");
    // m_updatedAt already holds the complete line, prefix included, and so replaces the caption
    // instead of following it. It keeps its wording when the language changes.
    if (m_updatedAt.isEmpty())
        set("UpdatedLabel", UpdatedAt, "Updated at:");
    else
        findChild<QLabel *>(QStringLiteral("UpdatedLabel"))->setText(m_updatedAt);
    findChild<QPushButton *>(QStringLiteral("OKButton"))->setText(Caption(m_texts, Ok, "OK"));
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setText(Caption(m_texts, Cancel, "Cancel"));
}

void DistressGeneratorLMForm::OKButton_Click()
{
    // The station goes out as the text in the box, listed or not. The nature goes as a row, or as
    // no value when the text matches no row, and SendGenerator decides whether that is acceptable.
    const QString station = findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText();
    const auto *nature = findChild<LandMobileNatureCombo *>(QStringLiteral("DistressNatureCombo"));
    if (m_alert.SendGenerator(station, nature->Row()) == LandMobileAlert::Outcome::Refused) {
        findChild<QLabel *>(QStringLiteral("NoticeLabel"))->setText(m_alert.RefusalText());
        return;
    }
    // Reached for every outcome but Refused. The window is deleted later from the event loop, not
    // inside this call.
    close();
}
