/*
 * Checks how the three access passwords are changed and in what form they are kept. A change goes
 * through one call with the old password, the new one and its confirmation, and an empty new
 * password removes the protection. The configuration and transmit passwords are stored as digests
 * in the user settings and can only be compared, while the remote one lies in a file of its own
 * and can be read back. The tests therefore look both at the answers of the objects and at the
 * bytes and permissions on disk.
 */
#include "passwords/AccessPasswords.h"
#include "passwords/PasswordDigest.h"

#include "settings/PasswordEncoding.h"

#include "support/FileBytes.h"
#include "support/TestRoot.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{
using Which = AccessPasswords::Which;
using Result = AccessPasswords::ChangeResult;

// A program root on its own temporary folder, with no password set at the start.
struct PasswordsRig
{
    AccessPasswords &Passwords() { return t.root->Passwords(); }
    // Reads the file itself, so the tests see what was really written and not what the objects
    // remember.
    QByteArray UserSettingsBytes() { return FileBytes(data.File(QStringLiteral("user-settings.ini"))); }

    // The folder must be declared before the root: the root is built from its path, and is
    // destroyed before the folder goes.
    TempDataFolder data;
    TestRoot t{data.Path()};
};
}

TEST(AccessPasswords, AChangeNeedsTheOldPasswordAndTheSameNewOneTwice)
{
    // Each row starts with "Bridge7" already set. After a refusal that password must still be the
    // right one, so a failed change may not leave anything half done. Comparison is by case, for
    // the old password as well as the confirmation. The limit of 20 characters holds for the
    // transmit password; the configuration password is accepted with 40.
    const struct
    {
        const char *what;
        Which which;
        const char *oldPassword;
        const char *newPassword;
        const char *confirmation;
        Result result;
        const char *nowRight;   // the password that matches afterwards
    } cases[] = {
        {"confirmation differs by case", Which::Config, "Bridge7", "Harbour", "harbour", Result::Refused, "Bridge7"},
        {"confirmation one character short", Which::Transmit, "Bridge7", "Harbour", "Harbou", Result::Refused, "Bridge7"},
        {"old password wrong", Which::Config, "bridge7", "Harbour", "Harbour", Result::Refused, "Bridge7"},
        {"old password left empty", Which::Transmit, "", "Harbour", "Harbour", Result::Refused, "Bridge7"},
        {"accepted", Which::Config, "Bridge7", "Harbour", "Harbour", Result::Changed, "Harbour"},
        {"removed", Which::Transmit, "Bridge7", "", "", Result::Changed, ""},
        {"transmit password of 21 characters", Which::Transmit, "Bridge7", "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu",
         Result::TooLong, "Bridge7"},
        {"transmit password of 20 characters", Which::Transmit, "Bridge7", "abcdefghijklmnopqrst", "abcdefghijklmnopqrst",
         Result::Changed, "abcdefghijklmnopqrst"},
        {"configuration password of 40 characters", Which::Config, "Bridge7", "abcdefghijklmnopqrstabcdefghijklmnopqrst",
         "abcdefghijklmnopqrstabcdefghijklmnopqrst", Result::Changed, "abcdefghijklmnopqrstabcdefghijklmnopqrst"},
        {"remote, old wrong", Which::Remote, "x", "Harbour", "Harbour", Result::Refused, "Bridge7"},
        {"remote, accepted", Which::Remote, "Bridge7", "Harbour", "Harbour", Result::Changed, "Harbour"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PasswordsRig rig;
        AccessPasswords &passwords = rig.Passwords();
        // The first password is set with the old box empty.
        ASSERT_EQ(passwords.Change(c.which, QString(), QStringLiteral("Bridge7"), QStringLiteral("Bridge7")), Result::Changed);
        EXPECT_EQ(passwords.Change(c.which, QString::fromUtf8(c.oldPassword), QString::fromUtf8(c.newPassword),
                                   QString::fromUtf8(c.confirmation)),
                  c.result);
        const QString right = QString::fromUtf8(c.nowRight);
        // The remote password can be read back and is compared directly. The other two give only a
        // yes or no.
        if (c.which == Which::Remote) {
            EXPECT_EQ(passwords.Remote().Read(), right);
            continue;
        }
        StoredPassword &stored = c.which == Which::Config ? passwords.Config() : passwords.Transmit();
        // For a removed password the right text is empty: IsSet is false and the empty text
        // matches.
        EXPECT_EQ(stored.IsSet(), !right.isEmpty());
        EXPECT_TRUE(stored.Matches(right));
        // One character too many must fail, which catches a comparison that looks only at the
        // beginning or accepts everything.
        EXPECT_FALSE(stored.Matches(right + u'x'));
        // The empty text may open only what has no password.
        EXPECT_EQ(stored.Matches(QString()), right.isEmpty());
    }
}

// The settings hold a salted one-way digest: not the password, not any of its old reversible
// forms, and a different value each time the same password is stored.
TEST(AccessPasswords, TheSettingsHoldNoFormOfThePasswordThatGivesItBack)
{
    PasswordsRig rig;
    const QString password = QStringLiteral("Sesame42");
    // Both passwords get the same text, so that the salt alone can make the stored values differ.
    ASSERT_EQ(rig.Passwords().Change(Which::Transmit, {}, password, password), Result::Changed);
    ASSERT_EQ(rig.Passwords().Change(Which::Config, {}, password, password), Result::Changed);
    const QByteArray bytes = rig.UserSettingsBytes();
    // With an empty file the searches below would all pass and prove nothing.
    ASSERT_FALSE(bytes.isEmpty());
    const QByteArray plain = password.toUtf8();
    for (const QByteArray &form : {plain, plain.toLower(), plain.toHex(), plain.toHex().toUpper(), plain.toBase64(),
                                   PasswordEncoding::HexEncodeInverted(password)->toLatin1()})
        EXPECT_FALSE(bytes.contains(form)) << form.constData();

    // Takes what follows the first '=' of each password line; trimming also removes the '\r' of
    // the line end.
    const auto storedLines = [&bytes] {
        QList<QByteArray> lines;
        for (const QByteArray &line : bytes.split('\n'))
            if (line.contains("Password="))
                lines.append(line.mid(line.indexOf('=') + 1).trimmed());
        return lines;
    }();
    // One line for each of the two digests. It must be asserted because both entries are indexed
    // next.
    ASSERT_EQ(storedLines.size(), 2);
    EXPECT_NE(storedLines[0], storedLines[1]);   // the same password, salted apart
    for (const QByteArray &stored : storedLines) {
        EXPECT_TRUE(stored.startsWith("pbkdf2-sha256$")) << stored.constData();
        EXPECT_TRUE(PasswordDigest::Matches(QString::fromLatin1(stored), password));
    }
}

TEST(AccessPasswords, AStoredValueEditedByHandMatchesNothing)
{
    const QString made = PasswordDigest::Make(QStringLiteral("Sesame42"));
    QString flipped = made;
    // Always a real change: a last '0' becomes '1', anything else becomes '0'.
    flipped.back() = flipped.back() == u'0' ? u'1' : u'0';
    // The last two values change the count between the dollar signs. If Make ever writes another
    // count, the replacement finds nothing, the copy stays valid and the check below fails, so
    // both places have to change together.
    for (const QString &stored : {QStringLiteral("Sesame42"), QStringLiteral("XZGJWM"), flipped,
                                  QString(made).replace(QStringLiteral("$100000$"), QStringLiteral("$0$")),
                                  QString(made).replace(QStringLiteral("$100000$"), QStringLiteral("$999999999$"))}) {
        SCOPED_TRACE(stored.toStdString());
        EXPECT_FALSE(PasswordDigest::Matches(stored, QStringLiteral("Sesame42")));
        // A damaged value must not count as no password set, or editing the file would open the
        // access with an empty box.
        EXPECT_FALSE(PasswordDigest::Matches(stored, QString()));
    }
    // The counter-check: the untouched value matches, so the refusals above come from the edits.
    EXPECT_TRUE(PasswordDigest::Matches(made, QStringLiteral("Sesame42")));
    // No password is stored as an empty text and not as the digest of one.
    EXPECT_EQ(PasswordDigest::Make(QString()), QString());
}

// The remote password must come back as typed, so it is kept readable by the user alone.
TEST(AccessPasswords, TheRemotePasswordIsAFileOnlyTheUserMayRead)
{
    PasswordsRig rig;
    RemotePasswordFile &remote = rig.Passwords().Remote();
    // Cyrillic letters and a blank, to show that the text comes back unchanged and not just its
    // ASCII part.
    const QString password = QStringLiteral(u"Пароль 1");
    ASSERT_EQ(rig.Passwords().Change(Which::Remote, {}, password, password), Result::Changed);
    EXPECT_EQ(remote.Read(), password);
    const QFileDevice::Permissions permissions = QFile::permissions(remote.Path());
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    EXPECT_TRUE(permissions & QFileDevice::WriteOwner);
    // Everything but reading and writing by the owner is excluded, execution by the owner
    // included.
    for (const QFileDevice::Permission other : {QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ReadOther,
                                                QFileDevice::WriteOther, QFileDevice::ExeOwner})
        EXPECT_FALSE(permissions & other) << other;
    EXPECT_FALSE(rig.UserSettingsBytes().contains(password.toUtf8()));

    // A file opened to others by hand is closed again at the next change.
    ASSERT_TRUE(QFile::setPermissions(remote.Path(), permissions | QFileDevice::ReadOther));
    ASSERT_EQ(rig.Passwords().Change(Which::Remote, password, QStringLiteral("two"), QStringLiteral("two")), Result::Changed);
    EXPECT_FALSE(QFile::permissions(remote.Path()) & QFileDevice::ReadOther);

    // Removing the password deletes the file, and a missing file reads as an empty password.
    ASSERT_EQ(rig.Passwords().Change(Which::Remote, QStringLiteral("two"), {}, {}), Result::Changed);
    EXPECT_FALSE(QFile::exists(remote.Path()));
    EXPECT_EQ(remote.Read(), QString());
}
