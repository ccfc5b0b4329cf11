/*
 * Builds an edit window for six vessel texts, one labelled row each. The constructor lays out the
 * rows and then fills them from the settings; OKButton_Click gathers them, stores them through the
 * same settings object, announces it and closes. Cancel goes straight to QDialog::reject, so edits
 * are dropped and nothing is written. The settings are held by reference and must outlive the
 * window.
 */
#include "VesselDataForm.h"

#include "vessel/VesselData.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
// Ids handed to Caption: renumbering one makes its control ask for a different text.
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    WindowCaption = 2521,
    FlagCaption = 2522,
    CargoCaption = 2523,
    DestinationCaption = 2524,
    TypeCaption = 2525,
    CommentCaption = 2526,
    Description = 2527,
    NameCaption = 2528
};
}

VesselDataForm::VesselDataForm(UserSettings &settings, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("VesselDataForm"));
    setWindowTitle(Caption(texts, WindowCaption, "Vessel data"));
    auto *form = new QFormLayout(this);
    auto *description = new QLabel(Caption(texts, Description, ""), this);
    description->setObjectName(QStringLiteral("LabelDescription"));
    description->setWordWrap(true);
    form->addRow(description);
    // Adds one row and returns its box for the member that OKButton_Click reads later. Rows stand
    // in the order of the calls, so moving a call moves the row.
    const auto field = [&](const char *name, const char *label, int caption, const char *design) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        auto *text = new QLabel(Caption(texts, caption, design), this);
        text->setObjectName(QLatin1String(label));
        form->addRow(text, box);
        return box;
    };
    m_name = field("VesselName", "LabelVesselName", NameCaption, "Name of vessel:");
    m_type = field("VesselType", "LabelVesselType", TypeCaption, "Vessel type:");
    m_flag = field("Flag", "LabelFlag", FlagCaption, "Flag:");
    m_destination = field("Destination", "LabelDestination", DestinationCaption, "Destination");
    m_cargo = field("Cargo", "LabelCargo", CargoCaption, "Cargo:");
    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(QStringLiteral("Comment"));
    auto *commentLabel = new QLabel(Caption(texts, CommentCaption, "Comment:"), this);
    commentLabel->setObjectName(QStringLiteral("LabelComment"));
    form->addRow(commentLabel, m_comment);

    // Enter belongs to the texts: neither button is the default.
    auto *ok = new QPushButton(Caption(texts, Ok, "OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Qt makes push buttons inside a dialog auto-default; without this, Enter in a line edit would
    // press one.
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(Caption(texts, Cancel, "Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &VesselDataForm::OKButton_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);

    const VesselDescription vessel = VesselData::Load(settings);
    m_name->setText(vessel.VesselName);
    m_type->setText(vessel.VesselType);
    m_flag->setText(vessel.VesselFlag);
    m_destination->setText(vessel.VesselDestination);
    m_cargo->setText(vessel.VesselCargo);
    m_comment->setPlainText(vessel.VesselComment);
}

void VesselDataForm::OKButton_Click()
{
    // The braces fill the description by position and all six values are strings: a swapped pair
    // would compile and store texts under the wrong names.
    VesselData::Save(m_settings, {m_name->text(), m_type->text(), m_flag->text(), m_destination->text(), m_cargo->text(),
                                  m_comment->toPlainText()});
    // Sent after the store, so a listener that reads the settings again finds the new name.
    emit Saved();
    accept();
}
