/*
 * Turns small code numbers into names by their position in a list. Names that do not change with
 * the language are constants here, while ocean and status names are kept as string ids and looked
 * up once by the constructor. The accessors other than LesFileName and StatusTextId read these
 * lists through At; those two check the range themselves.
 */
#include "FixedNames.h"

#include "text/LesHelpers.h"

#include <array>

namespace
{
// The position is the code, here and in the lists below, so an entry put in the middle would shift
// the names of those after it.
const QStringList kPriorityNames = {
    QStringLiteral("Routine"), QStringLiteral("Safety"),
    QStringLiteral("Urgent"), QStringLiteral("Distress"),
};

const QStringList kDestinationTypes = {
    QStringLiteral("E-Mail"), QStringLiteral("Telex"), QStringLiteral("Fax"),
    QStringLiteral("InmC"), QStringLiteral("PSTN"), QStringLiteral("SAC"),
    QStringLiteral("DNID"), QStringLiteral("X.25"), QStringLiteral("SMS"),
};

const QStringList kMobileClassNames = {
    QStringLiteral("<unknown>"), QStringLiteral("Landmobile"), QStringLiteral("Maritime"),
    QStringLiteral("Fishery"), QStringLiteral("Aero"),
    QStringLiteral("Maritime for Ship Security Alert System"),
};

// "6450M SSAS" alone has no trailing blank.
const QStringList kModelNames = {
    QStringLiteral("<unknown>"), QStringLiteral("6410A/B "), QStringLiteral("6410C "),
    QStringLiteral("6430C "),    QStringLiteral("6430D "),   QStringLiteral("6430E "),
    QStringLiteral("6440A "),    QStringLiteral("6450L "),   QStringLiteral("6450M "),
    QStringLiteral("6450M SSAS"), QStringLiteral("6450S "),  QStringLiteral("6450D "),
    QStringLiteral("6450C "),    QStringLiteral("6470L "),   QStringLiteral("6470M "),
    QStringLiteral("6470SSA "),  QStringLiteral("6470LRIT "), QStringLiteral("6470D "),
    QStringLiteral("6470C "),    QStringLiteral("6470GD "),  QStringLiteral("6470GM "),
};

// In region order, so 2 (Pacific) takes 2341 and 3 (Indian) takes 2340.
constexpr std::array kOceanNameIds = {2963, 2964, 2341, 2340, 2985};
// The first two ids are those of the full names, so these two regions read the same in both lists.
constexpr std::array kOceanShortNameIds = {2963, 2964, 2986, 2987, 2947};

// The ocean entries at the end run West, East, Indian, Pacific: not the region order.
constexpr std::array kStatusTextIds = {
    2740, 52, 59, 2741, 50, 2957, 2958, 54, 55, 56, 57, 58, 60,
    61, 2959, 2960, 63, 2961, 64, 2962, 66, 2963, 2964, 2340, 2341, 2947,
};

template <std::size_t N>
QStringList LookUp(const std::array<int, N> &ids, const FixedNames::TextLookup &text)
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(N));
    for (int id : ids)
        names.append(text(id));
    return names;
}

QString At(const QStringList &names, int index)
{
    // With four priorities, 3 gives "Distress", while 4 or -1 gives an empty text.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}
}

FixedNames::FixedNames(const TextLookup &text)
    : m_oceanNames(LookUp(kOceanNameIds, text)),
      m_oceanShortNames(LookUp(kOceanShortNameIds, text)),
      m_statusTexts(LookUp(kStatusTextIds, text))
{
}

QString FixedNames::LesFileName(int ocean) const
{
    // The range is checked before the cast, which would turn 256 into 0 and give the file of
    // another ocean.
    return ocean >= 0 && ocean <= 255 ? LesHelpers::LesListFileName(static_cast<quint8>(ocean)) : QString();
}
QString FixedNames::OceanName(int ocean) const { return At(m_oceanNames, ocean); }
QString FixedNames::OceanShortName(int ocean) const { return At(m_oceanShortNames, ocean); }
QString FixedNames::PriorityName(int priority) const { return At(kPriorityNames, priority); }
QString FixedNames::DestinationTypeName(int networkType) { return At(kDestinationTypes, networkType); }
QString FixedNames::MobileClassName(int mobileClass) const { return At(kMobileClassNames, mobileClass); }
QString FixedNames::ModelName(int modelCode) const { return At(kModelNames, modelCode); }
QString FixedNames::StatusText(int index) const { return At(m_statusTexts, index); }
int FixedNames::StatusTextId(int index)
{
    // Index 23 gives 2340, the id whose text StatusText(23) holds from the time of construction.
    return index >= 0 && index < static_cast<int>(kStatusTextIds.size()) ? kStatusTextIds[static_cast<std::size_t>(index)] : 0;
}
