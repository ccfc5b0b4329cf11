/*
 * Turns a station code into its three-digit form, its ocean region and its display name.
 * GetLesCodeAndName takes the number from the code, lets OceanRegionOfLes choose the list file,
 * and looks the padded code up in the first field of that file's lines. FormatLesCode and
 * GetLesCodeAndName both write to the caller's code, so a caller that still needs the typed text
 * must copy it first.
 */
#include "LesHelpers.h"

#include "Conversions.h"
#include "TextCodec.h"
#include "TextHelpers.h"

#include "files/FileLookup.h"
#include "files/WholeFile.h"

#include <QRegularExpression>
#include <array>

namespace LesHelpers
{
QString LesListFileName(quint8 region)
{
    static const std::array<QString, 4> names = {QStringLiteral("les_aorw.dat"), QStringLiteral("les_aore.dat"),
                                                 QStringLiteral("les_por.dat"), QStringLiteral("les_ior.dat")};
    return region < names.size() ? names[region] : QString();
}

QString FormatLesCode(QString &code)
{
    code = TextHelpers::TrimBlanks(code);
    if (!Conversions::IsNumeric(code) || Conversions::LeadingNumber(code) < 0) {
        code = QStringLiteral("Unk");
        return code;
    }
    // The two steps run in this order so that one digit passes through both: "7" becomes "07",
    // then "007", while "42" meets only the first and becomes "042".
    if (code.size() < 3)
        code.prepend(u'0');
    if (code.size() == 2)
        code.prepend(u'0');
    return code;
}

quint8 OceanRegionOfLes(int code)
{
    if (code < 100)
        return 0;
    if (code < 200)
        return 1;
    if (code < 300)
        return 2;
    if (code < 400)
        return 3;
    return NoOceanRegion;
}

bool IsValidLesCode(int code)
{
    const int station = code % 100;
    return code >= 0 && station >= 1 && station <= 64 && OceanRegionOfLes(code) != NoOceanRegion;
}

LesCodeAndName GetLesCodeAndName(QString &code, const QString &dataFolder)
{
    // Takes the code before it is rewritten below, so every return without a match, a failed read
    // included, hands back the text as passed.
    LesCodeAndName result{code, std::nullopt};
    const qint16 value = Conversions::LeadingInteger(code);
    if (value <= 0)
        return result;
    const quint8 region = OceanRegionOfLes(value);
    if (region == NoOceanRegion)
        return result;
    // The list is searched by text, so the code must first have its padded form: "2" would not
    // equal a first field of "002".
    code = QString::number(value);
    FormatLesCode(code);

    const WholeFile::ReadResult list = WholeFile::Load(FileLookup::ResolveIgnoringCase(dataFolder, LesListFileName(region)));
    if (list.error) {
        result.error = list.error;
        return result;
    }
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = TextCodec::Decode(list.contents).split(lineBreak);
    for (const QString &line : lines) {
        if (TextHelpers::GetField(1, QStringLiteral("|"), line) == code) {
            result.text = code + QStringLiteral(", ") + TextHelpers::GetField(2, QStringLiteral("|"), line);
            break;
        }
    }
    return result;
}
}
