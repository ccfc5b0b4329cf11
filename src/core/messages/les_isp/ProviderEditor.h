#pragma once

#include "les_isp/IspRecord.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IUserPrompt;
class IspList;
class Localisation;
class SendingProviders;
class cErrorQueue;

// The e-mail service providers as the crew edits them: the list of "isp.dat", changed
// provider by provider and written when the crew confirms. Whatever is not confirmed is
// dropped by reading the file again, so what sending uses is always what the file holds.
//
// Providers are shown and taken in their shown form: the line breaks of the message prefix
// and the delimiter as "<CR>" and "<LF>". A field that the file could not keep is refused,
// not changed: "|" anywhere, a line break outside those markers, and a station field that is
// neither empty nor a three-digit code.
class ProviderEditor
{
public:
    static inline const QString ValidationTitle = QStringLiteral("Validation error");

    ProviderEditor(IspList &isps, SendingProviders &providers, IUserPrompt *prompt, const Localisation &texts,
                   cErrorQueue &messages);

    // The string id of the label of element 1..16.
    static int LabelId(int element);

    // Reads "isp.dat" again; an empty list is reported in the message queue.
    void Open();
    // The names of the providers, in list order; unnamed ones are left out.
    QStringList Names() const;
    // The provider of that exact name in its shown form.
    std::optional<IspRecord> Shown(const QString &name) const;

    // Keeps a provider's shown fields in the list; false, after saying why, when a field is refused.
    bool Save(const IspRecord &shown);
    // A new provider of the name, trimmed, with all other fields empty; refuses a name that
    // is taken (exact case) or that the file could not keep. The name added, or nothing.
    std::optional<QString> Add(const QString &name);
    // Asks, then removes the provider; deleted runs after a Yes.
    void Delete(const QString &name, std::function<void()> deleted);
    // Asks, then replaces every provider by the built-in ones; loaded runs after a Yes.
    void LoadDefaults(std::function<void()> loaded);

    // OK: writes the list to "isp.dat" and applies the default provider's stations again;
    // false when the file was not written.
    bool Confirm();
    // Cancel or closing: the list is read from "isp.dat" again.
    void Cancel();

private:
    std::optional<QString> Refusal(const IspRecord &shown) const;
    QString Label(int element) const;

    IspList &m_isps;
    SendingProviders &m_providers;
    IUserPrompt *m_prompt;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
};
