#include "LesEditForm.h"

#include "les_isp/LesServices.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LesEditForm::LesEditForm(LesServices &services, const QString &lesNo, const QString &lesName, QWidget *parent)
    : QDialog(parent), m_services(services), m_name(new QLineEdit(lesName, this)), m_info(new QPushButton(QStringLiteral("Info"), this)),
      m_loadedName(lesName)
{
    setObjectName(QStringLiteral("LesEditForm"));
    setWindowTitle(QStringLiteral("Change LES Name"));
    auto *number = new QLabel(lesNo, this);
    number->setObjectName(QStringLiteral("LesNo"));
    m_name->setObjectName(QStringLiteral("LESName"));
    m_info->setObjectName(QStringLiteral("InfoButton"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    buttons->addButton(m_info, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LesEditForm::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("LES Number:"), number);
    form->addRow(QStringLiteral("LES Name:"), m_name);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    m_services.SetShownStation(lesNo);
    // Set once: the state of the link at opening decides, and a press checks it again.
    m_info->setEnabled(m_services.CanAskServices());
    connect(m_info, &QPushButton::clicked, this, [this] { m_services.RequestLesServices(); });
}

QString LesEditForm::Name() const
{
    return m_name->text();
}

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
