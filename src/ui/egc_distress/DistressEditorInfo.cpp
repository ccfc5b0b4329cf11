/*
 * Builds a small prompt with one or two buttons and keeps the number of the button pressed. The
 * kind given at construction settles the buttons and their captions, and a change of language
 * loads the captions again.
 */
#include "DistressEditorInfo.h"

#include "ui_support/Caption.h"

#include "l10n/Localisation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Ok = 1906,
    No = 2206,
    Yes = 2207
};
}

DistressEditorInfo::DistressEditorInfo(Kind kind, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_kind(kind), m_texts(texts)
{
    // The object name tells the two kinds apart; the child names below are what SetText and
    // LoadCaptions search for.
    setObjectName(kind == Kind::YesNo ? QStringLiteral("DistressEditorInfo1") : QStringLiteral("DistressEditorInfo2"));
    setWindowTitle(QStringLiteral("Customize caption text"));
    auto *text = new QLabel(QStringLiteral("Customize label text"), this);
    text->setObjectName(QStringLiteral("DistressEditorInfoText"));
    text->setWordWrap(true);
    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    // Enter presses this button, so in the Yes or No prompt it answers Yes.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { Answer(1); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    if (kind == Kind::YesNo) {
        auto *cancel = new QPushButton(this);
        cancel->setObjectName(QStringLiteral("CancelButton"));
        connect(cancel, &QPushButton::clicked, this, [this] { Answer(2); });
        buttons->addWidget(cancel);
    }
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // Needs the buttons to exist already, since it finds them by name.
    LoadCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &DistressEditorInfo::LoadCaptions);
}

void DistressEditorInfo::SetText(const QString &text)
{
    findChild<QLabel *>(QStringLiteral("DistressEditorInfoText"))->setText(text);
}

void DistressEditorInfo::LoadCaptions()
{
    auto *ok = findChild<QPushButton *>(QStringLiteral("OKButton"));
    // A notice has no CancelButton, so the method must return before looking for it.
    if (m_kind == Kind::Notice) {
        ok->setText(Caption(m_texts, Ok, "OK"));
        return;
    }
    ok->setText(Caption(m_texts, Yes, "Yes"));
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setText(Caption(m_texts, No, "No"));
}

void DistressEditorInfo::Answer(int result)
{
    // Stored before hiding, because hiding ends a modal exec() and the caller may then read
    // Result().
    m_result = result;
    hide();
}
