/*
 * Displays two outcome texts, one for the latest alert and one for the latest test, under two
 * explanatory lines. The constructor builds named labels and LoadCaptions words them, leaving
 * "none" in both outcome fields. ShowOutcomes then overwrites those fields, so it has to be called
 * after construction and again for each new answer.
 */
#include "LatestDistressForm.h"

#include "ui_support/Caption.h"

#include "l10n/Localisation.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    WindowCaption = 400,
    LatestAlert = 403,
    Ok = 2187,
    TestIsLinkTest = 2331,
    None = 2332,
    WhatThisShows = 2333,
    LatestTest = 2334
};

// Word wrap is on for captions and values alike, since the explanatory lines and the outcomes can
// be long.
QLabel *Named(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}
}

LatestDistressForm::LatestDistressForm(const Localisation &texts, QWidget *parent) : QDialog(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("LatestDistressForm"));
    // Deletion on close turns the QPointer in DistressWindows null, which is how the next answer
    // comes to open a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *fields = new QFormLayout;
    fields->addRow(Named("LatestDistressLabel", this), Named("LatestDistressField", this));
    fields->addRow(Named("LatestDistressTestLabel", this), Named("LatestDistressTestField", this));
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Named("InfoLabel", this));
    layout->addWidget(Named("InfoLabel2", this));
    layout->addLayout(fields);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Needs the labels and the button in place, as it looks them up by name.
    LoadCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &LatestDistressForm::LoadCaptions);
}

void LatestDistressForm::LoadCaptions()
{
    // The name must be that of a label made in the constructor, because the lookup result is used
    // directly.
    const auto set = [this](const char *name, int id, const char *design) {
        findChild<QLabel *>(QLatin1String(name))->setText(Caption(m_texts, id, design));
    };
    setWindowTitle(Caption(m_texts, WindowCaption, "Latest distress info"));
    set("InfoLabel", WhatThisShows, "This window displays information on the latest Distress Alert and latest Distress test.");
    set("InfoLabel2", TestIsLinkTest, "The status of the latest Distress test is the result of the last Link/PVT test performed.");
    set("LatestDistressLabel", LatestAlert, "Latest Distress Alert:");
    set("LatestDistressTestLabel", LatestTest, "Latest Distress test:");
    set("LatestDistressField", None, "none");
    set("LatestDistressTestField", None, "none");
    findChild<QPushButton *>(QStringLiteral("OKButton"))->setText(Caption(m_texts, Ok, "Ok"));
}

// The texts are shown exactly as given: an empty outcome leaves its field blank and does not bring
// "none" back.
void LatestDistressForm::ShowOutcomes(const LatestDistress::Outcomes &outcomes)
{
    findChild<QLabel *>(QStringLiteral("LatestDistressField"))->setText(outcomes.alert);
    findChild<QLabel *>(QStringLiteral("LatestDistressTestField"))->setText(outcomes.test);
}
