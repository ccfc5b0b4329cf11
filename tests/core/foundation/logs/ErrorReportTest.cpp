/*
 * Checks how the number of a runtime error becomes text for the user and for the error log.
 * FileErrorText explains file errors, Plain and Localised build the sentence with the number and
 * its reason, and ShowErrorNow puts a report into a box, which RecordingPrompt catches. Tests of
 * exact wording use the small English table of Texts, while those of the translated reasons use
 * the built-in tables and change the language as they go.
 */
#include "l10n/Localisation.h"
#include "logs/ErrorReport.h"

#include "support/RecordingPrompt.h"

#include <gtest/gtest.h>

namespace
{
Localisation Texts()
{
    // 2807 and 2810 stop after the opening quote: the file name, the closing quote and the full
    // stop are added when the message is built.
    QHash<int, Localisation::StringTable> tables;
    tables.insert(Localisation::English,
                  {{2807, "Could not save the file '"},
                   {2808, "Message not saved due to very low disk space. Information was lost. "},
                   {2809, "Please provide more space on the disk drive immediately by removing unused files."},
                   {2810, "Could not open the file '"},
                   {2811, "Please make sure you have write access to this directory and file, and that the file is not opened by another process."},
                   {2572, "(cFile.Save) Error '%0': %1."},
                   {2559, "(cFile.Save) Error: Not enough disk space."},
                   {2571, "Due to this error, the file %0 can not be saved."}});
    // Returned as an unnamed object on purpose: a class with signals is a QObject, which can be
    // neither copied nor moved, and this way it is built directly in the caller's variable.
    return Localisation(tables);
}
}

TEST(ErrorReport, ExplainsFileErrorsByNumber)
{
    const Localisation texts = Texts();
    // Error 61 joins 2807, 2808 and 2809, each on its own line. The blank that ends 2808 stays in
    // front of the line end.
    EXPECT_EQ(ErrorReport::FileErrorText(texts, 61, QStringLiteral("C:/x.txt")),
              QStringLiteral("Could not save the file 'C:/x.txt'.\r\n"
                             "Message not saved due to very low disk space. Information was lost. \r\n"
                             "Please provide more space on the disk drive immediately by removing unused files."));
    const QString noAccess = QStringLiteral("Could not open the file 'x'.\r\nPlease make sure you have write access to this "
                                            "directory and file, and that the file is not opened by another process.");
    for (int number : {70, 75, 76})
        EXPECT_EQ(ErrorReport::FileErrorText(texts, number, QStringLiteral("x")), noAccess) << number;
    // Numbers without an explanation give an empty text, even 62, right next to 61.
    for (int number : {0, 53, 62, 9})
        EXPECT_EQ(ErrorReport::FileErrorText(texts, number, QStringLiteral("x")), QString()) << number;
}

TEST(ErrorReport, BuildsTheThreeShapes)
{
    const Localisation texts = Texts();
    const RuntimeError notFound = RuntimeError::FromNumber(76);
    // The number fills %0 and the description %1; the full stop comes from the text 2572.
    EXPECT_EQ(ErrorReport::Localised(texts, 2572, notFound), QStringLiteral("(cFile.Save) Error '76': Path not found."));
    // This form takes the name of the place from its caller and needs no table.
    EXPECT_EQ(ErrorReport::Plain(QStringLiteral("CInfo.HandleInfo80"), RuntimeError::FromNumber(13)),
              QStringLiteral("(CInfo.HandleInfo80) Error '13': Type mismatch."));
    // Two texts are joined by a line end, and the file name fills the %0 of the second.
    EXPECT_EQ(ErrorReport::DiskFull(texts, 2559, 2571, QStringLiteral("OUT.IDX")),
              QStringLiteral("(cFile.Save) Error: Not enough disk space.\r\nDue to this error, the file OUT.IDX can not be saved."));
}

TEST(ErrorReport, AReportAboutAFileEndsWithItsExplanationOrALineEnd)
{
    const Localisation texts = Texts();
    const QString plain = ErrorReport::Plain(QStringLiteral("CheckFileExists"), RuntimeError::FromNumber(53));
    EXPECT_EQ(ErrorReport::WithFileExplanation(texts, plain, 53, QStringLiteral("a.txt")), plain + QStringLiteral("\r\n"));
    // The explanation follows the number passed in, 76, and not the 53 inside the report. An empty
    // file name is replaced by a marker.
    EXPECT_TRUE(ErrorReport::WithFileExplanation(texts, plain, 76, QString())
                    .endsWith(QStringLiteral("Could not open the file '<Unknown file name>'.\r\nPlease make sure you have write "
                                             "access to this directory and file, and that the file is not opened by another process.")));
}

TEST(ErrorReport, TheImmediateBoxIsTitledWithTheNumber)
{
    RecordingPrompt prompt;
    ErrorReport::ShowErrorNow(&prompt, QStringLiteral("(ReadIniFile) Error '70': Permission denied."), 70);
    // The first box is read below, so the test must stop here if none was shown.
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].title, QStringLiteral("Error 70"));
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
}

// The reason in a box the user reads is in the user's language; a description of its own
// (not the classic one of its number) is told as it stands.
TEST(ErrorReport, TheReasonIsReadInTheUsersLanguage)
{
    Localisation texts(Localisation::BuiltInTables());
    // 1234 has no description of its own and gets the general one, which is translated too. The
    // last case has the number 76 with a text of its own, so the number alone must not decide the
    // reason.
    const struct
    {
        int language;
        RuntimeError error;
        const char *reason;
    } cases[] = {
        {Localisation::English, RuntimeError::FromNumber(76), "Path not found"},
        {Localisation::Russian, RuntimeError::FromNumber(76), "Путь не найден"},
        {Localisation::French, RuntimeError::FromNumber(76), "Chemin introuvable"},
        {Localisation::Russian, RuntimeError::FromNumber(61), "Диск заполнен"},
        {Localisation::French, RuntimeError::FromNumber(70), "Accès refusé"},
        {Localisation::Russian, RuntimeError::FromNumber(8002), "Неверный номер порта"},
        {Localisation::Russian, RuntimeError::FromNumber(1234), "Ошибка, определённая приложением или объектом"},
        {Localisation::Russian, RuntimeError{76, QStringLiteral("No such folder: /mnt/usb")}, "No such folder: /mnt/usb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.error.number));
        texts.SetLanguage(c.language);
        const QString reason = QString::fromUtf8(c.reason);
        EXPECT_EQ(ErrorReport::Reason(texts, c.error), reason);
        EXPECT_EQ(ErrorReport::Plain(texts, QStringLiteral("ReadIspFile"), c.error),
                  QStringLiteral("(ReadIspFile) Error '%1': %2.").arg(c.error.number).arg(reason));
        // Only the reason is looked for, as the sentence around it comes from the table and
        // differs with the language.
        EXPECT_TRUE(ErrorReport::Localised(texts, 2572, c.error).contains(reason));
    }
    // The error log keeps the classic English description.
    texts.SetLanguage(Localisation::Russian);
    EXPECT_EQ(ErrorReport::Plain(QStringLiteral("ReadIspFile"), RuntimeError::FromNumber(76)),
              QStringLiteral("(ReadIspFile) Error '76': Path not found."));
}

// Every classic description has its reason in each language.
TEST(ErrorReport, EveryClassicDescriptionHasAReasonInEachLanguage)
{
    Localisation texts(Localisation::BuiltInTables());
    // A number whose description is the same as that of another one here would fail the check for
    // repeated reasons, so only one of such a group can be listed.
    const int numbers[] = {5, 6, 7, 9, 13, 52, 53, 54, 55, 57, 58, 61, 62, 67, 68, 70, 71, 75, 76, 482, 8002, 0};
    for (const int language : {Localisation::French, Localisation::Russian}) {
        texts.SetLanguage(language);
        // Started afresh for each language, so a reason is compared only with others of the same
        // language.
        QStringList reasons;
        for (const int number : numbers) {
            const RuntimeError error = RuntimeError::FromNumber(number);
            const QString reason = ErrorReport::Reason(texts, error);
            // A description without a translation would come back as it stands, so a difference
            // shows that one was found.
            EXPECT_NE(reason, error.description) << language << ' ' << number;
            EXPECT_FALSE(reasons.contains(reason)) << language << ' ' << number;
            reasons << reason;
        }
    }
}
