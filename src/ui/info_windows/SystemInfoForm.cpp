/*
 * Shows a fixed list of facts as rows of name, separator and value, all driven by the Rows table.
 * The constructor makes three labels for each row and gives them object names, by which
 * SetCaptions and Update find them again. SetCaptions writes the names and resets the values to a
 * placeholder; Update then calls the reader passed in and fills the values. The two must therefore
 * run in that order for the values to be seen.
 */
#include "SystemInfoForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/Localisation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Ok = 3,
    Info = 12,
    Unknown = 316,
    WindowCaption = 2495,
    Separator = 2566
};

// The rows in order: the name label and its string id, the value label.
const struct
{
    const char *label;
    int id;
    // The English text handed to Caption together with the id.
    const char *design;
    const char *value;
    // The member of SystemInformation that fills the value label, so that Update needs no case for
    // each row: the first row puts programVersion into SwVersion.
    QString SystemInformation::*field;
} Rows[] = {
    {"SoftwareVersionLabel", 2497, "Brevanto version", "SwVersion", &SystemInformation::programVersion},
    {"MobileTypeLabel", 2500, "Mobile type", "MobileType", &SystemInformation::mobileClass},
    {"ProductLabel", 2501, "Product", "Product", &SystemInformation::model},
    {"SolasLabel", 2502, "SOLAS type", "Solas", &SystemInformation::solasType},
    {"TransceiverSWLabel", 2496, "Transceiver firmware", "TransceiverSw", &SystemInformation::firmware},
    {"SerieNrLabel", 2498, "Transceiver S/N", "SerieNr", &SystemInformation::serialNumber},
    {"MobileNumberLabel", 2499, "Mobile number", "MobileNumber", &SystemInformation::mobileNumber},
    {"ComPortLabel", 3012, "Connection", "ComPort", &SystemInformation::connection},
};

// Widths of the name and value columns, in pixels at the window's design size.
constexpr int NameWidth = 190;
constexpr int ValueWidth = 246;
}

// The reader is called before the constructor ends, so it must be callable already; an empty
// std::function would throw. It is kept and called again at each Update.
SystemInfoForm::SystemInfoForm(std::function<SystemInformation()> read, const Localisation &texts, QWidget *owner)
    : QDialog(owner), m_read(std::move(read)), m_texts(texts), m_frame(new QGroupBox(this)), m_ok(new QPushButton(this))
{
    setObjectName(QStringLiteral("SystemInfoForm"));
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    auto *grid = new QGridLayout(m_frame);
    grid->setHorizontalSpacing(6);
    int row = 0;
    // The object names made here are the keys for later look-ups. The first row gets
    // SoftwareVersionLabel, Label1_0 and SwVersion, the last ComPortLabel, Label1_7 and ComPort. A
    // new row needs only an entry in the table, with names not used by another label.
    for (const auto &r : Rows) {
        auto *name = new QLabel(m_frame);
        name->setObjectName(QLatin1String(r.label));
        name->setMinimumWidth(NameWidth);
        auto *separator = new QLabel(m_frame);
        separator->setObjectName(QStringLiteral("Label1_%1").arg(row));
        auto *value = new QLabel(m_frame);
        value->setObjectName(QLatin1String(r.value));
        value->setMinimumWidth(ValueWidth);
        // What the transceiver reported is shown as it came.
        value->setTextFormat(Qt::PlainText);
        grid->addWidget(name, row, 0);
        grid->addWidget(separator, row, 1);
        grid->addWidget(value, row, 2);
        ++row;
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttons);
    // Ties the window to the size its layout asks for: the user cannot resize it, and it grows
    // when a longer value or caption needs more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(&texts, &Localisation::LanguageChanged, this, &SystemInfoForm::SetCaptions);
    // The labels must exist by now, and Update must follow, since SetCaptions overwrites every
    // value.
    SetCaptions();
    Update();
    adjustSize();
    CentreOverMainWindow(*this, owner);
}

void SystemInfoForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "System Information"));
    m_frame->setTitle(Caption(m_texts, Info, "Info"));
    m_ok->setText(Caption(m_texts, Ok, "&OK"));
    // The English text is in angle brackets; the value labels are set to plain text, so it is
    // shown as written and not taken for a tag.
    const QString unknown = Caption(m_texts, Unknown, "<unknown>");
    const QString separator = Caption(m_texts, Separator, ":");
    int row = 0;
    for (const auto &r : Rows) {
        // The look-ups are used without a null check, which relies on the constructor having named
        // a label for each entry of the table.
        findChild<QLabel *>(QLatin1String(r.label))->setText(Caption(m_texts, r.id, r.design));
        findChild<QLabel *>(QStringLiteral("Label1_%1").arg(row++))->setText(separator);
        findChild<QLabel *>(QLatin1String(r.value))->setText(unknown);
    }
}

void SystemInfoForm::Update()
{
    // Read once for the whole pass, so that all rows come from the same snapshot.
    const SystemInformation info = m_read();
    for (const auto &r : Rows)
        findChild<QLabel *>(QLatin1String(r.value))->setText(info.*r.field);
}
