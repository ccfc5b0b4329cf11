#include "NoMsgRepForm.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Ok = 1906,
    WindowCaption = 2395,
    NotSupported = 2396
};
}

NoMsgRepForm::NoMsgRepForm(const Localisation &texts, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NoMsgRepForm"));
    setWindowTitle(Caption(texts, WindowCaption, "Message Reporting"));
    auto *label = new QLabel(Caption(texts, NotSupported, "Message Reporting Not Supported!"), this);
    label->setObjectName(QStringLiteral("Label1"));
    auto *ok = new QPushButton(Caption(texts, Ok, "OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignRight);
}
