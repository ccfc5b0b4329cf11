#include "MobileStatusField.h"

#include "l10n/FixedNames.h"
#include "l10n/Localisation.h"

MobileStatusField::MobileStatusField(const Localisation &texts, QObject *parent) : QObject(parent), m_texts(texts)
{
}

void MobileStatusField::SetMobileStatus(int status)
{
    const int id = FixedNames::StatusTextId(status);
    if (id == 0)
        return;
    m_status = status;
    const QString text = m_texts.LoadResString(id);
    if (text == m_text)
        return;
    m_text = text;
    emit Changed(m_text);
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
    if (text == m_text)
        return;
    m_text = text;
    emit Changed(m_text);
}
