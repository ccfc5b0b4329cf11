/*
 * Turns a password into a salted digest text and checks typed texts against it. Make draws a new
 * salt and joins scheme, iteration count, salt and digest with "$"; Matches has Parse take these
 * apart and derives the typed text again with the stored salt and count. Parse is also the test
 * behind IsDigest, so a value it refuses neither matches nor counts as a digest.
 */
#include "PasswordDigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <optional>

namespace PasswordDigest
{
namespace
{
const QString Scheme = QStringLiteral("pbkdf2-sha256");
// Applies to new digests only: a stored value brings its own count, so changing this keeps older
// passwords valid. It must stay within MaxIterations, or Parse would refuse what Make writes.
constexpr int Iterations = 100000;
constexpr int SaltBytes = 16;
// Parse insists on this length, 64 hex digits in the text, so changing it makes every digest
// stored before unusable.
constexpr int DigestBytes = 32;
// Bounds on what a stored value may ask for, so a value edited by hand cannot stall the program.
constexpr int MaxIterations = 10000000;

QByteArray Derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, DigestBytes);
}

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool SameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of all pairs: 0x41 against 0x43 leaves 0x02, and no later pair
    // can clear it again.
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<char>(a[i] ^ b[i]);
    return difference == 0;
}
}

QString Make(const QString &password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt;
    for (int i = 0; i < SaltBytes; ++i)
        salt.append(static_cast<char>(QRandomGenerator::system()->bounded(256)));
    // Neither hex digits nor the scheme name contain "$", so Parse gets exactly four parts back.
    return QStringList{Scheme, QString::number(Iterations), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(Derive(password, salt, Iterations).toHex())}
        .join(u'$');
}

namespace
{
struct Parts
{
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

std::optional<Parts> Parse(const QString &stored)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != Scheme)
        return std::nullopt;
    bool number = false;
    // toInt clears number for text that is no number or does not fit an int. fromHex skips foreign
    // characters instead of failing, so the sizes are tested below.
    Parts read{parts[1].toInt(&number), QByteArray::fromHex(parts[2].toLatin1()), QByteArray::fromHex(parts[3].toLatin1())};
    if (!number || read.iterations < 1 || read.iterations > MaxIterations || read.salt.isEmpty() || read.digest.size() != DigestBytes)
        return std::nullopt;
    return read;
}
}

bool Matches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    const std::optional<Parts> parts = Parse(stored);
    // The test of parts comes first, so a value that did not parse gives false and is never
    // dereferenced.
    return parts && SameBytes(Derive(typed, parts->salt, parts->iterations), parts->digest);
}

bool IsDigest(const QString &stored)
{
    return Parse(stored).has_value();
}
}
