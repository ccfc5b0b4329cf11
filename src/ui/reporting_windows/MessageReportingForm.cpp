/*
 * Lets the operator edit the message reporting settings and hands them to MessageReporting. The
 * constructor builds the controls without texts, and SetCaptions then finds each one by its object
 * name and writes its caption or tip from one table. Fill copies the current settings into the
 * controls; OKButton_Click gathers them into a new settings object and passes it to SetUp with the
 * chosen destination and the default station of each ocean region. The window's own controls hold
 * the edits until then, so Cancel leaves the settings as they were.
 */
#include "MessageReportingForm.h"

#include "ControlCaption.h"
#include "NamedLabel.h"
#include "OkCancelButtons.h"

#include "msgreport/MessageReporting.h"

#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    HourCaption = 2229,
    WindowCaption = 2364,
    DestinationTip = 2365,
    ConfirmationCaption = 2366,
    PinTip = 2367,
    PrintCaption = 2368,
    ScheduleCaption = 2369,
    MonthTip = 2370,
    DayOfMonthTip = 2371,
    DayOfWeekTip = 2372,
    HourTip = 2373,
    MinuteTip = 2374,
    MonthCaption = 2375,
    DayOfMonthCaption = 2376,
    DayOfWeekCaption = 2377,
    MinuteCaption = 2378,
    AddressCaption = 2380,
    PinCaption = 2381,
    FunctionCaption = 2981,
    ShowPin = 3220
};

// The object name is more than a label for tests: SetCaptions looks the control up by it.
QLineEdit *Field(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

QCheckBox *Check(const char *name, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A caption and a tool tip of the window, by string id; tip 0: none.
struct Texted
{
    const char *control;
    int caption;
    const char *design;
    int tip;
};

// Each name must match the object name of a control the constructor makes, because SetCaptions
// uses what it finds without a check. A row carries either a caption with its English text or a
// tip: "Label2" gets the text "Hour", while the field beside it, "HourOfDayText", gets the tip
// HourTip and keeps its content.
const Texted Captions[] = {
    {"Frame1", ScheduleCaption, "Repeat the reports at UTC time:", 0},
    {"Label5", MonthCaption, "Month", 0},
    {"Label4", DayOfMonthCaption, "Day of Month", 0},
    {"Label3", DayOfWeekCaption, "Day of Week", 0},
    {"Label2", HourCaption, "Hour", 0},
    {"Label1", MinuteCaption, "Minute", 0},
    {"Label12", AddressCaption, "Address", 0},
    {"Label6", PinCaption, "Password:", 0},
    {"ConfirmationCheck", ConfirmationCaption, "Confirmation Request", 0},
    {"NoPrintCopyCheck", PrintCaption, "Print upon send", 0},
    {"rsFunctionCheck", FunctionCaption, "Enable", 0},
    {"ShowPINCheck", ShowPin, "Show password", 0},
    {"OKButton", Ok, "OK", 0},
    {"CancelButton", Cancel, "Cancel", 0},
    {"MonthText", 0, nullptr, MonthTip},
    {"DayOfMonthText", 0, nullptr, DayOfMonthTip},
    {"DayOfWeekText", 0, nullptr, DayOfWeekTip},
    {"HourOfDayText", 0, nullptr, HourTip},
    {"MinuteOfDayText", 0, nullptr, MinuteTip},
    {"rsDestinationAddressText", 0, nullptr, DestinationTip},
    {"PINCodeText", 0, nullptr, PinTip},
};
}

MessageReportingForm::MessageReportingForm(MessageReporting &reporting, const CConfiguration &configuration,
                                           const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_reporting(reporting), m_configuration(configuration), m_texts(texts)
{
    setObjectName(QStringLiteral("MessageReportingForm"));
    auto *schedule = new QGroupBox(this);
    schedule->setObjectName(QStringLiteral("Frame1"));
    auto *times = new QGridLayout(schedule);
    // Puts a label and its field side by side in one row of the group; the label stays empty until
    // SetCaptions fills it by name.
    const auto time = [&](int row, const char *name, const char *label) {
        QLineEdit *field = Field(name, schedule);
        times->addWidget(NamedLabel(QLatin1String(label), QString(), schedule), row, 0);
        times->addWidget(field, row, 1);
        return field;
    };
    m_month = time(0, "MonthText", "Label5");
    m_dayOfMonth = time(1, "DayOfMonthText", "Label4");
    m_dayOfWeek = time(2, "DayOfWeekText", "Label3");
    m_hour = time(3, "HourOfDayText", "Label2");
    m_minute = time(4, "MinuteOfDayText", "Label1");
    m_minute->setMaxLength(29);
    // Takes digits, "*", "," and "-", so "0,30" or "10-20" can be typed but "5/10" stops at the
    // slash. An empty field is accepted too. The other four time fields have no such limit.
    m_minute->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*,-]*")), m_minute));

    m_destination = new QComboBox(this);
    m_destination->setObjectName(QStringLiteral("rsDestinationAddressText"));
    m_destination->setEditable(true);
    // An address typed by hand stays in the edit line and does not join the list when Enter is
    // pressed.
    m_destination->setInsertPolicy(QComboBox::NoInsert);
    m_confirmation = Check("ConfirmationCheck", this);
    m_print = Check("NoPrintCopyCheck", this);
    m_function = Check("rsFunctionCheck", this);

    // The PIN opens the transceiver's position to a remote poll: it is shown only on demand.
    m_pin = Field("PINCodeText", this);
    m_pin->setMaxLength(12);
    // Letters and digits without accents or spaces; together with the length limit this allows
    // from 0 to 12 characters.
    m_pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), m_pin));
    m_pin->setEchoMode(QLineEdit::Password);
    QCheckBox *reveal = Check("ShowPINCheck", this);
    // The echo mode changes the display alone: text() returns the real PIN in both modes, so OK
    // works the same whether it is shown or masked.
    connect(reveal, &QCheckBox::toggled, m_pin,
            [this](bool shown) { m_pin->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });

    // The struct is a local, but its buttons are children of the window and live as long as it
    // does. Cancel is already connected.
    const OkCancelButtons buttons(this, QString(), QString());
    connect(buttons.ok, &QPushButton::clicked, this, &MessageReportingForm::OKButton_Click);

    auto *grid = new QGridLayout(this);
    grid->addWidget(schedule, 0, 0, 1, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Label12"), QString(), this), 1, 0);
    grid->addWidget(m_destination, 1, 1, 1, 2);
    grid->addWidget(m_confirmation, 2, 1);
    grid->addWidget(m_print, 2, 2);
    grid->addWidget(m_function, 3, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label6"), QString(), this), 4, 0);
    grid->addWidget(m_pin, 4, 1);
    grid->addWidget(reveal, 4, 2);
    grid->addWidget(buttons.ok, 5, 1);
    grid->addWidget(buttons.cancel, 5, 2);
    // Must follow the creation of every control named in the table, or the lookup by name would
    // find nothing.
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &MessageReportingForm::SetCaptions);
}

void MessageReportingForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Message Reporting Setup"));
    for (const Texted &t : Captions) {
        auto *control = findChild<QWidget *>(QLatin1String(t.control));
        if (t.tip)
            control->setToolTip(m_texts.LoadResString(t.tip));
        // Rows with a tip alone end here; their English text is null.
        if (!t.caption)
            continue;
        SetCaption(control, Caption(m_texts, t.caption, t.design));
    }
    GrowToContents(*this);
}

void MessageReportingForm::Fill()
{
    const MessageReportingSettings &s = m_reporting.Settings();
    m_month->setText(s.MonthText);
    m_dayOfMonth->setText(s.DayOfMonthText);
    m_dayOfWeek->setText(s.DayOfWeekText);
    m_hour->setText(s.HourOfDayText);
    m_minute->setText(s.MinuteOfDayText);
    m_print->setChecked(s.NoPrintCopy);
    m_confirmation->setChecked(s.Confirmation);
    m_pin->setText(s.PINCodeText);
    m_function->setChecked(s.Function);
    // Emptied first, so that a second Fill does not list the names twice.
    m_destination->clear();
    m_destination->addItems(m_reporting.DestinationNames());
    // Filling an empty combo box selects its first entry. Dropping that selection, and only then
    // setting the text, shows the stored destination even when it is not among the names; the
    // other way round, the reset would clear the text.
    m_destination->setCurrentIndex(-1);
    m_destination->setEditText(m_reporting.Destination());
}

// Builds the settings from the controls alone, so a field added to the window must be read here as
// well as written in Fill.
void MessageReportingForm::OKButton_Click()
{
    MessageReportingSettings s;
    s.MonthText = m_month->text();
    s.DayOfMonthText = m_dayOfMonth->text();
    s.DayOfWeekText = m_dayOfWeek->text();
    s.HourOfDayText = m_hour->text();
    s.MinuteOfDayText = m_minute->text();
    s.NoPrintCopy = m_print->isChecked();
    s.Confirmation = m_confirmation->isChecked();
    s.PINCodeText = m_pin->text();
    s.Function = m_function->isChecked();
    // One entry for each ocean region, 0 to 3; a region without a default station gives an empty
    // string, so the positions still match the region numbers.
    std::array<QString, 4> defaultLes;
    for (quint8 ocean = 0; ocean < 4; ++ocean)
        defaultLes[ocean] = m_configuration.DefaultLes(ocean).value_or(QString());
    // Without a link or a known destination nothing goes out: the operator is told, the entry stays.
    if (m_reporting.SetUp(s, m_destination->currentText(), defaultLes) == MessageReporting::Outcome::Sent)
        accept();
}
