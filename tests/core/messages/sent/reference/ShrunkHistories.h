/*
 * Gives the tests that judge how reports are placed one table of hand-written histories. Each
 * entry is a single text with two readers: Parse takes the unit line and the steps from it and
 * passes over the "=" lines, while CheckHandEnds is handed the same text together with the verdict
 * that must agree with it. An expectation therefore stands right after the step it belongs to, and
 * moving a step away from its "=" lines changes what is asked. Both tests loop over the table
 * itself, so a new entry needs no registration anywhere else.
 */
#pragma once

// Histories in their shortest form, each with what the lines must show and what is told after its
// steps ("=" lines, ReadsText), written by hand from the unit's rules and the truth. Those with
// more messages than the reference can enumerate are judged on the program alone.
namespace ReportReference
{
// Entries are filled by position, and the first two fields have the same type. Swapping them still
// compiles and shows up when the test runs, as Parse then meets a title where it wants the "unit"
// line and refuses it. The pointers refer to string literals, which live as long as the program,
// so an entry owns nothing and needs no cleanup. A pointer to a text built at run time would have
// to outlive both tests.
struct ShrunkHistory
{
    // Goes into the test's trace and nowhere else: it is neither parsed nor compared. The loops
    // carry no index, so this is what tells a reader which entry failed. Keep it distinct from the
    // other titles, and let it name the rule the entry pins down, because the steps alone seldom
    // show why an end is the right one.
    const char *what;
    // One line per step, each closed by its own "\n", since adjacent literals are joined without a
    // break. Without it, "poll whole" would run into the next step and Parse would refuse the
    // line. After an "=" line the loss is silent: "= quiet" joined to "poll whole" still begins
    // with "=", so Parse skips it and the poll is gone from the history. The two blanks before
    // what happens at the unit, such as "hear", "take" or "restart", are for the reader: WordsOf
    // drops them.
    const char *history;
    // The default lets an entry end after its history, and the entries with twelve and fourteen
    // messages set it to false. The reference's own test then passes over the entry, and the
    // program's test runs Judge without the reference and does not ask for Failed(). What is left
    // is the comparison with the "=" lines, so on such an entry a forgotten expectation is not
    // made up for by the reference.
    bool referenceToo = true;
};

// A take uses up the unit's count. With first OUT.005, A gets OUT.005; B then gets OUT.001 after
// "restart from 001, seen" and OUT.006 after "restart goes on, seen". A line shows <None>, then
// the OUT file from its INFO 82, then the reference from its INFO 81, as B does with OUT.002 and
// 4711. "told #n" counts reports from zero: where A's failure names no file, the INFO 82s of A and
// B are #0 and #1 and the failure is #2. A take "without 82" adds no number. The habits in the
// "unit" line must allow the steps: "without 82" stands under SometimesLeftOut.
inline const ShrunkHistory ShrunkHistories[] = {
    {"an INFO 82 three answers late",
     "unit Later Always From001 NeverAgain, first OUT.007\n"
     "tx A to LES 21\n  hear A accepted\nanswer A accepted\n"
     "poll whole\n= A <None> Initiated\n= quiet\npoll whole\npoll whole\n"
     "  take A\npoll whole\n= A OUT.007 Sending\n= quiet\n"},
    {"two in flight with late INFO 82s, then 81 and 141 for the second",
     "unit Later Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\nanswer A accepted\ntx B to LES 21\n  hear B accepted\nanswer B accepted\n"
     "poll whole\n  take A\npoll whole\n= A OUT.001 Sending\n= B <None> Initiated\n"
     "  take B\npoll whole\n= B OUT.002 Sending\n"
     "  sent B ref 4711\npoll whole\n= B 4711 Delivered\n"
     "  delivered B\npoll whole\n= B 4711 Conf.Ok\n= A OUT.001 Sending\n= quiet\n"},
    // Both taken at the "tx" with one INFO 82 left out would print one INFO 82 too: the first is
    // held until the next answer shows the second taken at the first's outcome.
    {"a queue: the second taken at the first's outcome",
     "unit OneAtATime Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\ntx B to LES 21, confirm\n  hear B accepted\nanswer B accepted\n"
     "poll whole\n= told #0 held A B\n= A <None> Initiated\n= B <None> Initiated\n"
     "  sent A ref 4711\n  take B\npoll whole\n= A 4711 Delivered\n= B OUT.002 Sending\n= quiet\n"
     "  sent B ref 4712\npoll whole\n= B 4712 ConfReq\n"
     "  delivered B\npoll whole\n= B 4712 Conf.Ok\n= quiet\n"},
    {"a restart nobody saw while the program was down; the next run's message reported first in the run after",
     "unit AtTx Always From001 NeverAgain, first OUT.005\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\npoll whole\n= A OUT.005 Sending\n"
     "kill\n  restart from 001\nstart\n= A OUT.005 Sending\n"
     "poll whole\n= A OUT.005 PC Cleared\npoll whole\npoll whole\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\nkill\nstart\n= B <None> PC Cleared\n"
     "  sent B ref 4712\npoll whole\n= A OUT.005 MES Cleared\n= B 4712 Delivered\n= quiet\n"},
    {"a \"tx\" never heard, then the next message's reports first after a start",
     "unit AtTx Always From001 NeverAgain, first OUT.012\n"
     "tx A to LES 21\nanswer A unknown\npoll whole\n= A <None> PC Cleared\npoll whole\npoll whole\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\nkill\nstart\n"
     "  sent B ref 4711\npoll whole\n= A <None> PC Cleared\n= B 4711 Delivered\n= quiet\n"},
    {"a seen restart, then a take with no INFO 82, its 81 naming OUT.001 and its 141",
     "unit Later SometimesLeftOut From001 NeverAgain, first OUT.005\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\npoll whole\n= A OUT.005 Sending\n"
     "  restart from 001, seen\n= A OUT.005 MES Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B without 82\nanswer B accepted\npoll whole\n= B <None> Initiated\n"
     "  sent B ref 4711\npoll whole\n= B 4711 Delivered\n"
     "  delivered B\npoll whole\n= B 4711 Conf.Ok\n= A OUT.005 MES Cleared\n= quiet\n"},
    {"the same with the first message failed before the restart",
     "unit Later SometimesLeftOut From001 NeverAgain, first OUT.005\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n  failed A\npoll whole\n= A OUT.005 Failed\n"
     "  restart from 001, seen\n= A OUT.005 Failed\n"
     "tx B to LES 21\n  hear B accepted\n  take B without 82\nanswer B accepted\npoll whole\n"
     "  sent B ref 4711\npoll whole\n= B 4711 Delivered\n"
     "  delivered B\npoll whole\n= B 4711 Conf.Ok\n= A OUT.005 Failed\n"},
    {"a count that goes on after a seen restart",
     "unit AtTx Always GoesOn NeverAgain, first OUT.005\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\npoll whole\n= A OUT.005 Sending\n"
     "  restart goes on, seen\n= A OUT.005 MES Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\npoll whole\n= B OUT.006 Sending\n"
     "  sent B ref 4711\npoll whole\n= B 4711 Delivered\n= A OUT.005 MES Cleared\n= quiet\n"},
    {"a count that goes on after a restart nobody saw",
     "unit AtTx Always GoesOn NeverAgain, first OUT.005\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\npoll whole\n= A OUT.005 Sending\n"
     "  restart goes on\ndark\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\npoll whole\n= A OUT.005 PC Cleared\n= B OUT.006 Sending\n= quiet\n"},
    {"one at a time, with an earlier run's message queued behind one without its outcome",
     "unit OneAtATime Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\ntx B to LES 21\n  hear B accepted\nanswer B accepted\n"
     "poll whole\n= told #0 held A B\n"
     "  sent A ref 4711\n  take B\npoll whole\n= A 4711 Delivered\n= B OUT.002 Sending\n"
     "tx C to LES 21\n  hear C accepted\nanswer C accepted\npoll whole\n= C <None> Initiated\n"
     "kill\nstart\n= C <None> PC Cleared\n"
     "  sent B ref 4712\n  take C\npoll whole\n= B 4712 Delivered\n= C OUT.003 Sending\n= quiet\n"},
    {"a take report printed into an answer cut after its echo: the unit still holds the message",
     "unit AtTx Always GoesOn NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n  print\npoll cut\npoll whole\n= A <None> Initiated\n= quiet\n"},
    {"a message the unit took is let go at the next start, and its take report still reaches it",
     "unit AtTx Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\nkill\nstart\n= A <None> PC Cleared\n"
     "poll whole\n= A OUT.001 Sending\n= quiet\n"},
    {"start words read before the echo of a \"tx\": the message heard after them goes on",
     "unit AtTx Always From001 NeverAgain, first OUT.005\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\npoll whole\n= A OUT.005 Sending\n"
     "tx B to LES 21\n  restart from 001, seen\n  hear B accepted\n  take B\nanswer B accepted\n= A OUT.005 MES Cleared\n"
     "= B <None> Initiated\npoll whole\n= B OUT.001 Sending\n= quiet\n"},
    {"a take report read after a time of output unread",
     "unit AtTx Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\ndark\npoll whole\n= A OUT.001 Sending\n= quiet\n"},
    {"the narrowest habits that fit need a restart nobody saw, which lost the message",
     "unit AtTx Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n  restart from 001\ndark\npoll whole\n"
     "= A <None> MES Cleared\n= quiet\n"},
    {"a seen restart lost the message before it: the next take report is the next message's",
     "unit AtTx Always Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n  restart from 001, seen\n= A <None> MES Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\npoll whole\n= B OUT.001 Sending\n= A <None> MES Cleared\n= quiet\n"},
    {"two taken, one without its INFO 82: the one INFO 82 read could be either's, and the unit still holds both",
     "unit AtTx SometimesLeftOut From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A without 82\nanswer A accepted\ntx B to LES 21\n  hear B accepted\n  take B\n"
     "answer B accepted\npoll whole\n= told #0 held A B\n= A <None> Initiated\n= B <None> Initiated\n"},
    {"OUT.001 after OUT.999 is the count going round, not a restart",
     "unit AtTx Always From001 NeverAgain, first OUT.999\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\ntx B to LES 21\n  hear B accepted\n  take B\n"
     "answer B accepted\npoll whole\n= A OUT.999 Sending\n= B OUT.001 Sending\n= quiet\n"},
    {"a failure naming no file while two messages are sending is held, and both go on sending",
     "unit AtTx Always GoesOn NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\ntx B to LES 21\n  hear B accepted\n  take B\n"
     "answer B accepted\n  failed A without file\npoll whole\n= A OUT.001 Sending\n= B OUT.002 Sending\n= told #2 held A B\n"},
    {"a delivery report about a line the crew deleted",
     "unit AtTx Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n  sent A ref 5211\npoll whole\n= A 5211 Delivered\n"
     "delete A\n  delivered A\npoll whole\n= A deleted\n= told #2 about deleted A\n"},
    {"twelve \"tx\" answers cut after their echo, a cut status answer, then INFO 82 and 81 for all twelve",
     "unit Later Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\nanswer A unknown\ntx B to LES 21\n  hear B accepted\nanswer B unknown\n"
     "tx C to LES 21\n  hear C accepted\nanswer C unknown\ntx D to LES 21\n  hear D accepted\nanswer D unknown\n"
     "tx E to LES 21\n  hear E accepted\nanswer E unknown\ntx F to LES 21\n  hear F accepted\nanswer F unknown\n"
     "tx G to LES 21\n  hear G accepted\nanswer G unknown\ntx H to LES 21\n  hear H accepted\nanswer H unknown\n"
     "tx I to LES 21\n  hear I accepted\nanswer I unknown\ntx J to LES 21\n  hear J accepted\nanswer J unknown\n"
     "tx K to LES 21\n  hear K accepted\nanswer K unknown\ntx L to LES 21\n  hear L accepted\nanswer L unknown\n"
     "  print\npoll cut\n"
     "  take A\n  sent A ref 4711\n  take B\n  sent B ref 4712\n  take C\n  sent C ref 4713\n  take D\n  sent D ref 4714\n"
     "  take E\n  sent E ref 4715\n  take F\n  sent F ref 4716\n  take G\n  sent G ref 4717\n  take H\n  sent H ref 4718\n"
     "  take I\n  sent I ref 4719\n  take J\n  sent J ref 4720\n  take K\n  sent K ref 4721\n  take L\n  sent L ref 4722\n"
     "poll whole\n"
     "= A 4711 Delivered\n= B 4712 Delivered\n= C 4713 Delivered\n= D 4714 Delivered\n= E 4715 Delivered\n= F 4716 Delivered\n"
     "= G 4717 Delivered\n= H 4718 Delivered\n= I 4719 Delivered\n= J 4720 Delivered\n= K 4721 Delivered\n= L 4722 Delivered\n"
     "= quiet\n",
     false},
    {"fourteen \"tx\" answers cut after their echo and a lost status answer: the cap lets the first two go (each when the "
     "program learns a cut answer: with the next command); the twelve followed, each heard or not and taken or not in the "
     "answer lost, leave more histories than one answer may follow: every report is given up and told, no line moves",
     "unit Later Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\nanswer A unknown\ntx B to LES 21\n  hear B accepted\nanswer B unknown\n"
     "tx C to LES 21\n  hear C accepted\nanswer C unknown\ntx D to LES 21\n  hear D accepted\nanswer D unknown\n"
     "tx E to LES 21\n  hear E accepted\nanswer E unknown\ntx F to LES 21\n  hear F accepted\nanswer F unknown\n"
     "tx G to LES 21\n  hear G accepted\nanswer G unknown\ntx H to LES 21\n  hear H accepted\nanswer H unknown\n"
     "tx I to LES 21\n  hear I accepted\nanswer I unknown\ntx J to LES 21\n  hear J accepted\nanswer J unknown\n"
     "tx K to LES 21\n  hear K accepted\nanswer K unknown\ntx L to LES 21\n  hear L accepted\nanswer L unknown\n"
     "tx M to LES 21\n  hear M accepted\nanswer M unknown\n"
     "tx N to LES 21\n= A <None> PC Cleared\n= B <None> Initiated\n  hear N accepted\nanswer N unknown\n"
     "poll unread\n= A <None> PC Cleared\n= B <None> PC Cleared\n= C <None> Initiated\n"
     "  take A\n  take B\n  take C\n  take D\n  take E\n  take F\n  take G\n  take H\n  take I\n  take J\n  take K\n  take L\n"
     "  take M\n  take N\n"
     "poll whole\n"
     "= A <None> PC Cleared\n= B <None> PC Cleared\n= C <None> Initiated\n= D <None> Initiated\n= E <None> Initiated\n"
     "= F <None> Initiated\n= G <None> Initiated\n= H <None> Initiated\n= I <None> Initiated\n= J <None> Initiated\n"
     "= K <None> Initiated\n= L <None> Initiated\n= M <None> Initiated\n= N <None> Initiated\n"
     "= told #0 given up\n= told #1 given up\n= told #2 given up\n= told #3 given up\n= told #4 given up\n"
     "= told #5 given up\n= told #6 given up\n= told #7 given up\n= told #8 given up\n= told #9 given up\n"
     "= told #10 given up\n= told #11 given up\n= told #12 given up\n= told #13 given up\n",
     false},
    {"start words read before the echo of a \"tx\" whose answer was cut: the unit may hold the message after the restart",
     "unit LateStart SometimesLeftOut From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  restart from 001, seen\n  hear A accepted\nanswer A unknown\n= A <None> Initiated\n"
     "  ready\n  take A\npoll whole\n= A OUT.001 Sending\n"},
    {"an outcome either of two messages could have, given up at a restart: a second restart loses neither",
     "unit AtTx SometimesLeftOut Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n"
     "tx B to LES 21\n  hear B accepted\n  take B\n  failed B without file\nanswer B accepted\n"
     "poll whole\n= A OUT.001 Sending\n= B OUT.002 Sending\n= told #2 held A B\n"
     "  restart goes on, seen\n= told #2 given up\n= A OUT.001 PC Cleared\n= B OUT.002 PC Cleared\n"
     "  restart goes on, seen\n= A OUT.001 PC Cleared\n= B OUT.002 PC Cleared\n"
     "poll whole\n= A OUT.001 PC Cleared\n= B OUT.002 PC Cleared\n= quiet\n"},
    {"take and outcome reports either of two messages could be about, given up at the close: a restart in the next run loses neither",
     "unit OneAtATime SometimesLeftOut GoesOn NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\n"
     "tx B to LES 21\n  hear B accepted\n  sent A ref 5081\n  take B without 82\nanswer B accepted\n"
     "poll whole\n= A <None> Initiated\n= B <None> Initiated\n= told #0 held A B\n= told #1 held A B\n"
     "close\nstart\n= A <None> PC Cleared\n= B <None> PC Cleared\n"
     "  restart goes on, seen\npoll whole\n= A <None> PC Cleared\n= B <None> PC Cleared\n"},
    {"a delivery report naming its LES tells apart two messages an INFO 81 naming no file could be about",
     "unit Later Always Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\nanswer A accepted\n  take A\n"
     "tx B to LES 102\n  hear B accepted\nanswer B accepted\n  take B\n  sent B ref 4981 without file\n  delivered B\n"
     "poll whole\n= A OUT.001 Sending\n= B 4981 Conf.Ok\n= quiet\n"},
    {"an INFO 81 an earlier run's message could have as well as this run's is held, not given to this run's",
     "unit AtTx SometimesLeftOut Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A without 82\nanswer A accepted\nkill\nstart\n= A <None> PC Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B without 82\nanswer B accepted\n  sent B ref 5151\n"
     "poll whole\n= A <None> PC Cleared\n= B <None> Initiated\n= told #0 held A B\n"},
    {"a message taken at its \"tx\" before a kill, the next run's message taken and sent: a status poll between the runs printed the first's INFO 82",
     "unit AtTx Always Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\nkill\n  restart goes on\nstart\n= A <None> PC Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\n  sent B ref 5191\n"
     "poll whole\n= A <None> PC Cleared\n= B 5191 Delivered\n= quiet\n"},
    {"a held report is given up when the crew deletes the last line it could be about",
     "unit Later Always Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\nanswer A accepted\ntx B to LES 21\n  hear B accepted\nanswer B accepted\n  take A\n"
     "poll whole\n= told #0 held A B\ndelete A\n= quiet\n= A deleted\n= B <None> Initiated\n"
     "delete B\n= told #0 given up\n= A deleted\n= B deleted\n"},
    {"an outcome either of two messages could have, held at a kill: a restart in the next run loses neither",
     "unit OneAtATime SometimesLeftOut Either AgainAfterRestart, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\ntx B to LES 21\n  hear B accepted\nanswer B unknown\n"
     "  sent A ref 4821\n  take B without 82\npoll whole\n= A <None> PC Cleared\n= B <None> PC Cleared\n= told #0 held A B\n"
     "= told #1 held A B\nkill\nstart\n  restart from 001, seen\npoll whole\n= A <None> PC Cleared\n= B <None> PC Cleared\n"},
    // A reference may be given again after a restart: an INFO 81 lost in the restart leaves its
    // message's delivery report as likely as that of the message given the reference after it.
    {"a reference given again after a seen restart: the delivery reports could be either message's",
     "unit AtTx SometimesLeftOut Either AgainAfterRestart, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\n  sent A ref 4861\nanswer A accepted\n"
     "  restart from 001, seen\n= A <None> MES Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\n"
     "  sent B ref 4861\n  not delivered A\n  delivered B\n"
     "poll whole\n= A <None> MES Cleared\n= B 4861 Delivered\n= told #2 held A B\n= told #3 held A B\n"},
    {"a reference given again after a seen restart, the delivery report read before the INFO 81",
     "unit AtTx SometimesLeftOut Either AgainAfterRestart, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\n  sent A ref 4861\nanswer A accepted\n"
     "  restart from 001, seen\n= A <None> MES Cleared\n"
     "  delivered A\ntx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\n"
     "  sent B ref 4861\n"
     "poll whole\n= A 4861 Conf.Ok\n= B 4861 Delivered\n"},
    {"a late start, a cut \"tx\" answer and a cut status answer: the INFO 82 after could be the second message's after a restart nobody saw",
     "unit LateStart Always From001 NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\nanswer A accepted\ntx B to LES 21\nanswer B unknown\n  print\npoll cut\n"
     "  ready\n  take A\npoll whole\n= A <None> Initiated\n= B <None> Initiated\n= told #0 held A B\n"},
    // Placed by the narrowest habits, an outcome may be another message's under the wider ones a
    // later read admits: in that history the other message ended, so a restart shows it lost in
    // no more than some histories.
    {"an outcome placed before a wider habit shows: the message it may be about is not shown lost at the restart",
     "unit LateStart SometimesLeftOut Either NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  ready\n  take A\nanswer A accepted\n  print\npoll unread\n"
     "tx B to LES 21\n  hear B accepted\n  take B\n  failed B\nanswer B accepted\npoll whole\n= A <None> Initiated\n= B OUT.002 Failed\n"
     "tx C to LES 21\n  hear C accepted\n  take C without 82\nanswer C accepted\npoll whole\n"
     "  restart goes on, seen\n= A <None> PC Cleared\n= C <None> MES Cleared\n  ready\npoll whole\n= B OUT.002 Failed\n= quiet\n"},
    // The program read the answer and was killed before its placements reached the disk: the
    // unit printed that answer's reports, so the next run knows they will never be read.
    {"an answer read and not written before a kill: its reports were printed, and the next message's take is its own",
     "unit AtTx Always GoesOn NeverAgain, first OUT.001\n"
     "tx A to LES 21\n  hear A accepted\n  take A\nanswer A accepted\npoll whole\n= A OUT.001 Sending\n"
     "kill before the last answer is written\nstart\n= A <None> PC Cleared\n"
     "tx B to LES 21\n  hear B accepted\n  take B\nanswer B accepted\npoll whole\n= A <None> PC Cleared\n= B OUT.002 Sending\n= quiet\n"},
};
}
