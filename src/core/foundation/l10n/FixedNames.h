#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The name tables filled once at start-up: LES list files, ocean regions, priorities,
// network types, mobile classes, transceiver models and link status texts. The ocean
// and status names are taken in the language current at construction; a language
// change closes the program, and a window that shows them meanwhile makes its tables anew.
// Every accessor gives an empty text for an index outside its table.
class FixedNames
{
public:
    using TextLookup = std::function<QString(int id)>;

    explicit FixedNames(const TextLookup &text);

    // By ocean region 0 West Atlantic, 1 East Atlantic, 2 Pacific, 3 Indian.
    QString LesFileName(int ocean) const;
    // By ocean region, 4 standing for no ocean.
    QString OceanName(int ocean) const;
    QString OceanShortName(int ocean) const;
    // 0 Routine .. 3 Distress.
    QString PriorityName(int priority) const;
    // By network type 0 e-mail .. 8 SMS.
    QString DestinationType(int networkType) const { return DestinationTypeName(networkType); }
    // The same table, which is fixed from the start: for those that hold no name tables.
    static QString DestinationTypeName(int networkType);
    QString MobileClassName(int mobileClass) const;
    // By the model code the transceiver's identification gives; most names end in a blank
    // because a version text follows them directly.
    QString ModelName(int modelCode) const;
    // Link and transceiver status 0..25 as the status panel numbers them.
    QString StatusText(int index) const;
    // The string id of that status text, for a text wanted in the language of the moment;
    // 0 outside the table.
    static int StatusTextId(int index);

private:
    QStringList m_oceanNames;
    QStringList m_oceanShortNames;
    QStringList m_statusTexts;
};
