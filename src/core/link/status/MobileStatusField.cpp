/*
 * Keeps the status number beside the text shown, so that the text can be loaded again in another
 * language.
 */
#include "MobileStatusField.h"

#include "l10n/FixedNames.h"
#include "l10n/Localisation.h"

MobileStatusField::MobileStatusField(const Localisation &texts, QObject *parent) : QObject(parent), m_texts(texts)
{
    // A caption is left alone, since only its text is known, and an empty text means nothing was
    // shown yet.
    connect(&texts, &Localisation::LanguageChanged, this, [this] {
        if (!m_caption && !m_text.isEmpty())
            Show(m_texts.LoadResString(FixedNames::StatusTextId(m_status)));
    });
}

void MobileStatusField::SetMobileStatus(int status)
{
    const int id = FixedNames::StatusTextId(status);
    if (id == 0)
        return;
    m_status = status;
    m_caption = false;
    Show(m_texts.LoadResString(id));
}

void MobileStatusField::FollowConnection(bool connected)
{
    if (connected && m_status == NotConnected)
        SetMobileStatus(ConnectedToMobile);
    else if (!connected && m_status == ConnectedToMobile)
        SetMobileStatus(NotConnected);
}

void MobileStatusField::ShowCaption(const QString &text)
{
    m_caption = true;
    Show(text);
}

void MobileStatusField::Show(const QString &text)
{
    // Listeners hear of real changes only, however often the same status is reported.
    if (text == m_text)
        return;
    m_text = text;
    emit Changed(m_text);
}
