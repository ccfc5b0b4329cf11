/*
 * Shows one report as text under a title, with an OK button that closes the window.
 */
#include "ProgramStatusForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ProgramStatusForm::ProgramStatusForm(QWidget *parent) : QDialog(parent), m_status(new QLabel(QStringLiteral("Program Status Info"), this))
{
    setObjectName(QStringLiteral("ProgramStatusForm"));
    setWindowTitle(QStringLiteral("Program Status"));
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setFont(QFont(QStringLiteral("Arial")));
    // Without this QLabel guesses the format, and a report that looks like markup would be
    // rendered instead of shown as it is.
    m_status->setTextFormat(Qt::PlainText);
    auto *close = new QPushButton(QStringLiteral("OK"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(close, 0, Qt::AlignRight);
}

// An empty caption keeps the present title, which in a reused window is that of the report before.
void ProgramStatusForm::SetReport(const QString &caption, const QString &report)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
    m_status->setText(report);
}
