#pragma once

#include "OutboxIndexLine.h"

#include "status/IOutBox.h"

#include "logs/RuntimeError.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CConfiguration;
class IClock;
class IUserPrompt;
class Localisation;
class WorkingFiles;
class cErrorQueue;
struct DataFolders;

// The sent-items folder: the message files and the index "OUT.IDX" with one line per
// transmission. The index is read afresh by every operation and rewritten whole: a rewrite
// lands at once or not at all, so there is never a moment without an index, and a failed
// one (a full disk) leaves the old index as it was.
class cOutBox : public QObject, public IOutBox
{
    Q_OBJECT

public:
    static inline const QString IndexFileName = QStringLiteral("OUT.IDX");
    // What GetIndexValue answers when no line or field matches.
    static inline const QString NotFound = QStringLiteral("not found");

    // The sent-items folder (which a missing folder's fallback may replace), the check that
    // makes it again, the distress generator's LES, the texts, the user's messages, the
    // prompt for errors shown at once, and the clock.
    struct Services
    {
        DataFolders &folders;
        WorkingFiles &files;
        const CConfiguration &configuration;
        const Localisation &texts;
        cErrorQueue &messages;
        IUserPrompt *prompt;
        const IClock &clock;
    };

    explicit cOutBox(Services services, QObject *parent = nullptr);

    // Lines shorter than 10 fields are never changed; a line matches when its Ref.No. equals
    // refNo exactly, its LES has the number of les unless les is empty ("1" is "001"), and
    // its status is oldStatus unless that is empty. Empty lines go at the next rewrite.
    int UpdateOutBox(const QString &les, const QString &refNo, const QString &oldStatus, const QString &newRefNo,
                     const QString &newStatus, bool all) override;
    // Every line whose file name is fileName, whatever all says: the name is the key.
    int UpdateOutBoxFile(const QString &fileName, const QString &newRefNo, const QString &newStatus, bool all) override;
    // Every line of at least 10 fields that match accepts (given its fields) gets newStatus,
    // and newRefNo unless that is empty. Gives the number of lines changed.
    int UpdateOutBoxWhere(const std::function<bool(const QStringList &fields)> &match, const QString &newStatus,
                          const QString &newRefNo = {});

    // Field valueField, blanks around it removed, of the first line of at least 8 fields
    // whose field keyField is key; "not found" when there is none or it has no such field.
    QString GetIndexValue(int keyField, const QString &key, int valueField) override;

    // The entry of a distress alert: 1 "Sending", 2 "Conf.Ok", 3 "Failed", any other
    // "Unknown", through the distress generator's LES of the last ocean region.
    void AddDistressAlert(quint8 alertStatus) override;
    // Writes text, without a line end, to the file fileName in the sent-items folder; a
    // failure is told to the user.
    bool SaveMessage(const QString &text, const QString &fileName);
    // Appends a line to the index; a folder that went missing is made again first.
    std::optional<RuntimeError> AppendIndexLine(const OutboxIndexLine &line);

    // The text of the index for the sent-items list, whole: a long list reads its lines as
    // views into it. A missing index is created empty, and a missing folder again, or its
    // fallback with a notice.
    QString ReadSentItems();

    // The index under whatever letter case it has on disk; empty while no folder is known.
    QString IndexPath() const;

signals:
    // The index changed: the sent-items list reads it again.
    void SentItemsChanged();

private:
    struct IndexRead
    {
        QStringList lines;
        std::optional<RuntimeError> error;
    };
    // A missing index reads as one without lines.
    IndexRead ReadIndex() const;
    struct IndexText
    {
        QString text;
        std::optional<RuntimeError> error;
    };
    // The index decoded whole; a missing index reads as an empty text.
    IndexText ReadIndexText() const;

    // Applies change to the fields of each line of at least 10 fields, only up to the first
    // counted line unless all; rewrites the index when anything changed. Gives the number of
    // lines change counted, 0 after a failure, which is shown as errorTextId.
    int Rewrite(const std::function<bool(QStringList &fields)> &change, bool all, int errorTextId);
    void ShowError(int errorTextId, const RuntimeError &error, const QString &fileName) const;
    // The folder and an empty index exist again; false when no folder can be used.
    bool EnsureIndex();

    Services m_services;
};
