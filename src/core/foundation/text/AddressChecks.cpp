/*
 * Checks address values and reports a failure at once in a prompt, through the message queue, or
 * as a text handed back to the caller. The name and e-mail checks use the prompt, which may be
 * null; the checks of length and beginning end in Queue, which chooses between the message queue
 * and errorText. The checks change nothing in the object itself.
 */
#include "AddressChecks.h"

#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "desktop/UserPrompt.h"

#include <QStringList>

namespace
{
// These numbers are passed to LoadResString, so each must stay in step with the text it fetches.
enum TextId
{
    NameEmpty = 2837,
    NameFailure = 2838,
    EmailNeedsAt = 2839,
    ContinueAnyway = 2840,
    AddressFailure = 2841,
    InmcWrongStart = 2842,
    InmcWrongLength = 2843,
    DnidTooLong = 2844
};

constexpr int InmcLength = 12;
constexpr int DnidMaxLength = 5;
}

// The texts and the message queue are held by reference and must outlive this object.
AddressChecks::AddressChecks(IUserPrompt *prompt, const Localisation &texts, cErrorQueue &messages)
    : m_prompt(prompt)
    , m_texts(texts)
    , m_messages(messages)
{
}

bool AddressChecks::ValidateName(const QString &name, bool show, QString &errorText, const PassAnyway &) const
{
    if (!name.isEmpty())
        return true;
    const QString text = m_texts.LoadResString(NameEmpty);
    if (!show)
        errorText = text;
    else if (m_prompt)
        m_prompt->Show(text, m_texts.LoadResString(NameFailure), PromptButtons::Ok);
    return false;
}

bool AddressChecks::ValidateEmailAddress(const QString &address, bool show, QString &, const PassAnyway &passAnyway) const
{
    if (address.contains(u'.') && address.contains(u'@'))
        return true;
    // Without a prompt nobody can be asked, so the address simply fails and passAnyway is not
    // called.
    if (!show || !m_prompt)
        return false;
    // The lambda holds its own copy of passAnyway, because the answer may come after this call has
    // returned false and the caller's object is gone.
    m_prompt->Show(m_texts.LoadResString(EmailNeedsAt) + m_texts.LoadResString(ContinueAnyway), m_texts.LoadResString(AddressFailure),
                   PromptButtons::YesNo, [passAnyway](PromptAnswer answer) {
                       if (answer == PromptAnswer::Yes && passAnyway)
                           passAnyway();
                   });
    return false;
}

bool AddressChecks::ValidateInmcAddress(const QString &address, bool show, QString &errorText, const PassAnyway &) const
{
    static const QStringList oceanStarts = {QStringLiteral("5804"), QStringLiteral("5814"), QStringLiteral("5824"),
                                            QStringLiteral("5834"), QStringLiteral("5844")};
    // The length is tested first, so "5999" is reported for its length and not for its beginning.
    if (address.size() != InmcLength)
        return Queue(show, InmcWrongLength, errorText);
    if (!oceanStarts.contains(address.left(4)))
        return Queue(show, InmcWrongStart, errorText);
    return true;
}

bool AddressChecks::ValidateDnid(const QString &dnid, bool show, QString &errorText, const PassAnyway &) const
{
    // An empty value passes; Queue runs only for a longer one, and its false becomes the result.
    return dnid.size() <= DnidMaxLength || Queue(show, DnidTooLong, errorText);
}

bool AddressChecks::AcceptAnyAddress(const QString &, bool, QString &, const PassAnyway &) const
{
    return true;
}

// Tells the failure through the message queue, or hands its text back; always false.
bool AddressChecks::Queue(bool show, int textId, QString &errorText) const
{
    const QString text = m_texts.LoadResString(textId);
    if (show)
        m_messages.PostMessageBox(text, m_texts.LoadResString(AddressFailure));
    else
        errorText = text;
    return false;
}
