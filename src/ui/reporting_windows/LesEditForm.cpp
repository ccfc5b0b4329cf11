/*
 * Edits the name of one station in a dialog and tells LesServices which station that is. The
 * constructor registers the station and done() clears it again; since OK, Cancel, Esc and closing
 * the window end in done(), the two calls stay paired however the window is left. The caller reads
 * the result through Name(), which after a cancel gives the name the dialog was opened with.
 */
#include "LesEditForm.h"

#include "les_isp/LesServices.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 9,
    Info = 12,
    Ok = 1906,
    WindowCaption = 5100,
    NumberLabel = 5101,
    NameLabel = 5102
};
}

LesEditForm::LesEditForm(LesServices &services, const Localisation &texts, const QString &lesNo, const QString &lesName,
                         QWidget *parent)
    : QDialog(parent), m_services(services), m_texts(texts), m_name(new QLineEdit(lesName, this)), m_info(new QPushButton(this)),
      m_loadedName(lesName)
{
    setObjectName(QStringLiteral("LesEditForm"));
    auto *number = new QLabel(lesNo, this);
    number->setObjectName(QStringLiteral("LesNo"));
    m_name->setObjectName(QStringLiteral("LESName"));
    m_info->setObjectName(QStringLiteral("InfoButton"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    // ActionRole neither accepts nor rejects, so a press of Info leaves the dialog open.
    buttons->addButton(m_info, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LesEditForm::reject);

    auto *form = new QFormLayout;
    m_numberLabel = new QLabel(this);
    m_numberLabel->setObjectName(QStringLiteral("Label1"));
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("Label2"));
    form->addRow(m_numberLabel, number);
    form->addRow(m_nameLabel, m_name);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    m_services.SetShownStation(lesNo);
    // Set once: the state of the link at opening decides, and a press checks it again.
    m_info->setEnabled(m_services.CanAskServices());
    connect(m_info, &QPushButton::clicked, this, [this] { m_services.RequestLesServices(); });
    // Needs the labels and buttons made above; the same method then serves each change of
    // language.
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &LesEditForm::SetCaptions);
}

void LesEditForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Change LES Name"));
    m_numberLabel->setText(Caption(m_texts, NumberLabel, "LES Number:"));
    m_nameLabel->setText(Caption(m_texts, NameLabel, "LES Name:"));
    m_info->setText(Caption(m_texts, Info, "Info"));
    m_ok->setText(Caption(m_texts, Ok, "OK"));
    m_cancel->setText(Caption(m_texts, Cancel, "Cancel"));
    // Comes last, since the texts just set decide how much room is needed.
    GrowToContents(*this);
}

QString LesEditForm::Name() const
{
    return m_name->text();
}

// The text goes back before the dialog ends, so code that runs on its finished signal already
// finds the old name: opened with "A" and changed to "B", Name() gives "A" again.
void LesEditForm::reject()
{
    m_name->setText(m_loadedName);
    QDialog::reject();
}

void LesEditForm::done(int result)
{
    m_services.ClearShownStation();
    QDialog::done(result);
}
