// Every signal the program declares is heard somewhere in the program: a signal nothing
// connects to is a step that happens only in the tests, a banner or a colour no window shows.
#include "UnconnectedSignals.h"

#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace
{
// Two signals stand between "signals:" and "private:". Poll and Tick are void functions as well
// but lie outside that section, so a search that overran its bounds would report them too.
const QString Header = QStringLiteral("class Unit : public QObject\n{\n    Q_OBJECT\npublic:\n    void Poll();\nsignals:\n"
                                      "    void Connected(bool up);\n    void Lost();\nprivate:\n    void Tick();\n};\n");

// The keys are paths relative to the source folder, because Find names the key in brackets after
// each signal. A file that cannot be opened gets no entry.
QHash<QString, QString> SourceTree()
{
    QHash<QString, QString> files;
    QDirIterator it(QStringLiteral(BREVANTO_SOURCE_DIR), {QStringLiteral("*.h"), QStringLiteral("*.hpp"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(QStringLiteral(BREVANTO_SOURCE_DIR)).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return files;
}
}

TEST(UnconnectedSignals, FindsTheSignalsNoFileConnectsTo)
{
    const struct
    {
        // The text of Lamp.cpp; the header is the same in each case. LostTwice does not count for
        // Lost because the pattern wants the word to end there.
        const char *user;
        QStringList unconnected;
    } cases[] = {
        {"", {"Unit::Connected (Unit.h)", "Unit::Lost (Unit.h)"}},
        {"connect(&unit, &Unit::Connected, this, &Lamp::Show);", {"Unit::Lost (Unit.h)"}},
        {"connect(&unit, &ns::Unit::Lost, this, [] {});\nconnect(&unit, SIGNAL(Connected(bool)), this, SLOT(Show(bool)));", {}},
        // A call or a like-named member of another class is no connection.
        {"unit.Lost();\nconnect(&a, &Other::Lost, this, &Lamp::Show);\nconnect(&u, &Unit::LostTwice, this, &Lamp::Show);",
         {"Unit::Connected (Unit.h)", "Unit::Lost (Unit.h)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        const QHash<QString, QString> files{{QStringLiteral("Unit.h"), Header}, {QStringLiteral("Lamp.cpp"), QString::fromUtf8(c.user)}};
        // Find sorts its result, so the expected lists are alphabetical whatever order the hash
        // gives the files.
        EXPECT_EQ(UnconnectedSignals::Find(files), c.unconnected);
    }
}

TEST(UnconnectedSignals, EverySignalOfTheProgramIsConnected)
{
    const QHash<QString, QString> files = SourceTree();
    // This and the next check keep the test from passing on nothing: with a wrong folder, or a
    // pattern that finds no declarations, Find would return an empty list too.
    ASSERT_GT(files.size(), 100) << "the program's sources were not found under " BREVANTO_SOURCE_DIR;
    ASSERT_FALSE(UnconnectedSignals::DeclaredSignals(files).isEmpty());
    const QStringList unconnected = UnconnectedSignals::Find(files);
    EXPECT_TRUE(unconnected.isEmpty()) << "signals nothing in the program connects to:\n  "
                                       << unconnected.join(QStringLiteral("\n  ")).toStdString();
}
