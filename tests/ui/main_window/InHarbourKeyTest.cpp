/*
 * Presses F11 on the main window with a recording port in place of the real one, once for each
 * value of the setting.
 */
#include "main_window/MainForm.h"
#include "TestWindowOptions.h"

#include "harbour/IParallelPort.h"
#include "settings/SettingsTable.h"

#include "support/TestRoot.h"

#include <QList>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
struct RecordingParallelPort final : IParallelPort
{
    explicit RecordingParallelPort(QList<int> &written) : written(written) {}
    bool WriteData(quint8 value) override
    {
        written << value;
        return true;
    }
    // The program owns the port, so the values go to the test's own list, which is declared before
    // the root and outlives it.
    QList<int> &written;
};
}

TEST(MainFormInHarbour, F11PressesTheOutputOnlyWhileTheSettingIsOne)
{
    for (const char *setting : {"1", "0"}) {
        TempDataFolder data;
        QList<int> written;
        TestRoot t(data.Path(), [&](const QString &) -> std::unique_ptr<IParallelPort> {
            return std::make_unique<RecordingParallelPort>(written);
        });
        t.root->Settings().SetIniValue(QStringLiteral("[InHarbourButton]"), QLatin1String(setting), false);
        MainWindowAssembly program(*t.root, TestWindowOptions(*t.root));
        MainForm &window = program.Window();
        QTest::keyClick(&window, Qt::Key_F11);
        // With "1" exactly one write of the value 1 is expected, with "0" no write at all.
        EXPECT_EQ(written, QLatin1String(setting) == QLatin1String("1") ? QList<int>{1} : QList<int>{}) << setting;
    }
}
