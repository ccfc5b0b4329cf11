/*
 * Arranges the caller's widgets as a one-line prompt and wires Cancel only, so each window has to
 * connect OK itself.
 */
#include "PromptLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void LayOutPrompt(QDialog &window, QLabel &prompt, QLineEdit &box, QPushButton &ok, QPushButton &cancel)
{
    ok.setObjectName(QStringLiteral("OKButton"));
    cancel.setObjectName(QStringLiteral("CancelButton"));
    ok.setDefault(true);
    auto *buttons = new QHBoxLayout;
    // The stretch takes the spare width and pushes both buttons to the far end.
    buttons->addStretch(1);
    buttons->addWidget(&ok);
    buttons->addWidget(&cancel);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(&prompt);
    layout->addWidget(&box);
    layout->addLayout(buttons);
    QObject::connect(&cancel, &QPushButton::clicked, &window, &QDialog::reject);
}
