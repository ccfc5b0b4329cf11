#include "TransmitCommand.h"

#include "SendableAddress.h"

QString ModemFileName(const QString &outFileName)
{
    return outFileName.left(6) + outFileName.right(6);
}

QString TransmitCommand::Text() const
{
    QString line = QStringLiteral("tx ") + file + QStringLiteral(" -c ") + les + QStringLiteral(" -s ") + service
        + QStringLiteral(" -t ") + QString::number(destinationType) + QStringLiteral(" -l ") + QString::number(presentationCode);
    if (!destinationParameter.isEmpty())
        line += QStringLiteral(" -e ") + destinationParameter;
    if (distress)
        line += QStringLiteral(" -a");
    if (!printMessage)
        line += QStringLiteral(" -n");
    if (requestConfirmation)
        line += QStringLiteral(" -v");
    return line.trimmed();
}

bool TransmitCommand::IsSafe() const
{
    for (const QString *word : {&file, &les, &service})
        if (word->isEmpty() || !SendableAddress::IsCommandWord(*word))
            return false;
    return SendableAddress::IsCommandWord(destinationParameter);
}
