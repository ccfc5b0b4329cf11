#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

struct TransceiverStatus;

// How a unit prints its distress LES of every ocean region for "se -m ALL_OCEANS".
enum class AllOceansLayout
{
    LandMobile,   // "Land Mobile", then each region's key, its label and the id up to ETX
    Maritime,     // "Alert LES", then each region's key and its id between STX and ETX
    List          // "LES IDs", the four ids on one line
};

// The unit's prepared distress alert and the outcomes of its latest alert and test: what
// "se -g", "se -m", "se -m ALL_OCEANS" and "st -a" report; "se -g <values>", "se -m
// <les,les,les,les>", "se -m <les>,n,<letter>" and the "se -m ?" questions set.
struct SimDistressGenerator
{
    QByteArray les = "102";           // "0" or "401": the unit chooses the station itself
    QByteArray nature = "U";
    QByteArray position = "55 40 12 N 12 30 45 E";
    QByteArray timeOfPosition = "08:00";
    QByteArray course = "123";
    QByteArray speed = "12";
    QList<QByteArray> oceanLes{"0", "0", "0", "0"};
    AllOceansLayout layout = AllOceansLayout::LandMobile;
    QByteArray latestAlert = "none";   // "none", "accepted" or "rejected"
    QByteArray latestTest = "none";

    // "se -g": the block of the report.
    QList<QByteArray> Report(const TransceiverStatus &status) const;
    // "se -g a,b,...": fourteen values; a position no ship can have takes the GPS's. False
    // for any other number of values.
    bool Set(const QByteArray &values, const TransceiverStatus &status, const QDateTime &now);
    // "se -m a,b,c,d" sets the station of each region, "se -m les,n,letter" the nature;
    // false for anything else.
    bool SetAlert(const QByteArray &values);
    // "se -m ": the land station and the nature in the words of a maritime unit.
    QList<QByteArray> AlertNature() const;
    // "se -m ALL_OCEANS" in the unit's layout.
    QList<QByteArray> AllOceans() const;
    // The questions of "se -m ?" in turn, and what each answer sets: the land station, a
    // confirmation and the nature letter.
    static constexpr int AlertQuestions = 3;
    QByteArray AlertQuestion(int answered) const;
    void AnswerAlertQuestion(int question, const QByteArray &answer);
    // "st -a": each outcome 23 characters after its label, ended by ETX.
    QList<QByteArray> LatestDistress() const;
};
