/*
 * Checks how a LineAssembler cuts a stream of bytes into lines and uploaded files, however the
 * bytes are split into chunks. Bytes go in by Append and items come out of Next; ExpectUpload
 * makes it count bytes instead of looking for line ends until the file is complete.
 */
#include "transceiver_sim/LineAssembler.h"

#include <QList>
#include <gtest/gtest.h>

namespace {
using Kind = LineAssembler::Item::Kind;

// Feeds the chunks one after the other and lists what came out, as "kind:bytes|end".
QList<QByteArray> Cut(const QList<QByteArray> &chunks, LineAssembler &assembler)
{
    QList<QByteArray> out;
    for (const QByteArray &chunk : chunks) {
        assembler.Append(chunk);
        // One chunk can complete several items, as "ver\r\nst -v\n" does, so Next is asked until
        // it has none.
        while (const auto item = assembler.Next()) {
            const char *kind = item->kind == Kind::Line ? "line" : item->kind == Kind::Upload ? "file" : "lf";
            // The brackets matter: kind + ':' by itself would move the pointer instead of joining
            // text.
            out.append(kind + (':' + item->bytes + '|' + item->lineEnd));
        }
    }
    return out;
}
}

TEST(LineAssembler, EndsLinesAtCrLfOrCrLf)
{
    // A CR at the end of a chunk ends its line without waiting, so an LF that opens the next chunk
    // comes out as an item of its own, not as an empty line.
    const struct
    {
        const char *name;
        QList<QByteArray> chunks;
        QList<QByteArray> expected;
    } cases[] = {
        {"CR LF", {"st -l\r\n"}, {"line:st -l|\r\n"}},
        {"LF alone, as the transmit line", {"tx 1.out -c 102\n"}, {"line:tx 1.out -c 102|\n"}},
        {"CR then CR LF, as the first status poll", {"st -l\r\r\n"}, {"line:st -l|\r", "line:|\r\n"}},
        {"CR LF split between chunks", {"st -w\r", "\nst -s\r\n"}, {"line:st -w|\r", "lf:|\n", "line:st -s|\r\n"}},
        {"a line in several chunks", {"ls ", "IN", ".*\r\n"}, {"line:ls IN.*|\r\n"}},
        {"two lines in one chunk", {"ver\r\nst -v\n"}, {"line:ver|\r\n", "line:st -v|\n"}},
        {"nothing until the line ends", {"st -i"}, {}},
        {"bytes above 127 kept", {"ty \xe9\xff\r\n"}, {"line:ty \xe9\xff|\r\n"}},
        {"an empty line", {"\r\n"}, {"line:|\r\n"}},
    };
    for (const auto &c : cases) {
        LineAssembler assembler;
        EXPECT_EQ(Cut(c.chunks, assembler), c.expected) << c.name;
    }
}

TEST(LineAssembler, AnUploadCommandEndsAtItsCrAndTheFileMayBeginWithLf)
{
    // The file of a message to a DNID begins with an empty line.
    LineAssembler assembler;
    assembler.Append("tr 1.out -b 4\r\nab");
    const auto command = assembler.Next();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->bytes, "tr 1.out -b 4");
    EXPECT_EQ(command->lineEnd, "\r");
    // This must come before Next is called again. The four bytes are the LF, "a" and "b" already
    // held, and then "c".
    assembler.ExpectUpload(4);
    EXPECT_EQ(Cut({"c", "\r\n"}, assembler), (QList<QByteArray>{"file:\nabc|", "line:|\r\n"}));
}

TEST(LineAssembler, TakesExactlyTheAnnouncedBytesAcrossChunksThenLinesAgain)
{
    LineAssembler assembler;
    // The seven bytes are "123", CR, LF and "45"; line ends inside a file count as data.
    assembler.ExpectUpload(7);
    EXPECT_EQ(Cut({"12", "3\r\n"}, assembler), QList<QByteArray>{});
    EXPECT_EQ(Cut({"45ver\r\n"}, assembler), (QList<QByteArray>{"file:123\r\n45|", "line:ver|\r\n"}));
}

TEST(LineAssembler, AnEmptyUploadIsCompleteAtOnce)
{
    LineAssembler assembler;
    assembler.ExpectUpload(0);
    EXPECT_EQ(Cut({""}, assembler), QList<QByteArray>{"file:|"});
}

TEST(LineAssembler, ResetForgetsAHalfLineAndAnUpload)
{
    LineAssembler assembler;
    assembler.ExpectUpload(10);
    // Four of the ten bytes are in. Without the reset, the six bytes of "st -l\r" would complete
    // the file.
    Cut({"half"}, assembler);
    assembler.Reset();
    EXPECT_EQ(Cut({"st -l\r\n"}, assembler), QList<QByteArray>{"line:st -l|\r\n"});
}
