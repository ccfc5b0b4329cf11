/*
 * Maps EGC code numbers to fixed English names through one table and two switches, with "Unknown"
 * as the answer to a code they do not hold. The result depends on nothing but the argument, so the
 * functions can be called in any order.
 */
#include "EgcCodeNames.h"

#include <QHash>

QString EgcCodeNames::ConvertEGCServiceNo(int service)
{
    // Built at the first call and kept. Codes 34 and 44 share a name, as do 72 and 73, so a name
    // cannot always be turned back into its code.
    static const QHash<int, QString> Names{{0, QStringLiteral("General Call")},
                                           {2, QStringLiteral("Group Call")},
                                           {4, QStringLiteral("NAV Warning")},
                                           {11, QStringLiteral("System Call")},
                                           {13, QStringLiteral("Coastal Warning/Forecast")},
                                           {14, QStringLiteral("Distress Alert Relay")},
                                           {23, QStringLiteral("EGC System")},
                                           {24, QStringLiteral("MET Warning")},
                                           {31, QStringLiteral("MET/NAV Warning/Forecast")},
                                           {33, QStringLiteral("ENID load/delete")},
                                           {34, QStringLiteral("SAR Coordination")},
                                           {44, QStringLiteral("SAR Coordination")},
                                           {72, QStringLiteral("Chart Correction")},
                                           {73, QStringLiteral("Chart Correction")}};
    return Names.value(service, QStringLiteral("Unknown"));
}

QString EgcCodeNames::ConvertEGCPriorityNo(int priority)
{
    switch (priority) {
    case 0:
        return QStringLiteral("Routine");
    case 1:
        return QStringLiteral("Safety");
    case 2:
        return QStringLiteral("Urgent");
    case 3:
        return QStringLiteral("Distress");
    default:
        return QStringLiteral("Unknown");
    }
}

QString EgcCodeNames::ConvertEGCLanguage(int presentation)
{
    // The codes have gaps: 1 to 5 are not named and give "Unknown".
    switch (presentation) {
    case 0:
        return QStringLiteral("7 Bit IA5");
    case 6:
        return QStringLiteral("5 Bit TELEX");
    case 7:
        return QStringLiteral("8 Bit Data");
    default:
        return QStringLiteral("Unknown");
    }
}

QString EgcCodeNames::ConvertEGCData(qint32 number)
{
    // Only -1 is special: 0 gives "0" and -2 gives "-2".
    return number == -1 ? QStringLiteral("Unknown") : QString::number(number);
}
