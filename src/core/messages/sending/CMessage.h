#pragma once

#include "RecipientMatrix.h"

#include <QString>

// One outgoing message while it is sent: the send dialog keeps one for the whole send, and
// every transmission owns a private copy for its own recipient group, which its address
// conversion and formatting change. It knows nothing of the address book or the
// transceiver: names in its matrices are only texts.
class CMessage
{
public:
    // The send dialog's loop runs while groups remain and stops at StatusStop.
    static constexpr quint8 StatusSending = 1;
    static constexpr quint8 StatusStop = 32;

    quint8 Status() const { return m_status; }
    void SetStatus(quint8 status) { m_status = status; }
    QString Subject() const { return m_subject; }
    void SetSubject(const QString &subject) { m_subject = subject; }
    // A transmission replaces it by the formatted text it saves and uploads.
    QString TextField() const { return m_textField; }
    void SetTextField(const QString &text) { m_textField = text; }

    // The names as the user typed them, ";" shown as "," (the sent-items index's To, Cc and
    // Bcc lists).
    QString GetFieldAliases(quint8 network, quint8 presentation, quint8 kind) const;
    void SetFieldAliases(const RecipientMatrix &matrix) { m_fieldAliasMatrix = matrix; }

    void SetRecipientMatrix(const RecipientMatrix &matrix) { m_recipientMatrix = matrix; }
    QString GetRecipients(quint8 network, quint8 presentation, quint8 kind) const;
    // Appends an entry to a cell, ";" between entries and none at the end; an empty entry
    // changes nothing. False, and nothing changed, for a cell outside the matrix.
    bool AddRecipient(const QString &entry, quint8 network, quint8 presentation, quint8 kind);
    // Replaces a cell; false, and nothing changed, for a cell outside the matrix.
    bool SetRecipients(const QString &text, quint8 network, quint8 presentation, quint8 kind);

private:
    quint8 m_status = StatusSending;
    QString m_subject;
    QString m_textField;
    RecipientMatrix m_recipientMatrix;
    RecipientMatrix m_fieldAliasMatrix;
};
