/*
 * Shows a station's services as one block of text above an OK button; until SetServices replaces
 * it, the block holds just the word "Services".
 */
#include "LesServicesForm.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LesServicesForm::LesServicesForm(QWidget *parent) : QDialog(parent), m_text(new QLabel(QStringLiteral("Services"), this))
{
    setObjectName(QStringLiteral("LesServicesForm"));
    setWindowTitle(QStringLiteral("LES Services"));
    m_text->setObjectName(QStringLiteral("ServicesText"));
    // Equal character widths keep text that is lined up with spaces in columns.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Plain text keeps characters such as "<" from being read as markup.
    m_text->setTextFormat(Qt::PlainText);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void LesServicesForm::SetServices(const QString &text)
{
    m_text->setText(text);
}
