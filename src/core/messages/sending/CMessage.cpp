/*
 * Reads and writes single cells of a message's two matrices, the names as typed and the recipients
 * being sent, each call picking its cell by network, presentation and kind.
 */
#include "CMessage.h"

QString CMessage::GetFieldAliases(quint8 network, quint8 presentation, quint8 kind) const
{
    return m_fieldAliasMatrix.Cell(network, presentation, kind).replace(u';', u',');
}

QString CMessage::GetRecipients(quint8 network, quint8 presentation, quint8 kind) const
{
    return m_recipientMatrix.Cell(network, presentation, kind);
}

bool CMessage::AddRecipient(const QString &entry, quint8 network, quint8 presentation, quint8 kind)
{
    return m_recipientMatrix.Append(network, presentation, kind, entry);
}

bool CMessage::SetRecipients(const QString &text, quint8 network, quint8 presentation, quint8 kind)
{
    return m_recipientMatrix.SetCell(network, presentation, kind, text);
}
