/*
 * Edits the provider list in memory and links it to its file and to the sending side. Saving,
 * adding, deleting and loading the defaults change only the list; Confirm writes it to the file,
 * while Cancel reads the file back over the changes. Both then let the sending side load its
 * default provider again. Questions run their work in the answer callback, so callers learn of the
 * result through the function they pass.
 */
#include "ProviderEditor.h"

#include "sending/SendingProviders.h"

#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "logs/cErrorQueue.h"
#include "les_isp/IspList.h"
#include "settings/LineBreakMarkers.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/TextHelpers.h"

#include <QRegularExpression>
#include <array>

namespace
{
enum TextId
{
    InfoTitle = 12,
    ErrorTitle = 2544,
    DeleteConfirmationTitle = 2584,
    ErrorLoadingIspList = 2635,
    ProviderNameExists = 2636,
    DeleteProviderQuestion = 2637,
    LoadDefaultQuestion = 2638,
    OtherProvidersLost = 2639,
    FieldHoldsLineBreak = 4008,
    FieldNotStationCode = 4009,
    LettersNotKept = 4322,
    QuestionMark = 5134
};

// Ordered by element number, so the index is the element less one: element 2 has label 2176 and
// element 13 has 2312.
constexpr std::array<int, IspRecord::ElementCount> LabelIds = {2311, 2176, 2177, 2178, 2179, 2318, 2317, 2316,
                                                               1948, 2314, 2315, 2313, 2312, 2927, 2926, 2925};

bool IsStationElement(int element)
{
    // Elements 2 to 5 hold the station codes of the four ocean regions.
    return element >= 2 && element <= 5;
}
}

ProviderEditor::ProviderEditor(IspList &isps, SendingProviders &providers, IUserPrompt *prompt, const Localisation &texts,
                               cErrorQueue &messages)
    : m_isps(isps), m_providers(providers), m_prompt(prompt), m_texts(texts), m_messages(messages)
{
}

int ProviderEditor::LabelId(int element)
{
    return IspRecord::IsElement(element) ? LabelIds[element - 1] : 0;
}

QString ProviderEditor::Label(int element) const
{
    // The colon belongs to the label beside a field; without it the label fits into the text of a
    // refusal.
    QString label = m_texts.LoadResString(LabelId(element));
    if (label.endsWith(u':'))
        label.chop(1);
    return label;
}

void ProviderEditor::Open()
{
    m_isps.ReadIspFileShowingError();
    // The names are tested, not the records, so a list of unnamed providers is reported as empty
    // too.
    if (Names().isEmpty())
        m_messages.PostMessageBox(m_texts.LoadResString(ErrorLoadingIspList), m_texts.LoadResString(ErrorTitle));
}

QStringList ProviderEditor::Names() const
{
    QStringList names;
    for (const IspRecord &record : m_isps.Records())
        if (!record.Name.isEmpty())
            names.append(record.Name);
    return names;
}

std::optional<IspRecord> ProviderEditor::Shown(const QString &name) const
{
    const int index = m_isps.GetISPData(name);
    if (index < 0)
        return std::nullopt;
    // A copy is encoded, so the list itself keeps real line breaks.
    IspRecord shown = m_isps.Records().at(index);
    shown.MessagePrefix = LineBreakMarkers::EncodeLineBreaks(shown.MessagePrefix);
    shown.Delimiter = LineBreakMarkers::EncodeLineBreaks(shown.Delimiter);
    return shown;
}

// Reports the first element that breaks a rule, in element order, with the line-break and "|" test
// ahead of the station code test. The letters are looked at last and over all fields together, so
// one message names them all.
std::optional<QString> ProviderEditor::Refusal(const IspRecord &shown) const
{
    // Accepts an empty text or exactly three digits: "112" passes, "12" does not. The "$" also
    // matches before a final line feed, so the line-break test has to come first.
    static const QRegularExpression stationCode(QStringLiteral("^(\\d{3})?$"));
    for (int element = 1; element <= IspRecord::ElementCount; ++element) {
        const QString value = shown.Element(element);
        if (value.contains(u'|') || value.contains(u'\r') || value.contains(u'\n'))
            return FormatMsg(m_texts.LoadResString(FieldHoldsLineBreak), {Label(element)});
        if (IsStationElement(element) && !stationCode.match(value).hasMatch())
            return FormatMsg(m_texts.LoadResString(FieldNotStationCode), {Label(element)});
    }
    // The provider file is Windows-1252 whatever the language, as every reader of it takes it:
    // a letter without a byte there is named, never written as "?".
    QStringList values;
    for (int element = 1; element <= IspRecord::ElementCount; ++element)
        values.append(shown.Element(element));
    if (const QString letters = UnstorableText::Letters(values, CodePage::Windows1252); !letters.isEmpty())
        return FormatMsg(m_texts.LoadResString(LettersNotKept), {letters});
    return std::nullopt;
}

// The record's name decides where it goes: a changed name does not rename the old provider but
// replaces or appends the one with the new name.
bool ProviderEditor::Save(const IspRecord &shown)
{
    if (const auto refusal = Refusal(shown)) {
        if (m_prompt)
            m_prompt->Show(*refusal, ValidationTitle, PromptButtons::Ok);
        return false;
    }
    // The list takes the shown markers of the prefix and the delimiter back as line breaks.
    m_isps.SetISPData(shown);
    return true;
}

std::optional<QString> ProviderEditor::Add(const QString &name)
{
    const QString trimmed = TextHelpers::TrimBlanks(name);
    if (trimmed.isEmpty())
        return std::nullopt;
    // Save would replace a provider of the same name with the empty record, so a taken name has to
    // stop here. The case counts: "Abc" can be added beside "ABC".
    if (m_isps.GetISPData(trimmed) >= 0) {
        if (m_prompt)
            m_prompt->Show(m_texts.LoadResString(ProviderNameExists), m_texts.LoadResString(InfoTitle), PromptButtons::Ok);
        return std::nullopt;
    }
    IspRecord record;
    record.Name = trimmed;
    // Save checks the name like any other field and shows the refusal itself.
    if (!Save(record))
        return std::nullopt;
    return trimmed;
}

void ProviderEditor::Delete(const QString &name, std::function<void()> deleted)
{
    // An unknown name ends here without a question, and deleted is not run.
    if (!m_prompt || m_isps.GetISPData(name) < 0)
        return;
    // The question mark as the language writes it after a name (French puts a blank before it).
    const QString question = m_texts.LoadResString(DeleteProviderQuestion) + name + m_texts.LoadResString(QuestionMark);
    // The callback keeps its own copy of the name and looks the provider up again on Yes, so it
    // does not rely on an index that may have moved. It also holds this, so the editor must
    // outlive the question.
    m_prompt->Show(question, m_texts.LoadResString(DeleteConfirmationTitle), PromptButtons::YesNo,
                   [this, name, deleted = std::move(deleted)](PromptAnswer answer) {
                       if (answer != PromptAnswer::Yes)
                           return;
                       m_isps.DeleteIsp(name);
                       if (deleted)
                           deleted();
                   });
}

void ProviderEditor::LoadDefaults(std::function<void()> loaded)
{
    if (!m_prompt)
        return;
    m_prompt->Show(m_texts.LoadResString(LoadDefaultQuestion) + TextHelpers::CrLf + m_texts.LoadResString(OtherProvidersLost),
                   m_texts.LoadResString(DeleteConfirmationTitle), PromptButtons::YesNoCancel,
                   [this, loaded = std::move(loaded)](PromptAnswer answer) {
                       // No and Cancel have the same effect: the list stays and loaded is not run.
                       if (answer != PromptAnswer::Yes)
                           return;
                       m_isps.ReadDefaultIspData();
                       if (loaded)
                           loaded();
                   });
}

bool ProviderEditor::Confirm()
{
    // The sending side loads its default provider even after a failed write; the result tells the
    // caller only whether the file was written.
    const bool written = m_isps.WriteIspFile();
    m_providers.LoadDefaultIsp();
    return written;
}

void ProviderEditor::Cancel()
{
    // The list is read before the sending side loads its default provider, so that step follows
    // the reread and not the dropped edits.
    m_isps.ReadIspFileShowingError();
    m_providers.LoadDefaultIsp();
}
