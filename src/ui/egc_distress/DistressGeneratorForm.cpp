/*
 * Lets the operator prepare a distress alert: a land earth station for each ocean region,
 * position, course and speed, and the nature of distress. The constructor builds the widgets,
 * Form_Load fills them from the configuration and the generator's values, and LoadCaptions labels
 * them, again at each change of language. OK gathers the widgets into an Entry for the generator,
 * then closes the form or shows the notice that came back. The Fields table ties these steps
 * together: its order is shared by the grid, the loaded values and the Entry.
 */
#include "DistressGeneratorForm.h"

#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include "distress/DistressGenerator.h"

#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "desktop/UserPrompt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace
{
// FirstOceanRegion and FirstNature each open a run of consecutive numbers: 4932 to 4935 for the
// four oceans and 4940 to 4950 for the eleven natures. The index of a row or button is added to
// them.
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    AutomaticLes = 2211,
    Speed = 2219,
    Course = 2220,
    Longitude = 2221,
    Latitude = 2222,
    Degrees = 2223,
    Minutes = 2224,
    NorthSouth = 2226,
    WestEast = 2227,
    Knots = 2228,
    Hour = 2229,
    Position = 2405,
    WindowCaption = 4930,
    LesFrame = 4931,
    FirstOceanRegion = 4932,
    Hundredths = 4936,
    UpdatedAtUtc = 4937,
    UseGps = 4938,
    ReasonFrame = 4939,
    FirstNature = 4940
};

// The order fixes the row of each ocean and must agree with the order of the lists from
// DistressSetUp::LesLists.
const char *const OceanCaptions[] = {"Atlantic Ocean Region West:", "Atlantic Ocean Region East:", "Pacific Ocean Region:",
                                     "Indian Ocean Region:"};
// The position in this array is also the button id and the nature index handed to the generator.
// The doubled ampersand shows as a single one, since a lone one would mark a shortcut key.
const char *const NatureCaptions[] = {"Undesignated", "Explosion/Fire", "Flooding", "Collision", "Grounding", "Listing",
                                      "Sinking", "Disabled && adrift", "Abandoning ship", "Req. assistance", "Piracy"};

// Describes one input field and the label above it. A new row also needs its place in the value
// array of Form_Load and the pointer array of Entry, which are matched by position alone.
struct FieldLayout
{
    // Object name of the line edit; a notice from the generator names its field the same way.
    const char *name;
    const char *label;
    int rowCaption;   // 0: the label holds the unit alone
    int unitCaption;
    int maxLength;   // 0: no limit
    // Pattern the whole content must match; each one also accepts an empty field.
    const char *keys;
};

// The position, time, course and speed fields in the order of their rows, each under its unit,
// the first of a row also under the row's name.
const FieldLayout Fields[] = {
    {"LatDegText", "LabelLatDeg", Latitude, Degrees, 3, "[0-9]*"},
    {"LatMinText", "LabelLatMin", 0, Minutes, 2, "[0-9]*"},
    {"LatHundText", "LabelLatHund", 0, Hundredths, 3, "[0-9]*"},
    {"NordSydText", "LabelLatNS", 0, NorthSouth, 1, "[NSns]?"},
    {"LonDegText", "LabelLonDeg", Longitude, Degrees, 3, "[0-9]*"},
    {"LonMinText", "LabelLonMin", 0, Minutes, 2, "[0-9]*"},
    {"LonHundText", "LabelLonHund", 0, Hundredths, 3, "[0-9]*"},
    {"OestVestText", "LabelLonEW", 0, WestEast, 1, "[EWew]?"},
    {"TOPHourText", "LabelHour", UpdatedAtUtc, Hour, 2, "[0-9]*"},
    {"TOPMinText", "LabelMin", 0, Minutes, 2, "[0-9]*"},
    {"CourseText", "LabelCourseDeg", Course, Degrees, 3, "[0-9]*"},
    {"SpeedText", "LabelSpeedKnots", Speed, Knots, 0, "[0-9]*"},
};

// Indexed("LabelLES", 2) gives "LabelLES2", the name under which the widget is found again later.
QString Indexed(const char *name, int i)
{
    return QLatin1String(name) + QString::number(i);
}
}

DistressGeneratorForm::DistressGeneratorForm(Services services, QWidget *parent)
    : QDialog(parent), m_services(services), m_reasons(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("DistressGeneratorForm"));
    // Closing also deletes the form, so code that may run after that must not rely on its widgets.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *lesFrame = new QGroupBox(this);
    lesFrame->setObjectName(QStringLiteral("LESFrame"));
    auto *lesGrid = new QGridLayout(lesFrame);
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(lesFrame);
        label->setObjectName(Indexed("LabelLES", i));
        auto *list = new QComboBox(lesFrame);
        list->setObjectName(Indexed("DistressLesList", i));
        // As wide as its longest choice, which a change of language may lengthen.
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto *automatic = new QLabel(lesFrame);
        automatic->setObjectName(Indexed("LabelAutoLes", i));
        // The list and the automatic label share column 1 of the row; Form_Load shows just one of
        // them.
        lesGrid->addWidget(label, i, 0);
        lesGrid->addWidget(list, i, 1);
        lesGrid->addWidget(automatic, i, 1);
    }

    auto *positionFrame = new QGroupBox(this);
    positionFrame->setObjectName(QStringLiteral("PositionFrame"));
    auto *positionGrid = new QGridLayout(positionFrame);
    for (int i = 0; i < int(std::size(Fields)); ++i) {
        auto *field = new QLineEdit(positionFrame);
        field->setObjectName(QLatin1String(Fields[i].name));
        if (Fields[i].maxLength > 0)
            field->setMaxLength(Fields[i].maxLength);
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(Fields[i].keys)), field));
        // N, S, E and W are taken in either case and shown in capitals.
        if (Fields[i].maxLength == 1)
            connect(field, &QLineEdit::textEdited, field, [field](const QString &text) { field->setText(text.toUpper()); });
        auto *label = new QLabel(positionFrame);
        label->setObjectName(QLatin1String(Fields[i].label));
        // Four fields to a row, each taking two grid rows, label above field. The division comes
        // first: for TOPMinText, i = 9 gives 9 / 4 * 2 = 4 for the label, 5 for the field, and
        // column 1.
        positionGrid->addWidget(label, i / 4 * 2, i % 4);
        positionGrid->addWidget(field, i / 4 * 2 + 1, i % 4);
    }
    m_useGps = new QCheckBox(this);
    m_useGps->setObjectName(QStringLiteral("RadioUseGPS"));
    // Fires only when the state changes, so Form_Load sets the fields itself for the starting
    // state.
    connect(m_useGps, &QCheckBox::toggled, this, [this](bool checked) { EnablePositionFields(!checked); });

    auto *reasonFrame = new QGroupBox(this);
    reasonFrame->setObjectName(QStringLiteral("ReasonFrame"));
    auto *reasonGrid = new QGridLayout(reasonFrame);
    for (int i = 0; i < int(std::size(NatureCaptions)); ++i) {
        auto *option = new QRadioButton(reasonFrame);
        option->setObjectName(Indexed("ReasonOption", i));
        // The id is the nature index, which Entry reads back through checkedId().
        m_reasons->addButton(option, i);
        // Two options to a row: the last one, i = 10, stands in row 5, column 0.
        reasonGrid->addWidget(option, i / 2, i % 2);
    }

    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DistressGeneratorForm::OKButton_Click);
    auto *cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // Leaves without calling the generator, so the entries are dropped with the form.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lesFrame);
    layout->addWidget(positionFrame);
    layout->addWidget(m_useGps);
    layout->addWidget(reasonFrame);
    layout->addLayout(buttons);
    // Must precede LoadCaptions, which renames the first item of each list and so needs the lists
    // filled.
    Form_Load();
    LoadCaptions();
    connect(&services.texts, &Localisation::LanguageChanged, this, &DistressGeneratorForm::LoadCaptions);
}

// "Automatic" is the first choice of every list as well as the label of an ocean without one.
void DistressGeneratorForm::LoadCaptions()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, WindowCaption, "Distress Alert Setup"));
    findChild<QGroupBox *>(QStringLiteral("LESFrame"))->setTitle(Caption(texts, LesFrame, "Land Earth Stations:"));
    const QString automatic = Caption(texts, AutomaticLes, "LES automatically selected by mobile");
    for (int i = 0; i < 4; ++i) {
        findChild<QLabel *>(Indexed("LabelLES", i))->setText(Caption(texts, FirstOceanRegion + i, OceanCaptions[i]));
        findChild<QLabel *>(Indexed("LabelAutoLes", i))->setText(automatic);
        // Renaming the item in place keeps the operator's choice through a change of language.
        findChild<QComboBox *>(Indexed("DistressLesList", i))->setItemText(0, automatic);
    }
    findChild<QGroupBox *>(QStringLiteral("PositionFrame"))->setTitle(Caption(texts, Position, "Position:"));
    for (const FieldLayout &field : Fields) {
        // The first field of a row joins two texts, such as the one for Latitude, a space and the
        // one for Degrees; the others show the unit alone.
        QString caption = texts.LoadResString(field.unitCaption);
        if (field.rowCaption != 0)
            caption = texts.LoadResString(field.rowCaption) + u' ' + caption;
        findChild<QLabel *>(QLatin1String(field.label))->setText(caption);
    }
    m_useGps->setText(Caption(texts, UseGps, "Always use latest position from GPS"));
    findChild<QGroupBox *>(QStringLiteral("ReasonFrame"))->setTitle(Caption(texts, ReasonFrame, "Nature of Distress:"));
    for (int i = 0; i < int(std::size(NatureCaptions)); ++i)
        m_reasons->button(i)->setText(Caption(texts, FirstNature + i, NatureCaptions[i]));
    findChild<QPushButton *>(QStringLiteral("OKButton"))->setText(Caption(texts, Ok, "OK"));
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setText(Caption(texts, Cancel, "Cancel"));
    // Comes last, when all captions have their new text.
    GrowToContents(*this);
}

QLineEdit *DistressGeneratorForm::Field(const char *name) const
{
    return findChild<QLineEdit *>(QLatin1String(name));
}

void DistressGeneratorForm::Form_Load()
{
    const CSession &session = m_services.session;
    // Decides only about the GPS box: units of this family see it, checked at first, with the
    // position fields locked. On others it is hidden and unchecked, and the fields are open.
    const bool everyOcean = session.Is6450Or6470Family();
    // Only "Piracy" is open to a unit with a ship security alert.
    EnableReasonOptions(session.MobileType() != 5);
    const auto lists = DistressSetUp::LesLists(m_services.configuration, session.ProductType(), &m_services.prompt,
                                               m_services.texts);
    for (int i = 0; i < 4; ++i) {
        auto *list = findChild<QComboBox *>(Indexed("DistressLesList", i));
        list->addItems(lists[i].items);
        list->setCurrentIndex(lists[i].selected);
        // A hidden list keeps its items and selection, and Entry still reads its current text.
        list->setVisible(lists[i].shown);
        list->setEnabled(lists[i].shown);
        findChild<QLabel *>(Indexed("LabelAutoLes", i))->setVisible(!lists[i].shown);
    }
    m_useGps->setVisible(everyOcean);
    m_useGps->setChecked(everyOcean);
    // Called directly because unchecking a box that is already unchecked sends no signal.
    EnablePositionFields(!everyOcean);

    // The index must be one of the ids 0 to 10, as any other has no button.
    m_reasons->button(DistressSetUp::NatureIndex(m_services.generator.Values().Nature))->setChecked(true);
    const DistressGeneratorValues &v = m_services.generator.Values();
    // Same order as Fields, twelve values for twelve rows; a swap here would put a value into the
    // wrong field without any error.
    const QString values[] = {v.LatDeg, v.LatMin, v.LatHund, v.NordSyd, v.LonDeg,  v.LonMin,
                              v.LonHund, v.OestVest, v.TOPHour, v.TOPMin, v.Course, v.Speed};
    for (int i = 0; i < int(std::size(Fields)); ++i)
        Field(Fields[i].name)->setText(values[i]);
}

// Runs at loading and whenever the GPS box is toggled. The texts of locked fields stay and are
// still read by Entry.
void DistressGeneratorForm::EnablePositionFields(bool enabled)
{
    for (const FieldLayout &field : Fields)
        Field(field.name)->setEnabled(enabled);
    // This only narrows the reasons for mobile type 5 and leaves them alone otherwise, so toggling
    // the box cannot open them.
    if (enabled && m_services.session.MobileType() == 5)
        EnableReasonOptions(false);
}

void DistressGeneratorForm::EnableReasonOptions(bool enabled)
{
    for (QAbstractButton *option : m_reasons->buttons())
        option->setEnabled(enabled);
    // Has to follow the loop, which has just disabled this option with the rest.
    if (!enabled)
        m_reasons->button(DistressSetUp::PiracyIndex)->setEnabled(true);
}

DistressSetUp::Entry DistressGeneratorForm::Entry() const
{
    DistressSetUp::Entry entry;
    // checkedId() is -1 when no option is checked; that becomes 0, "Undesignated".
    entry.natureIndex = std::max(0, m_reasons->checkedId());
    entry.useGps = m_useGps->isChecked();
    // Pointers in the order of Fields, so that the loop below can write each text into its own
    // member.
    QString *texts[] = {&entry.LatDegText, &entry.LatMinText, &entry.LatHundText, &entry.NordSydText,
                        &entry.LonDegText, &entry.LonMinText, &entry.LonHundText, &entry.OestVestText,
                        &entry.TOPHourText, &entry.TOPMinText, &entry.CourseText, &entry.SpeedText};
    for (int i = 0; i < int(std::size(Fields)); ++i)
        *texts[i] = Field(Fields[i].name)->text();
    // The visible text is passed on, not the index, so the automatic choice arrives in the
    // language shown.
    for (int i = 0; i < 4; ++i)
        entry.lesTexts[i] = findChild<QComboBox *>(Indexed("DistressLesList", i))->currentText();
    return entry;
}

void DistressGeneratorForm::OKButton_Click()
{
    // The generator judges a snapshot of the widgets; the form checks no values of its own beyond
    // the keys and lengths allowed.
    const DistressSetUp::Outcome outcome = m_services.generator.SetUp(Entry());
    if (outcome.sent) {
        close();
        return;
    }
    // Relies on the generator giving a notice whenever it reports the alert as not sent.
    const DistressSetUp::Notice &notice = *outcome.notice;
    // The guarded pointer turns null if the form is deleted before the prompt is answered. A
    // notice without a field name leaves it null from the start, and then no field gets the focus.
    QPointer<QLineEdit> field = notice.field.isEmpty() ? nullptr : Field(notice.field.toLatin1().constData());
    // After OK the field in question is focused with its text selected, ready to be typed over.
    // Another answer, or a field locked by the GPS box, leaves the focus as it is.
    m_services.prompt.Show(notice.text, notice.title, notice.buttons, [field](PromptAnswer answer) {
        if (answer != PromptAnswer::Ok || !field || !field->isEnabled() || !field->isVisible())
            return;
        field->setFocus();
        field->selectAll();
    });
}
