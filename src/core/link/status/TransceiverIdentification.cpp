/*
 * Works out the transceiver's identity by running its replies against an ordered table of texts.
 * ParseSoftwareVersion stores one flag in the session, and DecodeIdentity reads it back to choose
 * between the paired Landmobile and Maritime rules, so the version reply has to be handled first.
 * The table is walked to its end without stopping at a match, which makes the order of its rows
 * part of the result.
 */
#include "TransceiverIdentification.h"

#include "session/CSession.h"

#include <QStringList>

namespace
{
// Marks a field that a rule leaves alone. The codes in the table are all positive, so -1 cannot be
// mistaken for one.
constexpr int Kept = -1;

enum class When
{
    Always,
    Is6410AB,
    IsNot6410AB
};

struct Rule
{
    QStringList anyOf;       // one of these texts, letter case ignored
    QString alsoNeeds;       // and this one as well, when not empty
    When when;
    int mobileType;
    int productType;
    int productModel;
    int solasType;
};

// " SSAS", " SOLAS Maritime" and " SOLAS " begin with a blank so that "Non-SOLAS" does not
// match them.
const Rule Rules[] = {
    {{"Landmobile"}, {}, When::Is6410AB, 1, 1, 1, 1},
    {{"Landmobile"}, {}, When::IsNot6410AB, 1, 2, 3, 1},
    {{"(Aero)"}, {}, When::Always, 4, 3, 6, 1},
    {{"Maritime"}, {}, When::Is6410AB, 2, 1, 1, 2},
    {{"Maritime"}, {}, When::IsNot6410AB, 2, 1, 2, 3},
    {{"Fishery"}, {}, When::Always, 3, 2, 4, 2},
    {{"Non-SOLAS Fishery"}, {}, When::Always, 3, 2, 4, 2},
    {{"Non-SOLAS Without Distress Fishery"}, {}, When::Always, 3, 2, 5, 1},
    {{" SOLAS Maritime"}, {}, When::Always, 2, 1, 2, 3},
    {{"6450L"}, {}, When::Always, 1, 4, 7, 1},
    {{"6450M"}, {}, When::Always, 2, 4, 8, 1},
    {{"6450M"}, " SSAS", When::Always, 5, Kept, 9, Kept},
    {{"6450S"}, {}, When::Always, 2, 4, 10, 1},
    {{"6450SD", "6450D"}, {}, When::Always, 2, 4, 11, 2},
    {{"6450C"}, {}, When::Always, 2, 4, 12, 3},
    {{"6470L"}, {}, When::Always, 1, 5, 13, 1},
    {{"6470M"}, {}, When::Always, 2, 5, 14, 1},
    {{"6470M"}, " SSAS", When::Always, 5, Kept, 15, Kept},
    {{"6470GM"}, {}, When::Always, 2, 5, 20, 1},
    {{"6470GM"}, " SSAS", When::Always, 5, Kept, 15, Kept},
    {{"6470LRIT"}, {}, When::Always, 2, 5, 16, 1},
    {{"6470SD", "6470D"}, {}, When::Always, 2, 5, 17, 2},
    {{"6470GD"}, {}, When::Always, 2, 5, 19, 2},
    {{"6470C"}, {}, When::Always, 2, 5, 18, 3},
    {{"6470SSA"}, {}, When::Always, 2, 5, 15, 1},
    {{" SSAS"}, {}, When::Always, 5, Kept, Kept, Kept},
    {{" SOLAS "}, {}, When::Always, Kept, Kept, Kept, 3},
};

bool Applies(const Rule &rule, const QString &reply, bool is6410AB)
{
    if ((rule.when == When::Is6410AB && !is6410AB) || (rule.when == When::IsNot6410AB && is6410AB))
        return false;
    if (!rule.alsoNeeds.isEmpty() && !reply.contains(rule.alsoNeeds, Qt::CaseInsensitive))
        return false;
    for (const QString &text : rule.anyOf)
        if (reply.contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}
}

namespace TransceiverIdentification
{
void ParseSoftwareVersion(const QString &reply, CSession &session)
{
    // Written either way: a reply without the text clears a flag left by an earlier unit.
    session.SetMobileType6410AB(reply.contains(QStringLiteral("Inmarsat-C Software"), Qt::CaseInsensitive));
}

void DecodeIdentity(const QString &reply, CSession &session)
{
    const bool is6410AB = session.MobileType6410AB();
    for (const Rule &rule : Rules) {
        if (!Applies(rule, reply, is6410AB))
            continue;
        // A kept field holds what an earlier rule set or, if none did, what the session had before
        // this reply.
        if (rule.mobileType != Kept)
            session.SetMobileType(rule.mobileType);
        if (rule.productType != Kept)
            session.SetProductType(rule.productType);
        if (rule.productModel != Kept)
            session.SetProductModel(rule.productModel);
        if (rule.solasType != Kept)
            session.SetSolasType(rule.solasType);
    }
}
}
