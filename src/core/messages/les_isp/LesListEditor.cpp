/*
 * Changes station names in a region's list file and answers with picker items. A rename is checked
 * first, then the whole file is loaded, one line is replaced or appended, and the whole file is
 * saved again; the item is returned only once that save has succeeded. Loading the built-in names
 * takes two steps, a question and then the work in its answer callback. No list is held between
 * calls, so each rename starts from what the file holds at that moment.
 */
#include "LesListEditor.h"

#include "files/FileLookup.h"
#include "files/LesListFiles.h"
#include "files/WholeFile.h"
#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"
#include "text/LesHelpers.h"
#include "text/TextCodec.h"
#include "text/TextHelpers.h"

#include <algorithm>

#include <QFile>

namespace
{
// The names of the ocean regions, West Atlantic, East Atlantic, Pacific and Indian.
constexpr int OceanNameIds[] = {2963, 2964, 2341, 2340};
}

// The prompt may be null: refusals then go unshown and the built-in names cannot be loaded.
LesListEditor::LesListEditor(QString dataPath, IUserPrompt *prompt, const Localisation &texts)
    : m_dataPath(std::move(dataPath)), m_prompt(prompt), m_texts(texts)
{
}

QString LesListEditor::ListPath(quint8 ocean) const
{
    return FileLookup::ResolveIgnoringCase(m_dataPath, LesHelpers::LesListFileName(ocean));
}

std::optional<QString> LesListEditor::RenameStation(quint8 ocean, const QString &id, const QString &name)
{
    const QString trimmed = TextHelpers::TrimBlanks(name);
    if (trimmed.isEmpty() || ocean >= LesHelpers::NoOceanRegion)
        return std::nullopt;
    if (trimmed.contains(u',') || trimmed.contains(u'|')) {
        if (m_prompt)
            m_prompt->Show(m_texts.LoadResString(NameRefusedId), ValidationTitle, PromptButtons::Ok);
        return std::nullopt;
    }
    // The lists are Windows-1252 whatever the language, as every reader of them takes them: a
    // letter without a byte there is named, never written as "?".
    if (const QString letters = UnstorableText::Letters({trimmed}, CodePage::Windows1252); !letters.isEmpty()) {
        if (m_prompt)
            m_prompt->Show(FormatMsg(m_texts.LoadResString(LettersNotKept), {letters}), ValidationTitle, PromptButtons::Ok);
        return std::nullopt;
    }
    const QString path = ListPath(ocean);
    const WholeFile::ReadResult read = WholeFile::Load(path);
    // A missing file counts as an empty list. One that exists but fails to load ends the rename,
    // because saving would replace its lines with the new one alone.
    if (read.error && QFile::exists(path))
        return std::nullopt;

    // Lines are cut after each LF and keep their own endings, so untouched lines stay byte for byte.
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < read.contents.size();) {
        const qsizetype lf = read.contents.indexOf('\n', start);
        const qsizetype end = lf < 0 ? read.contents.size() : lf + 1;
        lines.append(read.contents.mid(start, end - start));
        start = end;
    }
    const QByteArray key = TextCodec::Encode(id);
    const QByteArray station = key + '|' + TextCodec::Encode(trimmed);
    // The first three bytes of a line are compared with the whole id, so the id must have three
    // characters: "12" does not match a line starting "12|" and would be appended.
    const auto line = std::find_if(lines.begin(), lines.end(), [&key](const QByteArray &l) { return l.left(3) == key; });
    if (line != lines.end()) {
        // The offset where the line ending starts: "112|Old" with CR LF has 9 bytes, so content is
        // 7 and the last two bytes follow the new name.
        const qsizetype content = line->endsWith("\r\n") ? line->size() - 2 : line->endsWith('\n') ? line->size() - 1 : line->size();
        *line = station + line->mid(content);
    } else {
        // Without this ending the new station would run on in the last line.
        if (!lines.isEmpty() && !lines.last().endsWith('\n'))
            lines.last().append("\r\n");
        lines.append(station + "\r\n");
    }
    if (WholeFile::Save(path, lines.join()))
        return std::nullopt;
    return id + QStringLiteral(", ") + trimmed;
}

void LesListEditor::LoadDefaultLesList(quint8 ocean, std::function<void(const QStringList &items)> loaded)
{
    const auto stations = LesListFiles::GetDefaultLesList(ocean);
    if (!stations || !m_prompt)
        return;
    const QString question = QStringLiteral("Do you want to load Default LES Names for %1?\r\n\r\n"
                                            "(This will overwrite the user defined LES names)").arg(m_texts.LoadResString(OceanNameIds[ocean]));
    // The callback owns its copies of the list and of loaded, but it holds this, so the editor
    // must still exist when the answer arrives.
    m_prompt->Show(question, QStringLiteral("Load Default LES names"), PromptButtons::YesNo,
                   [this, ocean, list = *stations, loaded = std::move(loaded)](PromptAnswer answer) {
                       if (answer != PromptAnswer::Yes)
                           return;
                       LesListFiles::SaveLesList(ListPath(ocean), list);
                       QStringList items;
                       for (const LesEntry &entry : list)
                           items.append(entry.Id + QStringLiteral(", ") + entry.Name);
                       if (loaded)
                           loaded(items);
                   });
}
