#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IUserPrompt;
class Localisation;

// The crew's changes to the station names of a region's list file. Names are the crew's own
// labels: nothing goes to the transceiver, and the available ids do not change.
class LesListEditor
{
public:
    static inline const QString ValidationTitle = QStringLiteral("Validation error");
    // The string id of the refusal of a name holding "," or "|".
    static constexpr int NameRefusedId = 4010;
    static constexpr int LettersNotKept = 4322;

    // dataPath holds the list files; prompt asks the questions and shows the refusals.
    LesListEditor(QString dataPath, IUserPrompt *prompt, const Localisation &texts);

    // Gives the station id a new name, trimmed of blanks, in the region's list file: only the
    // first line of that id changes, every other line keeps its bytes; an id the file lacks
    // gets a line at the end. The picker item for the new name, or nothing when the name is
    // blank, refused (it would split the item or the line) or the file could not be written.
    std::optional<QString> RenameStation(quint8 ocean, const QString &id, const QString &name);

    // Asks whether to load the built-in station names of a region; on Yes writes them as the
    // region's list file and hands their picker items to loaded.
    void LoadDefaultLesList(quint8 ocean, std::function<void(const QStringList &items)> loaded);

private:
    QString ListPath(quint8 ocean) const;

    QString m_dataPath;
    IUserPrompt *m_prompt;
    const Localisation &m_texts;
};
