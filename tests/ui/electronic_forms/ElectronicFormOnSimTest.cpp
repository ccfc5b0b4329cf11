// A form chosen in the Forms menu, shown in the browser engine in the main window, filled in
// and sent through the page's own script: the message reaches the simulated transceiver.
#include "electronic_forms/ElectronicFormsWindows.h"
#include "main_menus/MainMenus.h"

#include "core/messages/sending/SendingOnSim.h"
#include "ui/main_window/TestWindowOptions.h"

#include "quick_access/QuickAccessWindows.h"

#include "hotlist/cHotList.h"
#include "settings/AppName.h"
#include "settings/SettingsTable.h"

#include <QAction>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace
{
// Chromium starts its own processes on the first page: a generous bound, never a pause.
constexpr int PageTimeoutMs = 60000;
constexpr int TickMs = 20;

// SendReport submits the form only when a position has been entered. MSGADDRESS and MSGSUBJECT
// become the TO+ and SUBJ+ lines of the message, and the two named text fields, in page order,
// become its last line, joined by a comma. An input of type button posts no value of its own, so
// "Send" does not appear in the text.
const QByteArray NoonForm = R"html(<html><head><title>Noon report</title>
<script type="text/javascript">
function SendReport() {
    if (document.getElementById('position').value == '') return;
    document.getElementById('report').submit();
}
</script></head>
<body><form id="report" method="post" action="/TXMESSAGE">
<input type="hidden" name="MSGADDRESS" value="ops@example.com">
<input type="hidden" name="MSGSUBJECT" value="Noon report">
Position <input type="text" id="position" name="position">
Weather <input type="text" id="weather" name="weather" value="calm sea">
<input type="button" id="send" value="Send" onclick="SendReport()">
</form></body></html>)html";

struct FormOnSim
{
    // The port setting and the form's file are in place before StartForms runs. Port 0 lets the
    // system pick a free one, so the test asks the forms server for the real number. StartForms
    // comes before LoadHotList because the hot list finds its forms through the menu entries. The
    // command log is cleared last, so that it holds only what the form's message causes.
    FormOnSim()
    {
        if (!s.ready)
            return;
        s.Root().User().WriteSetting(AppName, QStringLiteral("ElectronicForms"), QStringLiteral("LocalPort"), QStringLiteral("0"));
        QDir().mkpath(s.rig.data.File(QStringLiteral("html")));
        ready = WriteFileBytes(s.rig.data.File(QStringLiteral("html/noon.htm")), NoonForm);
        program.Forms().StartForms();
        program.QuickAccess().LoadHotList();
        program.Window().show();
        s.rig.sim.ClearCommandLog();
    }

    QWebEngineView *Browser() { return qobject_cast<QWebEngineView *>(program.Forms().Browser()); }
    // runJavaScript returns at once and hands the script's last value to the callback later, so
    // qWaitFor runs the event loop until done is set. After the timeout the result is a text that
    // equals none of the expected values, and the comparison in the test fails.
    QVariant Run(const QString &script)
    {
        QVariant result;
        bool done = false;
        Browser()->page()->runJavaScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, PageTimeoutMs) ? result : QVariant(QStringLiteral("<no answer>"));
    }

    SendingOnSim s;
    bool ready = false;
    // Built from s.Root(), so it stands after s and is destroyed before it.
    MainWindowAssembly program{s.Root(), TestWindowOptions(s.Root())};
};
}

TEST(ElectronicFormOnSim, AFormFilledAndSentInTheBrowserGoesToTheTransceiver)
{
    FormOnSim f;
    ASSERT_TRUE(f.ready);
    ASSERT_TRUE(f.program.Forms().Browser() == nullptr) << "no browser engine before the first form";

    f.program.Window().Menus().Item(QStringLiteral("mnuForm(0)"))->trigger();
    EXPECT_EQ(f.program.Window().ShownView(), MainForm::View::ElectronicForm);
    EXPECT_EQ(f.s.Root().Settings().GetIniValue(QStringLiteral("[LastForm]")), "0");
    ASSERT_NE(f.Browser(), nullptr);
    EXPECT_TRUE(f.Browser()->isVisibleTo(&f.program.Window()));
    const QString url = QStringLiteral("http://127.0.0.1:%1/noon.htm").arg(f.s.Root().FormsServer().Address().port);
    EXPECT_EQ(f.Browser()->url().toString(), url);
    QSignalSpy loaded(f.Browser(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, PageTimeoutMs));
    // Taking the entry out empties the spy, so the same wait further down ends only with the next
    // load, that of the reply page.
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_EQ(f.Browser()->title(), "Noon report");
    bool counted = false;
    for (const HotListItem &item : f.s.Root().HotList().GetItems())
        counted = counted || (item.MenuId == 0 && item.ParentMenuId == 0 && item.Caption == "Noon report");
    EXPECT_TRUE(counted) << "the form counts as a use of its entry";

    // The page's own check: without a position nothing goes.
    EXPECT_EQ(f.Run(QStringLiteral("document.getElementById('send').click(); 'clicked'")), "clicked");
    EXPECT_EQ(f.Run(QStringLiteral("document.getElementById('position').value = '55N 010E'; "
                                   "document.getElementById('send').click(); 'sent'")),
              "sent");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, PageTimeoutMs));
    EXPECT_EQ(f.Run(QStringLiteral("document.body.innerText")), "Your request is being processed...\nRef:26121401.out");

    ASSERT_TRUE(f.s.rig.Settle(TickMs));
    // 18 + 2 bytes for the address line, 16 + 2 for the subject line and 17 for the fields make
    // 55, so the first command expected below ends in "-b 55".
    const QByteArray text = "TO+ops@example.com\r\nSUBJ+Noon report\r\n55N 010E,calm sea";
    EXPECT_EQ(f.s.ReceivedLines(), (QList<QByteArray>{"tr 26121401.out -b " + QByteArray::number(text.size()) + "\r", "\r\n",
                                                      "ls 26121401.out\r\n", "tx 26121401.out -c 021 -s 0 -t 6 -l 0 -e 28 -n -v\r\n"}));
    EXPECT_EQ(f.s.Stored("26121401.out"), text);
    // A message sent by the earlier click without a position would show up here as a second line.
    EXPECT_EQ(f.s.Index().count('\n'), 1) << "one message for one submit";
}
