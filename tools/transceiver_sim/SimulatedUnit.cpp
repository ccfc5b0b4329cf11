/*
 * Plays the whole transceiver: Answer takes one command line, offers it to the handlers in a fixed
 * order and returns the reply, while other methods let the caller steer uploads, typings,
 * transmissions and restarts. A message sent with "tx" is recorded in m_transmissions and its
 * index moves from m_waiting to m_underWay, until End marks it delivered or failed or Restart
 * marks it lost. Those steps queue their reports in m_reports, and the status poll "st -l" prints
 * and empties that queue. Times come from Now, so a set clock governs them all.
 */
#include "SimulatedUnit.h"

#include "PositionInput.h"
#include "ReceptionLogs.h"
#include "SimText.h"
#include "SimStatusReplies.h"

#include <QHash>

namespace {
const QList<QByteArray> KnownCommandWords{"st", "se", "set", "ti", "ls", "ty", "type", "delete", "tr", "tx", "ver",
                                          "ru", "db", "print", "pg", "ro", "rs", "status", "fx"};

SimReply Lines(QList<QByteArray> lines)
{
    return SimReply{std::move(lines), {}, {}, -1};
}

SimReply NoSuchFile(const QByteArray &name)
{
    return Lines({name + ": file not found"});
}
}

QDateTime SimulatedUnit::Now() const
{
    // A clock that has been set takes precedence; otherwise the system time in UTC is used.
    return m_clock.value_or(QDateTime::currentDateTimeUtc());
}

QByteArray SimulatedUnit::AddReceivedMessage(ReceivedMessage message)
{
    // A time given by the caller is kept; only a missing one is filled in.
    if (!message.received.isValid())
        message.received = Now();
    return m_files.AddReceivedMessage(message);
}

QByteArray SimulatedUnit::AddEgc(EgcBroadcast egc)
{
    if (!egc.received.isValid())
        egc.received = Now();
    return m_files.AddEgc(egc);
}

void SimulatedUnit::StoreUpload(const QByteArray &name, const QByteArray &content)
{
    // Sound uploads are used up before damaged ones. With 2 sound and 1 damaged, the first two are
    // stored whole, the third loses its last byte and the fourth is whole again. An empty upload
    // uses up neither count, as it has no byte to lose.
    if (m_soundUploads > 0 && !content.isEmpty()) {
        --m_soundUploads;
    } else if (m_damagedUploads > 0 && !content.isEmpty()) {
        --m_damagedUploads;
        m_files.Store(name, content.chopped(1), Now());
        return;
    }
    m_files.Store(name, content, Now());
}

SimReply SimulatedUnit::Answer(const QByteArray &line)
{
    const QByteArray command = line.simplified();
    const QList<QByteArray> words = command.split(' ');
    // The questions of "se -m ?" take every line as their answer, an empty one too.
    if (m_alertAnswers >= 0) {
        // The counter is the number of the question now open. Answering question 0 moves it to 1,
        // and question 1 is asked next; after the last one it returns to -1 and lines are commands
        // again.
        m_distress.AnswerAlertQuestion(m_alertAnswers++, command);
        if (m_alertAnswers < SimDistressGenerator::AlertQuestions)
            return Lines({m_distress.AlertQuestion(m_alertAnswers)});
        m_alertAnswers = -1;
        return {};
    }
    // The file number the routing listing asked for, whatever the line holds.
    if (auto routing = m_routing.Answer(command, words))
        return *routing;
    // This check has to follow the open questions above, since an empty line is an answer to them.
    if (command.isEmpty())
        return {};
    if (auto status = AnswerStatusCommand(command))
        return *status;
    if (auto distress = AnswerDistressCommand(command))
        return *distress;
    if (auto reporting = AnswerReportingCommand(command, words))
        return *reporting;
    // The reporting handler comes first because "se -z posformat=pu" has this same form and would
    // otherwise be stored as a printer setting.
    if (words.size() == 3 && words.at(0) == "se" && words.at(1) == "-z")
        return SetPrinter(words.at(2));
    if (command == "set -z")
        return PrinterSettingsListing();
    if (auto egc = m_egcReceiver.Answer(words))
        return Lines(*egc);

    const QByteArray &verb = words.front();
    const QByteArray argument = words.value(1);
    if (verb == "ls" && words.size() == 2)
        return List(argument);
    // Both verbs send the file's content, but only "ty" puts the heading before it.
    if ((verb == "ty" || verb == "type") && words.size() >= 2)
        return Type(argument, verb == "ty");
    if (verb == "delete" && words.size() == 2)
        return Delete(argument);
    if (verb == "tr" && words.size() >= 2)
        return Upload(words);
    if (verb == "tx" && words.size() >= 2)
        return Transmit(words);
    if (verb == "print" && words.size() >= 2)
        return Print(words);
    if (verb == "db" && argument == "usrrep")
        return RaiseReport(words);
    // The link test runs at once here; its results are there for the next "st -m".
    if (command == "test") {
        m_status.linkTestAt = Now();
        return {};
    }
    // An unknown word gets an error here, while a known one falls through to an empty reply.
    if (!KnownCommandWords.contains(verb))
        return Lines({verb + ": command not found"});
    // A command the unit knows but this simulation does not model: it does its work silently.
    return {};
}

std::optional<SimReply> SimulatedUnit::AnswerStatusCommand(const QByteArray &command)
{
    using Query = QList<QByteArray> (SimStatusReplies::*)() const;
    // The table matches the whole command, so a query with extra words is not found here and goes
    // on to the later handlers.
    static const QHash<QByteArray, Query> queries{
        {"st -v", &SimStatusReplies::SoftwareVersion}, {"st -i", &SimStatusReplies::Identity},
        {"st -w", &SimStatusReplies::Status},          {"st -s", &SimStatusReplies::SignalStrength},
        {"st -n", &SimStatusReplies::LesList},         {"ti -u", &SimStatusReplies::UtcTime},
        {"ti u", &SimStatusReplies::UtcTime},          {"se -p", &SimStatusReplies::Position},
        {"ru -g", &SimStatusReplies::GpsTest},         {"ver", &SimStatusReplies::ControlUnitVersion},
        {"status -n", &SimStatusReplies::LesServices}, {"st -m", &SimStatusReplies::LinkTestResults},
    };
    // The refusal comes before the mode is changed, so a refused "se -q 1" leaves the test mode as
    // it was.
    if (command.startsWith("se -q") && !m_status.distressTestRefusal.isEmpty())
        return Lines({m_status.distressTestRefusal});
    // The mode is set before the reply is made below, so the answer already shows the new state.
    if (command == "se -q 1" || command == "se -q 0")
        m_status.distressTestMode = command.endsWith('1');
    const SimStatusReplies replies(m_identity, m_status, Now());
    // A command missing from the table yields a null member pointer, which skips the call.
    if (const Query query = queries.value(command))
        return Lines((replies.*query)());
    if (command.startsWith("se -q"))
        return Lines(replies.DistressQuery());
    if (command == "st -l")
        return DrainReports();
    if (command == "st -r")
        return Lines(ReceptionLogs::InLog(m_files.InLog()));
    if (command == "st -e")
        return Lines(ReceptionLogs::EgcLog(m_files.EgcLog()));
    return std::nullopt;
}

std::optional<SimReply> SimulatedUnit::AnswerDistressCommand(const QByteArray &command)
{
    if (command == "se -g")
        return Lines(m_distress.Report(m_status));
    if (command == "st -a")
        return Lines(m_distress.LatestDistress());
    if (command.startsWith("se -g "))
        return m_distress.Set(command.mid(6), m_status, Now()) ? SimReply{} : Lines(SimText::Refused());
    if (command == "se -m")
        return Lines(m_distress.AlertNature());
    // This and the "?" form must be tested before the general "se -m " prefix, which would pass
    // them to SetAlert as settings.
    if (command == "se -m ALL_OCEANS")
        return Lines(m_distress.AllOceans());
    if (command == "se -m ?") {
        // From now on Answer treats incoming lines as answers, before it looks for any command.
        m_alertAnswers = 0;
        return Lines({m_distress.AlertQuestion(0)});
    }
    if (command.startsWith("se -m "))
        return m_distress.SetAlert(command.mid(6)) ? SimReply{} : Lines(SimText::Refused());
    return std::nullopt;
}

std::optional<SimReply> SimulatedUnit::AnswerReportingCommand(const QByteArray &command, const QList<QByteArray> &words)
{
    // The blank after "-p" marks a setting; the bare "se -p" is the position query, which the
    // status handler has already answered.
    if (command.startsWith("se -p "))
        return SetPosition(m_status, command.mid(6)) ? SimReply{} : Lines(SimText::Refused());
    // The unit reports its position in the format the programs use; it has nothing to say.
    if (command == "se -z posformat=pu")
        return SimReply{};
    if (auto programs = m_puPrograms.Answer(words))
        return Lines(*programs);
    if (auto ids = m_networkIds.Answer(command))
        return Lines(*ids);
    if (auto reporting = m_messageReporting.Answer(words))
        return Lines(*reporting);
    return std::nullopt;
}

SimReply SimulatedUnit::DrainReports()
{
    // A unit of the late start is ready by the time it carries out a status poll.
    if (!m_ready)
        BecomeReady();
    // Held reports stay in the queue for a later poll. Messages taken just above have added theirs
    // to it by then.
    if (m_reportsHeld)
        return {};
    QList<QByteArray> lines;
    // The exchange empties the queue as it is read, so a report is printed by one poll only.
    for (const ReportRecord &record : std::exchange(m_reports, {}))
        lines.append(record.Render());
    return Lines(lines);
}

SimReply SimulatedUnit::List(const QByteArray &pattern) const
{
    return Lines(DirectoryListing::Render(m_listingStyle, m_files.Matching(pattern), m_files.FreeBytes()));
}

void SimulatedUnit::ShortenTypings(const QByteArray &name, int times, int missingBytes)
{
    // Names are stored in capitals so that the lookup in Type ignores case. A second call for the
    // same file replaces the first.
    m_shortenings.insert(name.toUpper(), {times, missingBytes});
}

SimReply SimulatedUnit::Type(const QByteArray &name, bool heading)
{
    const SimFile *file = m_files.Find(name);
    if (!file)
        return NoSuchFile(name);
    // The key comes from the name of the file found, not from the name as typed.
    const QByteArray key = file->name.toUpper();
    ++m_typeCounts[key];
    // The changes below are made to a copy and the stored file stays whole. The heading gives the
    // stored size: a file of 120 bytes shortened by 5 is announced as 120 while 115 arrive.
    QByteArray content = file->content;
    if (auto it = m_shortenings.find(key); it != m_shortenings.end() && it->times > 0) {
        content.chop(it->missingBytes);
        --it->times;
    }
    // Taking the entry out of the map means the extra bytes are added to one typing only.
    content += m_lengthenings.take(key);
    if (!heading)
        return SimReply{{}, content, {}, -1};
    // Two lines of heading, then the file's bytes as they came through, then the prompt.
    return SimReply{{file->name + ", " + QByteArray::number(file->content.size()) + " bytes", {}}, content, {}, -1};
}

SimReply SimulatedUnit::Delete(const QByteArray &name)
{
    return m_files.Remove(name) ? SimReply{} : NoSuchFile(name);
}

SimReply SimulatedUnit::Upload(const QList<QByteArray> &words) const
{
    // "tr <name> -b <size>": the size is the last word; without one nothing follows.
    bool numeric = false;
    const qsizetype size = words.size() > 2 ? words.back().toLongLong(&numeric) : 0;
    // "tr A.TXT -b 512" announces 512 bytes. A missing, unreadable or negative size becomes 0,
    // which still counts as an upload in SimReply, where -1 means none.
    return SimReply{{}, {}, words.at(1), numeric && size > 0 ? size : 0};
}

SimReply SimulatedUnit::Transmit(const QList<QByteArray> &words)
{
    const SimFile *file = m_files.Find(words.at(1));
    if (!file)
        return NoSuchFile(words.at(1));
    // The refusal is tested after the file lookup, so a missing file is reported as such. A
    // refused message leaves no record in m_transmissions.
    if (m_refusal)
        return Lines({"ERROR " + QByteArray::number(m_refusal->code) + ": " + m_refusal->text});
    // The unit accepts the file into its transmit queue; it names it and says so at the next
    // status poll once it takes it.
    const qsizetype les = words.indexOf("-c");
    // The size before the append is the index the new record will get. Indexes are kept rather
    // than pointers, because a growing list can move its records.
    m_waiting.append(m_transmissions.size());
    Transmission accepted;
    accepted.fileName = file->name;
    // "tx A.TXT -c 112" gives LES 112. Without "-c", or with nothing after it, the LES is 0.
    accepted.les = les > 0 ? words.value(les + 1).toInt() : 0;
    accepted.outcome = Transmission::Outcome::Waiting;
    accepted.confirmationAsked = words.contains("-v");
    m_transmissions.append(accepted);
    // The record must be in the list by now, since the message may be taken at once and Take
    // reaches it through its index.
    TakeWhatIsDue();
    return {};
}

void SimulatedUnit::Take(qsizetype at)
{
    // The caller has already removed the index from m_waiting; here it only joins m_underWay.
    Transmission &taken = m_transmissions[at];
    taken.outName = "OUT." + QByteArray::number(m_nextOutNumber).rightJustified(3, '0');
    // The number runs from 1 to 999 and starts over: 998 gives 999, and 999 % 999 + 1 gives 1, so
    // "OUT.000" does not occur.
    m_nextOutNumber = m_nextOutNumber % 999 + 1;
    taken.outcome = Transmission::Outcome::UnderWay;
    taken.taken = Now();
    m_underWay.append(at);
    const QByteArray message = m_takenReportNamesFile ? "Message " + taken.fileName + ' ' : QByteArray("Message ");
    // Leaving out the report changes nothing else: the message still has its OUT name and is under
    // way. The count is used up first, then the permanent setting applies.
    if (m_takenReportsLeftOut > 0)
        --m_takenReportsLeftOut;
    else if (!m_everyTakenReportLeftOut)
        QueueReport({ReportRecord::Kind::Info, 82, {message + "queued for transmission as " + taken.outName}});
}

void SimulatedUnit::TakeWhatIsDue()
{
    // With Later, messages wait until the caller asks for them to be taken. OneAtATime needs the
    // line free, LateStart needs the unit ready, and AtTx takes them straight away.
    switch (m_takeHabit) {
    case TakeHabit::Later:
        return;
    case TakeHabit::OneAtATime:
        // End calls this method again after each message, which is how the next one in the queue
        // gets its turn.
        if (m_underWay.isEmpty() && !m_waiting.isEmpty())
            Take(m_waiting.takeFirst());
        return;
    case TakeHabit::LateStart:
        if (!m_ready)
            return;
        break;
    case TakeHabit::AtTx:
        break;
    }
    TakeHeldMessages();
}

void SimulatedUnit::SetTakeHabit(TakeHabit habit)
{
    m_takeHabit = habit;
    // Choosing LateStart makes the unit unready again, even if it was ready before. Messages
    // already waiting are then judged by the new habit.
    m_ready = habit != TakeHabit::LateStart;
    TakeWhatIsDue();
}

void SimulatedUnit::TakeNextMessage()
{
    // The habit is not consulted here, so this also takes a message that the habit would hold
    // back.
    if (!m_waiting.isEmpty())
        Take(m_waiting.takeFirst());
}

void SimulatedUnit::TakeHeldMessages()
{
    // The waiting list is emptied before the first message is taken, and they are taken in the
    // order they were sent.
    for (const qsizetype at : std::exchange(m_waiting, {}))
        Take(at);
}

void SimulatedUnit::BecomeReady()
{
    m_ready = true;
    TakeWhatIsDue();
}

SimReply SimulatedUnit::SetPrinter(const QByteArray &setting)
{
    // Zero or less covers both a missing "=" and an empty name. A value may be empty: "PLINES=" is
    // accepted.
    const qsizetype equals = setting.indexOf('=');
    if (equals <= 0)
        return Lines(SimText::Refused());
    m_printerSettings.insert(setting.left(equals), setting.mid(equals + 1));
    return {};
}

SimReply SimulatedUnit::PrinterSettingsListing() const
{
    const struct
    {
        const char *name;
        const char *value;   // before anything was set
    } settings[] = {{"PRINTER", "YES"}, {"FFEED", "YES"}, {"PLINES", "66"}, {"PRTYPEMAX", "80"}, {"PRTYPEREM", "0"}};
    QList<QByteArray> lines;
    // The values shown are those last set with "se -z", or the defaults. Settings with other names
    // are stored but not listed.
    for (const auto &setting : settings)
        lines.append(QByteArray(setting.name) + '=' + m_printerSettings.value(setting.name, setting.value));
    return Lines(lines);
}

// "print <name>" prints the file on the unit's printer; "-d" deletes it afterwards.
SimReply SimulatedUnit::Print(const QList<QByteArray> &words)
{
    const SimFile *file = m_files.Find(words.at(1));
    if (!file)
        return NoSuchFile(words.at(1));
    // The content is recorded before the file can be deleted, because the pointer must not be used
    // once the file is removed.
    m_printed.append(file->content);
    // The name is copied for the call, as the original belongs to the very entry being removed.
    if (words.contains("-d"))
        m_files.Remove(QByteArray(file->name));
    return {};
}

void SimulatedUnit::EndTransmissions(bool delivered)
{
    // Only those taken by now: a message taken as one before it ends waits for a later call.
    const QList<qsizetype> ending = m_underWay;
    for (const qsizetype at : ending)
        End(at, delivered);
}

void SimulatedUnit::EndOldestTransmission(bool delivered)
{
    // Messages join the end of m_underWay as they are taken, so the first is the oldest.
    if (!m_underWay.isEmpty())
        End(m_underWay.constFirst(), delivered);
}

bool SimulatedUnit::EndTransmissionOf(const QByteArray &fileName, bool delivered)
{
    for (const qsizetype at : std::as_const(m_underWay)) {
        if (m_transmissions.at(at).fileName.compare(fileName, Qt::CaseInsensitive) == 0) {
            // End changes the list this loop runs over, so the method has to return right after
            // it.
            End(at, delivered);
            return true;
        }
    }
    return false;
}

void SimulatedUnit::End(qsizetype at, bool delivered)
{
    // This has to happen before TakeWhatIsDue below, which under OneAtATime takes nothing while a
    // message is under way.
    m_underWay.removeOne(at);
    Transmission &ended = m_transmissions[at];
    if (delivered) {
        ReportSent(ended);
    } else {
        ended.outcome = Transmission::Outcome::Failed;
        QueueReport({ReportRecord::Kind::Info, 80, {"Transmission failed.", "LES " + EndReportLes(ended) + " Destination ",
                                                     QByteArray(1, SimText::Stx), "29       File " + ended.outName,
                                                     QByteArray(1, SimText::Etx)}});
    }
    // Coming last, this puts the report of the ended message in the queue ahead of the one for the
    // message taken next.
    TakeWhatIsDue();
}

void SimulatedUnit::Restart()
{
    // Both lists are emptied, but the records stay in m_transmissions and show as lost. Deliveries
    // awaiting a notification are not touched and can still be reported after the restart.
    for (const qsizetype at : std::exchange(m_waiting, {}) + std::exchange(m_underWay, {}))
        m_transmissions[at].outcome = Transmission::Outcome::Lost;
    // What it made and never printed is gone with the rest of its memory.
    m_reports.clear();
    // Unless this is set, OUT numbers go on from where they stood before the restart.
    if (m_namesCountAgain)
        m_nextOutNumber = 1;
    if (m_referencesAgain)
        m_nextReferences.clear();
    // A unit with the late start has to become ready again, which the next status poll brings
    // about.
    m_ready = m_takeHabit != TakeHabit::LateStart;
}

int SimulatedUnit::NextReference(int les)
{
    // With numbering per LES each station has its own series, so the first messages to LES 112 and
    // LES 312 both get FirstReference. Otherwise they share the series under key 0 and the second
    // gets the next number.
    const int key = m_referencesPerLes ? les : 0;
    const auto next = m_nextReferences.constFind(key);
    const int reference = next == m_nextReferences.cend() ? FirstReference : *next;
    m_nextReferences.insert(key, reference + 1);
    return reference;
}

void SimulatedUnit::ReportSent(Transmission &sent)
{
    sent.outcome = Transmission::Outcome::Delivered;
    // The reference is assigned before the report is built, and the notification later repeats the
    // same number.
    sent.reference = NextReference(sent.les);
    QueueReport({ReportRecord::Kind::Info, 81, {"Transmission to LES " + EndReportLes(sent) + " done. File " + sent.outName,
                                                 "Reference number " + QByteArray::number(sent.reference)}});
    // Only messages sent with "-v" wait for a notification. The time stored here starts the delay
    // that DeliverDue measures.
    if (sent.confirmationAsked)
        m_awaitingNotification.append({sent.fileName, sent.outName, sent.les, sent.reference, Now()});
}

void SimulatedUnit::ReportDelivery(const Delivery &delivery)
{
    // The LES as the sent items hold it, three digits, so the notification finds its line.
    QueueReport({ReportRecord::Kind::Info, 141, {"Delivery notification. LES " + QByteArray::number(delivery.les).rightJustified(3, '0')
                                                      + " File " + delivery.outName,
                                                  "Reference number " + QByteArray::number(delivery.reference)}});
}

void SimulatedUnit::NotifyDeliveries()
{
    // Emptying the list first means a second call does not report the same deliveries again.
    for (const Delivery &delivery : std::exchange(m_awaitingNotification, {}))
        ReportDelivery(delivery);
}

bool SimulatedUnit::NotifyDeliveryOf(const QByteArray &fileName)
{
    for (qsizetype i = 0; i < m_awaitingNotification.size(); ++i) {
        if (m_awaitingNotification.at(i).fileName.compare(fileName, Qt::CaseInsensitive) == 0) {
            // The oldest match is taken out and reported. Returning at once leaves other
            // deliveries of the same file waiting and ends the loop before its index is off.
            ReportDelivery(m_awaitingNotification.takeAt(i));
            return true;
        }
    }
    return false;
}

void SimulatedUnit::DeliverDue(qint64 delaySeconds)
{
    const QDateTime now = Now();
    // The limit itself counts as due: with a delay of 30, a message sent exactly 30 seconds ago is
    // included.
    const auto due = [&](const QDateTime &since) { return since.secsTo(now) >= delaySeconds; };
    // The notifications first: a message sent in this call waits its own delay for one.
    m_awaitingNotification.removeIf([&](const Delivery &delivery) {
        if (!due(delivery.sent))
            return false;
        // The report is queued while the list is being filtered, which works because
        // ReportDelivery adds to m_reports and leaves this list alone.
        ReportDelivery(delivery);
        return true;
    });
    // Those taken by now; one taken as one before it is sent waits its own delay.
    const QList<qsizetype> underWay = m_underWay;
    for (const qsizetype at : underWay)
        if (due(m_transmissions.at(at).taken))
            End(at, true);
}

SimReply SimulatedUnit::RaiseReport(const QList<QByteArray> &words)
{
    // "db usrrep <code> 1" makes the unit raise report <code> at the next status poll.
    bool numeric = false;
    const int code = words.value(2).toInt(&numeric);
    if (!numeric)
        return Lines(SimText::Refused());
    // The report joins the same queue as the transmission reports, so it is printed in order with
    // them and waits if reports are held. A restart before the poll discards it.
    QueueReport({ReportRecord::Kind::Info, code, {"Test report " + QByteArray::number(code)}});
    return {};
}
