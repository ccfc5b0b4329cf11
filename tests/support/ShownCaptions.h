#pragma once

#include "l10n/Localisation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

// A caption the crew sees, in each language as it must read: "" is the window's title, any
// other name a control's text, a frame's title or a drop-down's text, or the control's tool tip
// when tip is set.
struct ShownCaption
{
    const char *control;
    const char *english;
    const char *french;
    const char *russian;
    bool tip = false;
};

inline QString ShownText(const QWidget *form, const char *control, bool tip = false)
{
    if (!*control)
        return form->windowTitle();
    const auto *shown = form->findChild<QWidget *>(QLatin1String(control));
    if (!shown)
        return QStringLiteral("(no %1)").arg(QLatin1String(control));
    if (tip)
        return shown->toolTip();
    if (const auto *button = qobject_cast<const QAbstractButton *>(shown))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(shown))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(shown))
        return frame->title();
    if (const auto *combo = qobject_cast<const QComboBox *>(shown))
        return combo->currentText();
    return {};
}

// A control shows its caption whole when it is as wide as its text asks.
inline bool ShownWhole(const QWidget *form, const ShownCaption &shown)
{
    const auto *control = form->findChild<QWidget *>(QLatin1String(shown.control));
    if (!*shown.control || shown.tip || !control || !control->isVisibleTo(form) || qobject_cast<const QComboBox *>(control))
        return true;
    return control->width() >= control->sizeHint().width();
}

// The open window's captions after each change of language, French, Russian and back to
// English, are the given words of that language, each shown whole.
inline void ExpectCaptionsInEachLanguage(QWidget *form, Localisation &texts, const QList<ShownCaption> &captions)
{
    ASSERT_TRUE(form);
    const struct
    {
        int language;
        const char *ShownCaption::*words;
    } languages[] = {{Localisation::French, &ShownCaption::french},
                     {Localisation::Russian, &ShownCaption::russian},
                     {Localisation::English, &ShownCaption::english}};
    for (const auto &language : languages) {
        SCOPED_TRACE(language.language);
        texts.SetLanguage(language.language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const ShownCaption &shown : captions) {
            EXPECT_EQ(ShownText(form, shown.control, shown.tip), QString::fromUtf8(shown.*language.words)) << shown.control;
            EXPECT_TRUE(ShownWhole(form, shown)) << shown.control << " is cut";
        }
    }
}
