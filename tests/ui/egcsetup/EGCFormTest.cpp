/*
 * Plays the transceiver's side of the EGC set-up window and checks what the window shows, accepts
 * and sends. In the connected rig a request creates a hidden form and starts four queries; the
 * form appears once the test has answered them in order, and OK then queues commands that also go
 * out one at a time, each after the answer to the one before. Without a transceiver the form is
 * shown at once and OK sends nothing. Edits reach the values of the set-up object while the
 * operator types, so the tests compare boxes, stored values and written commands.
 */
#include "egcsetup/EGCForm.h"
#include "egcsetup/EgcSetupWindow.h"

#include "core/link/status/StatusReplyRig.h"
#include "core/egc_distress/egcreceiver/EgcSetupWithoutTransceiver.h"

#include "settings/AppName.h"
#include "support/ShownCaptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

namespace
{
// The set-up window of a root whose transceiver the test plays.
struct EgcFormRig
{
    // Runs after the window member has been built but before a test requests the set-up, which is
    // early enough for the first row to show this position. A stored position is a leading space,
    // then latitude, N or S, longitude, E or W.
    EgcFormRig() { rig.Root().User().WriteSetting(AppName, QStringLiteral("Config"), QStringLiteral("Fixed Positions"), QStringLiteral(" 12,N,5,E")); }

    EgcReceiverSetup &Setup() { return rig.Root().EgcSetup(); }

    // The transceiver answers the command that went out: echo, lines and prompt.
    QString AnswerNext(const QStringList &lines)
    {
        // The next queued command goes out on a tick of the poll, so one tick is given if nothing
        // is waiting for an answer. With a command already in flight the tick is skipped and that
        // command is answered.
        if (rig.Engine().Poll().CommandInFlight().isEmpty())
            rig.e.Poll().tick();
        const QString command = rig.Engine().Poll().CommandInFlight();
        QString text = command + rig.le;
        for (const QString &line : lines)
            text += line + rig.le;
        // Echo, lines and prompt arrive in one piece. An empty list of lines gives the bare echo
        // and prompt, which is how the tests acknowledge a setting. The command is returned so
        // that callers can check the order.
        rig.e.Answer((text + QLatin1String(StatusReplyRig::Prompt)).toLatin1());
        return command;
    }

    // The usual answers to the four queries of the opening.
    void AnswerQueries(const QStringList &fx = {QStringLiteral("Fixed positions: 1")},
                       const QStringList &spare = {QStringLiteral("Spare Navareas: 3"), QStringLiteral("16")})
    {
        // The order of the four queries is fixed here: each call answers whichever command is next
        // and fails if it is another one. The first carries the stored position after "fx".
        EXPECT_EQ(AnswerNext(fx), QStringLiteral("fx 12,N,5,E"));
        // The values 1, 2 and 0 become a ticked, a grey and an empty box; the letters ACL tick
        // three of the service boxes.
        EXPECT_EQ(AnswerNext({" -a  System messages, value is 1", " -e  EGC receiver only, value is 2",
                              " -w  SafetyNET, value is 0", " -y  Service types, value is ACL"}),
                  QStringLiteral("se"));
        EXPECT_EQ(AnswerNext({" -x  Coastal warning areas, value is ABC"}), QStringLiteral("se -x"));
        EXPECT_EQ(AnswerNext(spare), QStringLiteral("se -sn"));
    }

    // The command lines that went out since the last call.
    QStringList Sent()
    {
        // The link keeps everything written since the start, so the part already returned is
        // skipped. Latin-1 makes one character of each byte, which keeps the offset right. Calling
        // this and ignoring the result discards the commands so far.
        const QString written = QString::fromLatin1(rig.e.link.AllWritten()).mid(m_seen);
        m_seen += written.size();
        return written.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    template <typename T>
    T *Find(const char *name)
    {
        // The form is asked for on each call and not kept, because it is deleted when the window
        // closes. Null comes back when there is no form or no child of that name and type.
        EGCForm *form = window.Form();
        return form ? form->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    // The order of these members matters: the window is built from the root inside the rig and
    // from the owner's address, so it must come after both and go before them.
    StatusReplyRig rig;
    QWidget owner;
    EgcSetupWindow window{Setup(), rig.Root().Texts(), &owner};

private:
    // Number of characters of the written text that Sent() has already handed out.
    qsizetype m_seen = 0;
};

// The set-up window opened on a root without a transceiver: it is shown at once.
struct UnconnectedEgcForm
{
    // No replies need to be played here, so a test finds the form ready as soon as the struct is
    // built.
    UnconnectedEgcForm() { window.RequestEgcConfiguration(); }

    EgcSetupWithoutTransceiver s;
    QWidget owner;
    EgcSetupWindow window{s.setup, s.e.stored.texts, &owner};
};

// Each word of the header over the fixed positions, in its order, stands over the boxes of its
// column: latitude, north or south, longitude, east or west.
void ExpectColumnHeadsOverTheirBoxes(EGCForm *form, const std::array<const char *, 4> &words)
{
    // The four heads are one label with spaces between the words, so no layout holds them to the
    // columns; the place of each word has to be measured.
    auto *header = form->findChild<QLabel *>("Label11");
    ASSERT_NE(header, nullptr);
    const QString text = header->text();
    // One box for each column, taken from different rows, so a row that is out of line with the
    // others would be noticed too.
    const char *const boxes[] = {"FixLatDegText_0", "FixLatCombo_4", "FixLonDegText_2", "FixLonCombo_0"};
    // Each search starts behind the word found before, since "Deg." occurs twice. In "Deg.
    // North/South  Deg.   East/West" the second word is at 7 and ends at 18, so the next search
    // finds the "Deg." at 20 and not the one at 0.
    qsizetype from = 0;
    for (int column = 0; column < 4; ++column) {
        const QString word = QString::fromUtf8(words[column]);
        const qsizetype at = text.indexOf(word, from);
        ASSERT_GE(at, 0) << words[column];
        from = at + word.size();
        // The width of the text before the word, added to the left edge of the label's contents,
        // gives the word's start. Mapping it to the form makes it comparable with the box, which
        // may have another parent. This holds for text that begins at that left edge.
        const int wordX = header->mapTo(form, QPoint(header->contentsRect().left() + header->fontMetrics().horizontalAdvance(text.left(at)), 0)).x();
        auto *box = form->findChild<QWidget *>(boxes[column]);
        ASSERT_NE(box, nullptr) << boxes[column];
        // Three pixels of play, because spaces can only shift a word in whole steps.
        EXPECT_NEAR(wordX, box->mapTo(form, QPoint(0, 0)).x(), 3) << words[column];
    }
}

// The window's open message box of that name, or null.
QMessageBox *Box(EGCForm *form, const char *name)
{
    // Works while the box is open because the click that raised it has already returned; a box
    // that blocked until it was answered would never let the test get here.
    return form->findChild<QMessageBox *>(QLatin1String(name));
}
}

TEST(EGCForm, TheRepliesFillTheWindowAndOkSendsWhatTheOperatorSet)
{
    EgcFormRig r;
    // Discards what was written before the request, so the later check sees the opening queries
    // alone.
    r.Sent();
    r.window.RequestEgcConfiguration();
    ASSERT_NE(r.window.Form(), nullptr);
    // The form exists from the request on but stays hidden until the last query is answered, so
    // the operator does not see half-filled boxes.
    EXPECT_FALSE(r.window.Form()->isVisible());
    // The fixed positions come from the stored setting and are in place before any reply.
    EXPECT_EQ(r.Find<QLineEdit>("FixLatDegText_0")->text(), QStringLiteral("12"));
    r.AnswerQueries();
    EGCForm *form = r.window.Form();
    ASSERT_TRUE(form && form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("EGC Setup"));

    EXPECT_EQ(r.Find<QCheckBox>("EGCOnlyCheck")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(r.Find<QCheckBox>("SystemMessageCheck")->checkState(), Qt::Checked);
    EXPECT_EQ(r.Find<QCheckBox>("SafetyNETCheck")->checkState(), Qt::Unchecked);
    EXPECT_TRUE(r.Find<QCheckBox>("AddNavareaCheck")->isChecked());
    EXPECT_EQ(r.Find<QComboBox>("AdditionalNAVAREACombo_0")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(r.Find<QComboBox>("AdditionalNAVAREACombo_1")->currentText(), QStringLiteral("16"));
    // The reply named two spare areas, so the remaining lists stand at None.
    EXPECT_EQ(r.Find<QComboBox>("AdditionalNAVAREACombo_2")->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(r.Find<QComboBox>("AdditionalNAVAREACombo_3")->isVisible());
    EXPECT_EQ(r.Find<QLineEdit>("CoastalWarningAreasText")->text(), QStringLiteral("ABC"));
    for (const char *ticked : {"NavWarningCheck", "IceReportsCheck", "AddNavWarningCheck"})
        EXPECT_TRUE(r.Find<QCheckBox>(ticked)->isChecked()) << ticked;
    EXPECT_FALSE(r.Find<QCheckBox>("MetWarningCheck")->isChecked());
    EXPECT_EQ(r.Find<QComboBox>("FixLatCombo_0")->currentText(), QStringLiteral("N"));
    EXPECT_EQ(r.Find<QLineEdit>("FixLonDegText_0")->text(), QStringLiteral("5"));
    EXPECT_EQ(r.Find<QComboBox>("FixLonCombo_0")->currentText(), QStringLiteral("E"));
    EXPECT_TRUE(r.Find<QLineEdit>("FixLatDegText_4")->isEnabled());
    EXPECT_EQ(r.Sent(), QStringList({"fx 12,N,5,E", "se", "se -x", "se -sn"}));

    // A click on the grey box ticks it; then the operator changes a few things.
    r.Find<QCheckBox>("EGCOnlyCheck")->click();
    // The next two clicks turn "se -w" from 0 to 1 and take the C out of ACL, which leaves "se -y
    // AL".
    r.Find<QCheckBox>("SafetyNETCheck")->click();
    r.Find<QCheckBox>("IceReportsCheck")->click();
    // Index and area number are the same in this list because None takes index 0; index 7 is sent
    // as 7.
    r.Find<QComboBox>("AdditionalNAVAREACombo_2")->setCurrentIndex(7);
    r.Find<QLineEdit>("FixLatDegText_1")->setText(QStringLiteral("30"));
    // Index 2 is S here and W in the longitude list below.
    r.Find<QComboBox>("FixLatCombo_1")->setCurrentIndex(2);
    r.Find<QLineEdit>("FixLonDegText_1")->setText(QStringLiteral("170"));
    r.Find<QComboBox>("FixLonCombo_1")->setCurrentIndex(2);
    r.Find<QPushButton>("OKButton")->click();
    // The closed form is deleted later, through an event. No event loop runs in the test, so that
    // event is delivered by hand; without it Form() would still return the old form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.window.Form(), nullptr);

    // One answer for each of the eight commands expected below; the next does not go out before
    // the one in flight is answered.
    for (int i = 0; i < 8; ++i)
        r.AnswerNext({});
    // The third area is the one just chosen, and the fourth list, still at None, is sent as 0.
    // Rows of fixed positions left empty are not sent at all.
    EXPECT_EQ(r.Sent(), QStringList({"se -e 1", "se -a 1", "se -w 1", "se -sn 3,16,7,0", "se -n 1", "se -x ABC", "se -y AL",
                                     "fx 12,N,5,E 30,S,170,W"}));
    // The stored text is exactly what follows "fx" in the command, leading space included, so it
    // can be read back at the next opening.
    EXPECT_EQ(r.rig.Root().User().ReadSetting(AppName, QStringLiteral("Config"), QStringLiteral("Fixed Positions"), {}),
              QStringLiteral(" 12,N,5,E 30,S,170,W"));
}

TEST(EGCForm, OpeningTwiceFillsTheListsOnce)
{
    EgcFormRig r;
    r.window.RequestEgcConfiguration();
    r.AnswerQueries();
    // The form is still open. The second request asks all four queries again, and the replies are
    // written into the same lists.
    r.window.RequestEgcConfiguration();
    r.AnswerQueries();
    for (const char *name : {"AdditionalNAVAREACombo_0", "AdditionalNAVAREACombo_3"}) {
        auto *list = r.Find<QComboBox>(name);
        ASSERT_NE(list, nullptr);
        // None and the areas 1 to 99. Lists filled a second time without being cleared would hold
        // 200.
        EXPECT_EQ(list->count(), 100) << name;
        EXPECT_EQ(list->itemText(0), QStringLiteral("None"));
        EXPECT_EQ(list->itemText(99), QStringLiteral("99"));
    }
}

TEST(EGCForm, ALanguageChangeRenamesNone)
{
    EgcFormRig r;
    r.window.RequestEgcConfiguration();
    r.AnswerQueries();
    // The change comes while the form is open, so the entry has to be renamed in place, without
    // losing the selection or adding an entry.
    r.rig.Root().Texts().SetLanguage(Localisation::French);
    EXPECT_EQ(r.Find<QComboBox>("AdditionalNAVAREACombo_2")->currentText(), QStringLiteral("Aucun"));
    EXPECT_EQ(r.Find<QComboBox>("AdditionalNAVAREACombo_0")->itemText(0), QStringLiteral("Aucun"));
    // The set-up keeps the number 0 for None and not its caption, so a translation cannot change
    // what is sent.
    EXPECT_EQ(r.Setup().Values().navareas[2], 0);
}

TEST(EGCForm, AnUnsupportedFxDisablesTheRowsAndNoSpareNavareasShowOneList)
{
    EgcFormRig r;
    r.window.RequestEgcConfiguration();
    // Two of the four replies are refusals. The form must still open, since the sequence of
    // queries goes on after an error.
    r.AnswerQueries({QStringLiteral("ERROR 120: Unknown command")}, {QStringLiteral("Illegal argument")});
    ASSERT_TRUE(r.window.Form() && r.window.Form()->isVisible());
    // The whole grid is checked, five rows of four boxes, because a refused "fx" has to disable
    // each of them.
    for (int row = 0; row < 5; ++row)
        for (const char *name : {"FixLatDegText_%1", "FixLatCombo_%1", "FixLonDegText_%1", "FixLonCombo_%1"})
            EXPECT_FALSE(r.window.Form()->findChild<QWidget *>(QString::fromLatin1(name).arg(row))->isEnabled()) << name << row;
    // With no spare areas reported only the first list shows, and it stays disabled until the box
    // beside it is ticked. Ticking enables that list but does not bring back the others.
    auto *first = r.Find<QComboBox>("AdditionalNAVAREACombo_0");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(r.Find<QComboBox>("AdditionalNAVAREACombo_1")->isVisible());
    r.Find<QCheckBox>("AddNavareaCheck")->click();
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FALSE(r.Find<QComboBox>("AdditionalNAVAREACombo_1")->isVisible());

    r.Sent();
    r.Find<QPushButton>("OKButton")->click();
    // Six answers and not eight: besides the undecided box, the fixed positions are left out, as
    // the transceiver refused "fx".
    for (int i = 0; i < 6; ++i)
        r.AnswerNext({});
    // The undecided EGC-only box sends nothing.
    const QStringList sent = r.Sent();
    // All four places of "se -sn" are sent although one list is visible. The empty queue checked
    // next shows that nothing followed the sixth command.
    EXPECT_EQ(sent, QStringList({"se -a 1", "se -w 0", "se -sn 0,0,0,0", "se -n 1", "se -x ABC", "se -y ACL"}));
    EXPECT_TRUE(r.rig.Engine().Queue().Text().isEmpty());
}

TEST(EGCForm, TheKeyFiltersTakeCapitalLettersAndDigitsOnly)
{
    EgcFormRig r;
    r.window.RequestEgcConfiguration();
    r.AnswerQueries();
    auto *areas = r.Find<QLineEdit>("CoastalWarningAreasText");
    areas->clear();
    // The digit, the comma and the space are dropped and the letters become capitals.
    QTest::keyClicks(areas, QStringLiteral("ab1,c d"));
    EXPECT_EQ(areas->text(), QStringLiteral("ABCD"));
    // Backspace carries no letter, so a filter that looked only at the character would swallow it
    // and the text could not be corrected.
    QTest::keyClick(areas, Qt::Key_Backspace);
    EXPECT_EQ(areas->text(), QStringLiteral("ABC"));
    // Eleven areas on this transceiver: typing stops there.
    QTest::keyClicks(areas, QStringLiteral("defghijklmn"));
    // Three letters were there already, so eight of the eleven typed fit, D to K, and the last
    // three are refused.
    EXPECT_EQ(areas->text(), QStringLiteral("ABCDEFGHIJK"));
    // The stored value follows each keystroke; OK is not needed for it.
    EXPECT_EQ(r.Setup().Values().coastalAreas, QStringLiteral("ABCDEFGHIJK"));

    auto *latitude = r.Find<QLineEdit>("FixLatDegText_2");
    // The minus sign and the point are refused along with the letter, so a box holds whole,
    // unsigned degrees; the hemisphere is chosen in the list beside it.
    QTest::keyClicks(latitude, QStringLiteral("1a-2 ."));
    EXPECT_EQ(latitude->text(), QStringLiteral("12"));
    EXPECT_EQ(r.Setup().Values().fixedPositions[2].latitude, QStringLiteral("12"));
}

// Pasted text, from the box's menu or with Ctrl+V, keeps only what typing it would: the
// refused characters go, letters become capitals, and the new text lands at the caret.
TEST(EGCForm, APasteLetsInOnlyWhatTypingWould)
{
    EgcFormRig r;
    r.window.RequestEgcConfiguration();
    r.AnswerQueries();
    // The first two rows end in characters that Unicode counts as a letter and as a digit. A
    // filter built on QChar::isLetter or QChar::isDigit would let them in, while the boxes take
    // plain A to Z and 0 to 9 only.
    const struct
    {
        const char *box;
        const char *pasted;
        const char *kept;
    } cases[] = {{"CoastalWarningAreasText", "ab1,c d\u00e9", "ABCD"},
                 {"FixLatDegText_2", "1a-2 .\u0663", "12"},
                 {"FixLonDegText_4", "-17x9E", "179"}};
    for (const auto &c : cases) {
        // The two ways in differ: Ctrl+V arrives as a key press and meets the key filter first,
        // while paste() goes straight to the box. Both must end with the same text.
        for (const bool withKeys : {false, true}) {
            SCOPED_TRACE(std::string(c.box) + (withKeys ? " Ctrl+V" : " menu"));
            auto *box = r.Find<QLineEdit>(c.box);
            ASSERT_NE(box, nullptr);
            // Emptied for each round, or the second paste would be added to the first.
            box->clear();
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            if (withKeys)
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            else
                box->paste();
            EXPECT_EQ(box->text(), QLatin1String(c.kept));
            EXPECT_EQ(box->cursorPosition(), box->text().size());
        }
    }
    // The pasted text has reached the stored values as well, just as typed text does.
    EXPECT_EQ(r.Setup().Values().coastalAreas, QStringLiteral("ABCD"));
    EXPECT_EQ(r.Setup().Values().fixedPositions[2].latitude, QStringLiteral("12"));
    EXPECT_EQ(r.Setup().Values().fixedPositions[4].longitude, QStringLiteral("179"));

    // Into the middle, over a selection: the text on either side stays as it was.
    auto *latitude = r.Find<QLineEdit>("FixLatDegText_0");
    ASSERT_EQ(latitude->text(), QStringLiteral("12"));
    // With the caret between 1 and 2, only the 5 of "x5y" is kept, which gives "152" and leaves
    // the caret behind the 5.
    latitude->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("x5y"));
    latitude->paste();
    EXPECT_EQ(latitude->text(), QStringLiteral("152"));
    EXPECT_EQ(latitude->cursorPosition(), 2);
    // Selects "15". Nothing of the pasted "N" is kept, yet the selection is still replaced, so
    // only the "2" remains.
    latitude->setSelection(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("N"));
    latitude->paste();
    EXPECT_EQ(latitude->text(), QStringLiteral("2"));
    EXPECT_EQ(r.Setup().Values().fixedPositions[0].latitude, QStringLiteral("2"));
}

// The coastal areas take as many letters as the transceiver knows areas, typed or pasted;
// the degree boxes have no such limit.
TEST(EGCForm, TheCoastalAreasTakeAsManyLettersAsTheTransceiverDoes)
{
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    // Product, version times 100, and the number of letters expected. Product 4 changes from 11 to
    // 26 between 2.14 and 2.15, so both sides of that limit are tried; product 0 stays at 11 even
    // with 2.50.
    const struct
    {
        int product;
        int version;
        int maxLength;
    } cases[] = {{0, 250, 11}, {4, 214, 11}, {4, 215, 26}, {5, 105, 26}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " " + std::to_string(c.version));
        StatusReplyRig rig;
        rig.Session().SetProductType(c.product);
        // The second part is padded to two digits: 105 becomes "1.05", where plain formatting
        // would give "1.5". Product and version are set before the request, as the limit depends
        // on them.
        rig.Session().SetSwVersion(QStringLiteral("%1.%2").arg(c.version / 100).arg(c.version % 100, 2, 10, QLatin1Char('0')));
        QWidget owner;
        EgcSetupWindow window{rig.Root().EgcSetup(), rig.Root().Texts(), &owner};
        // The opening queries stay unanswered here. The hidden form is enough, since its boxes
        // already take keys and pastes.
        window.RequestEgcConfiguration();
        ASSERT_NE(window.Form(), nullptr);
        auto *areas = window.Form()->findChild<QLineEdit *>(QStringLiteral("CoastalWarningAreasText"));
        areas->clear();
        // 28 letters, two more than the larger limit, so each case runs into its own.
        QTest::keyClicks(areas, alphabet + QStringLiteral("ab"));
        EXPECT_EQ(areas->text(), alphabet.left(c.maxLength).toUpper());

        areas->clear();
        QApplication::clipboard()->setText(QStringLiteral("x"));
        areas->paste();
        QApplication::clipboard()->setText(alphabet);
        // Lands behind the "x" and makes 27 letters, so even the larger limit cuts it: with 26 the
        // final Z is lost, with 11 the text ends at J.
        areas->paste();
        EXPECT_EQ(areas->text(), (QStringLiteral("x") + alphabet).left(c.maxLength).toUpper());
        EXPECT_EQ(rig.Root().EgcSetup().Values().coastalAreas, areas->text());
        // A full box takes a paste over a selection of its own letters.
        areas->setSelection(0, 1);
        // The selected letter frees one place, so one of the two letters fits. A limit that
        // counted the selection as still there would refuse the paste.
        QApplication::clipboard()->setText(QStringLiteral("zz"));
        areas->paste();
        EXPECT_EQ(areas->text(), (QStringLiteral("z") + alphabet).left(c.maxLength).toUpper());

        auto *latitude = window.Form()->findChild<QLineEdit *>(QStringLiteral("FixLatDegText_1"));
        QTest::keyClicks(latitude, QStringLiteral("0123456789012345678901234567"));
        // All 28 digits stay, more than either limit of the coastal areas. The range is checked at
        // OK and not while typing.
        EXPECT_EQ(latitude->text().size(), 28);
    }
}

TEST(EGCForm, ALatitudeOutOfRangeStopsOkAndTheBoxIsSelected)
{
    EgcFormRig r;
    r.window.RequestEgcConfiguration();
    r.AnswerQueries();
    // Two boxes are wrong. The message below is about the latitude although the wrong longitude is
    // in an earlier row, so the latitude in row 2 is checked before the longitude in row 0.
    r.Find<QLineEdit>("FixLonDegText_0")->setText(QStringLiteral("181"));
    r.Find<QLineEdit>("FixLatDegText_2")->setText(QStringLiteral("91"));
    // The queue is compared with this copy after the click, so the test does not depend on its
    // being empty beforehand.
    const QString queued = r.rig.Engine().Queue().Text();
    EGCForm *form = r.window.Form();
    r.Find<QPushButton>("OKButton")->click();

    QMessageBox *box = Box(form, "ValidationBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Validation error"));
    EXPECT_EQ(box->text(), QStringLiteral("Error: Latitude degrees field must contain a value between 0 and 90"));
    box->button(QMessageBox::Ok)->click();
    // The offending text is selected once the message is closed, so the operator can type over it
    // at once.
    EXPECT_EQ(r.Find<QLineEdit>("FixLatDegText_2")->selectedText(), QStringLiteral("91"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(r.rig.Engine().Queue().Text(), queued);
}

TEST(EGCForm, WithoutATransceiverTheWindowOpensAtOnceAndOkSaysNothingWasSent)
{
    UnconnectedEgcForm u;
    EGCForm *form = u.window.Form();
    ASSERT_TRUE(form && form->isVisible());
    // With no transceiver to tell which areas are set, the box starts with the whole alphabet.
    EXPECT_EQ(form->findChild<QLineEdit *>("CoastalWarningAreasText")->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // Index -1 means that nothing is chosen, which is different from None at index 0.
    EXPECT_EQ(form->findChild<QComboBox *>("AdditionalNAVAREACombo_0")->currentIndex(), -1);
    EXPECT_EQ(form->findChild<QComboBox *>("FixLatCombo_0")->currentIndex(), -1);
    EXPECT_EQ(form->findChild<QCheckBox *>("SafetyNETCheck")->checkState(), Qt::Unchecked);

    form->findChild<QPushButton *>("OKButton")->click();
    QMessageBox *box = Box(form, "NotSentBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("No transceiver connection: the EGC settings were not sent."));
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(u.s.e.engine.Queue().Text().isEmpty());

    // Cancel closes it and nothing stays of it.
    form->findChild<QPushButton *>("CancelButton")->click();
    // As after OK, the deferred deletion has to be delivered by hand before Form() can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(u.window.Form(), nullptr);
    // The set-up is back at its default values, so the alphabet shown above does not survive the
    // cancel.
    EXPECT_EQ(u.s.setup.Values(), EgcSetupValues{});
}

// The words of the header over the fixed positions stand over the boxes they name.
TEST(EGCForm, TheColumnHeadsOfTheFixedPositionsStandOverTheirBoxes)
{
    UnconnectedEgcForm u;
    EGCForm *form = u.window.Form();
    ASSERT_TRUE(form && form->isVisible());
    ExpectColumnHeadsOverTheirBoxes(form, {"Deg.", "North/South", "Deg.", "East/West"});
}

// The window speaks the crew's language, its service boxes and fixed positions included, and
// follows a change; the column heads of the fixed positions still stand over their boxes.
TEST(EGCForm, TheWindowIsInTheLanguageOfTheMoment)
{
    UnconnectedEgcForm u;
    EGCForm *form = u.window.Form();
    ASSERT_TRUE(form && form->isVisible());
    Localisation &texts = u.s.e.stored.texts;
    // Each row gives a widget's object name and its caption in English, French and Russian. The
    // comparison covers spacing too, and in Label11 the spaces are what puts the words over their
    // columns. Label5 and Label9 stand for the first and last of the five numbered rows.
    ExpectCaptionsInEachLanguage(
        form, texts,
        {{"", "EGC Setup", "Configuration EGC", "Настройка EGC"},
         {"EGCOnlyCheck", "EGC Receiver Only", "Récepteur EGC seul", "Только приёмник EGC"},
         {"SystemMessageCheck", "System Messages", "Messages système", "Системные сообщения"},
         {"SafetyNETCheck", "SafetyNET", "SafetyNET", "SafetyNET"},
         {"AddNavareaCheck", "Additional NAVAREA(s) / METAREA(s)", "NAVAREA / METAREA supplémentaires", "Дополнительные NAVAREA / METAREA"},
         {"Label10", "[Coastal Warning Areas settings]", "[Zones d'avertissements côtiers]", "[Районы прибрежных предупреждений]"},
         {"Label4", "Coastal Warning Areas [A..Z]:", "Zones d'avertissements côtiers [A..Z] :", "Районы прибрежных предупреждений [A..Z]:"},
         {"NavWarningCheck", "Navigational Warnings", "Avertissements de navigation", "Навигационные предупреждения"},
         {"MetWarningCheck", "Meteological Warnings", "Avertissements météorologiques", "Метеорологические предупреждения"},
         {"IceReportsCheck", "Ice Reports", "Bulletins des glaces", "Ледовые сообщения"},
         {"SARCheck", "Search And Rescue", "Recherche et sauvetage", "Поиск и спасание"},
         {"MetForecastCheck", "Meteological Forecasts", "Prévisions météorologiques", "Метеорологические прогнозы"},
         {"PilotServiceCheck", "Pilot Service", "Service de pilotage", "Лоцманская служба"},
         {"LORANCheck", "LORAN", "LORAN", "LORAN"},
         {"SATNAVCheck", "SATNAV", "SATNAV", "SATNAV"},
         {"OtherNavaidCheck", "Other Navaid", "Autres aides à la navigation", "Прочие средства навигации"},
         {"AddNavWarningCheck", "Additional Navigational Warnings", "Avertissements de navigation supplémentaires",
          "Дополнительные навигационные предупреждения"},
         {"Label3", "[Fixed  Positions]", "[Positions fixes]", "[Фиксированные позиции]"},
         {"Label1", "Latitude:", "Latitude :", "Широта:"},
         {"Label2", "Longitude:", "Longitude :", "Долгота:"},
         {"Label11", "Deg.   North/South  Deg.   East/West", "Deg.   Nord/Sud  Deg.   Est/Ouest", "Град.   Север/Юг  Град.   Восток/Запад"},
         {"Label5", "Fixed Pos. 1:", "Pos. fixe 1 :", "Фикс. поз. 1:"},
         {"Label9", "Fixed Pos. 5:", "Pos. fixe 5 :", "Фикс. поз. 5:"},
         {"OKButton", "OK", "OK", "OK"},
         {"CancelButton", "Cancel", "Annuler", "Отмена"}});

    // Set explicitly, so the check below does not depend on the language in which the caption
    // checks left the window.
    texts.SetLanguage(Localisation::Russian);
    // New captions change the sizes, and Qt posts the request to lay the window out again. It is
    // delivered here because no event loop runs; otherwise the boxes would be measured at their
    // old places.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The Russian words have other widths, so this fails if only the English spacing fits the
    // columns.
    ExpectColumnHeadsOverTheirBoxes(form, {"Град.", "Север/Юг", "Град.", "Восток/Запад"});
}
