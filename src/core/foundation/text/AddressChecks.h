#pragma once

#include <QString>

#include <functional>

class IUserPrompt;
class Localisation;
class cErrorQueue;

// The checks of an address typed into the address card or received by remote
// configuration. Each takes the value, whether to tell the user, a text that receives the
// reason when it fails silently, and what to do when the user lets a failing value pass
// after all (the question is answered later, without holding anything up); each gives true
// when the value passes. All five share one signature, so a caller can pick the check by
// network type.
class AddressChecks
{
public:
    AddressChecks(IUserPrompt *prompt, const Localisation &texts, cErrorQueue &messages);

    using PassAnyway = std::function<void()>;

    // Not empty. Told at once.
    bool ValidateName(const QString &name, bool show, QString &errorText, const PassAnyway &passAnyway = {}) const;
    // Holds a "." and an "@". Told at once as a question: the address fails now, and Yes calls
    // passAnyway. Failing silently leaves errorText as it is.
    bool ValidateEmailAddress(const QString &address, bool show, QString &errorText, const PassAnyway &passAnyway = {}) const;
    // 12 characters beginning "5804", "5814", "5824", "5834" or "5844" (an ocean region
    // 580..584 and a mobile number beginning with 4). Told through the message queue.
    bool ValidateInmcAddress(const QString &address, bool show, QString &errorText, const PassAnyway &passAnyway = {}) const;
    // At most 5 characters. Told through the message queue.
    bool ValidateDnid(const QString &dnid, bool show, QString &errorText, const PassAnyway &passAnyway = {}) const;
    // The check of network types without rules: always passes.
    bool AcceptAnyAddress(const QString &address, bool show, QString &errorText, const PassAnyway &passAnyway = {}) const;

private:
    bool Queue(bool show, int textId, QString &errorText) const;

    IUserPrompt *m_prompt;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
};
