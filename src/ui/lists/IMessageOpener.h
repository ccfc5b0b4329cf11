#pragma once

#include <QString>

// The message viewer as the lists open it.
class IMessageOpener
{
public:
    enum Kind
    {
        ReceivedMessage = 1,
        SentItem = 2,
        Egc = 3
    };

    virtual ~IMessageOpener() = default;
    // Shows fileName of folder with its Next and Previous buttons enabled as given; the
    // viewer marks a received message or EGC read in its index. True when the file does not
    // exist: the viewer tells the operator and keeps showing what it showed.
    virtual bool LoadText(const QString &folder, const QString &fileName, bool nextAvailable, bool previousAvailable,
                          Kind kind) = 0;
    // The list's selection is on another row than the one last loaded: the Next and Previous
    // buttons step from there.
    virtual void SetStepsAvailable(bool nextAvailable, bool previousAvailable) = 0;
};
