#pragma once

#include "logs/RuntimeError.h"
#include "text/TextCodec.h"

#include <QString>
#include <optional>

// One of the eight prepared messages of the function keys F1 to F8: a name, the To, Cc and
// Bcc fields, a subject and a body text, each in a small XML file "DefaultMsgN.txt" of the
// folder "DefaultMessages" in the data folder, in the code page of the interface's language.
// One object reads or writes one template at a time.
class cDefaultMessage
{
public:
    static constexpr int SlotCount = 8;

    cDefaultMessage(QString dataPath, CodePage page);

    // Selects template n.
    void Init(int n);
    // Selects template n and reads it; true when a template was read, its values are then
    // those of the getters.
    bool LoadMessage(int n);
    bool ExistsFile() const;
    // Writes the selected template; an empty name becomes "Default message " and the number.
    // False before any Init and on an error.
    bool CreateMessage(const QString &name, const QString &bodyText, const QString &subject, const QString &to,
                       const QString &cc, const QString &bcc);
    // Deletes the selected template, also a read-only one; false when there is none.
    bool Delete();

    QString GetName() const { return m_name; }
    QString GetTo() const { return m_to; }
    QString GetCc() const { return m_cc; }
    QString GetBcc() const { return m_bcc; }
    QString GetSubject() const { return m_subject; }
    QString GetBodyText() const { return m_bodyText; }
    QString GetVersion() const { return m_version; }

    // Moves the templates that older versions kept in the drafts folder into the templates
    // folder; a template already there stays, and so does its namesake in the drafts
    // folder. Gives the first move that failed.
    std::optional<RuntimeError> Upgrade(const QString &draftsDir) const;

    // The file of template n in the folder.
    static QString FileName(int n);
    // Where the file of template n of the data folder is, under any spelling of its name.
    static QString FilePath(const QString &dataPath, int n);

private:
    void Clear();
    bool ParseTemplate(const QString &raw);
    bool ParseOldFormat(const QString &raw);
    QString BuildDocument() const;

    QString m_folder;
    CodePage m_page;
    QString m_number = QStringLiteral("0");
    QString m_filePath;
    QString m_version = QStringLiteral("2");
    QString m_name;
    QString m_to;
    QString m_cc;
    QString m_bcc;
    QString m_subject;
    QString m_bodyText;
};
