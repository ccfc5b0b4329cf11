#include "MessageReportingForm.h"

#include "NamedLabel.h"
#include "OkCancelButtons.h"

#include "msgreport/MessageReporting.h"

#include "l10n/Localisation.h"
#include "settings/CConfiguration.h"
#include "ui_support/Caption.h"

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

QLineEdit *Field(const char *name, const QString &tip, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setToolTip(tip);
    return field;
}

QCheckBox *Check(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
}

MessageReportingForm::MessageReportingForm(MessageReporting &reporting, const CConfiguration &configuration,
                                           const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_reporting(reporting), m_configuration(configuration)
{
    setObjectName(QStringLiteral("MessageReportingForm"));
    setWindowTitle(Caption(texts, WindowCaption, "Message Reporting Setup"));
    auto *schedule = new QGroupBox(Caption(texts, ScheduleCaption, "Repeat the reports at UTC time:"), this);
    schedule->setObjectName(QStringLiteral("Frame1"));
    auto *times = new QGridLayout(schedule);
    const auto time = [&](int row, const char *name, const char *label, int caption, const char *design, int tip) {
        QLineEdit *field = Field(name, texts.LoadResString(tip), schedule);
        times->addWidget(NamedLabel(label, Caption(texts, caption, design), schedule), row, 0);
        times->addWidget(field, row, 1);
        return field;
    };
    m_month = time(0, "MonthText", "Label5", MonthCaption, "Month", MonthTip);
    m_dayOfMonth = time(1, "DayOfMonthText", "Label4", DayOfMonthCaption, "Day of Month", DayOfMonthTip);
    m_dayOfWeek = time(2, "DayOfWeekText", "Label3", DayOfWeekCaption, "Day of Week", DayOfWeekTip);
    m_hour = time(3, "HourOfDayText", "Label2", HourCaption, "Hour", HourTip);
    m_minute = time(4, "MinuteOfDayText", "Label1", MinuteCaption, "Minute", MinuteTip);
    m_minute->setMaxLength(29);
    m_minute->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*,-]*")), m_minute));

    m_destination = new QComboBox(this);
    m_destination->setObjectName(QStringLiteral("rsDestinationAddressText"));
    m_destination->setEditable(true);
    m_destination->setInsertPolicy(QComboBox::NoInsert);
    m_destination->setToolTip(texts.LoadResString(DestinationTip));
    m_confirmation = Check("ConfirmationCheck", Caption(texts, ConfirmationCaption, "Confirmation Request"), this);
    m_print = Check("NoPrintCopyCheck", Caption(texts, PrintCaption, "Print upon send"), this);
    m_function = Check("rsFunctionCheck", Caption(texts, FunctionCaption, "Enable"), this);

    // The PIN opens the transceiver's position to a remote poll: it is shown only on demand.
    m_pin = Field("PINCodeText", texts.LoadResString(PinTip), this);
    m_pin->setMaxLength(12);
    m_pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), m_pin));
    m_pin->setEchoMode(QLineEdit::Password);
    QCheckBox *reveal = Check("ShowPINCheck", Caption(texts, ShowPin, "Show password"), this);
    connect(reveal, &QCheckBox::toggled, m_pin,
            [this](bool shown) { m_pin->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });

    const OkCancelButtons buttons(this, Caption(texts, Ok, "OK"), Caption(texts, Cancel, "Cancel"));
    connect(buttons.ok, &QPushButton::clicked, this, &MessageReportingForm::OKButton_Click);

    auto *grid = new QGridLayout(this);
    grid->addWidget(schedule, 0, 0, 1, 3);
    grid->addWidget(NamedLabel("Label12", Caption(texts, AddressCaption, "Address"), this), 1, 0);
    grid->addWidget(m_destination, 1, 1, 1, 2);
    grid->addWidget(m_confirmation, 2, 1);
    grid->addWidget(m_print, 2, 2);
    grid->addWidget(m_function, 3, 1);
    grid->addWidget(NamedLabel("Label6", Caption(texts, PinCaption, "Password:"), this), 4, 0);
    grid->addWidget(m_pin, 4, 1);
    grid->addWidget(reveal, 4, 2);
    grid->addWidget(buttons.ok, 5, 1);
    grid->addWidget(buttons.cancel, 5, 2);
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
    m_destination->clear();
    m_destination->addItems(m_reporting.DestinationNames());
    m_destination->setCurrentIndex(-1);
    m_destination->setEditText(m_reporting.Destination());
}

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
    std::array<QString, 4> defaultLes;
    for (quint8 ocean = 0; ocean < 4; ++ocean)
        defaultLes[ocean] = m_configuration.DefaultLes(ocean).value_or(QString());
    // Without a link or a known destination nothing goes out: the operator is told, the entry stays.
    if (m_reporting.SetUp(s, m_destination->currentText(), defaultLes) == MessageReporting::Outcome::Sent)
        accept();
}
