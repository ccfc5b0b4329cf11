#pragma once

#include "SentItemsFolder.h"

#include "sent/DeliveryReports.h"
#include "sent/ModemFileName.h"
#include "sent/StaleOutboxCleanUp.h"
#include "sent/UnitReport.h"

#include "logs/cErrorLog.h"
#include "AppRoot.h"
#include "support/QueuedMessages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// The sent items of a program run by run on one data folder, driven as the link drives them:
// "tx" lines going out with their answers, whole answers to the status poll with the records
// the transceiver prints, answers lost, restarts read, the program ended and started again.
class SentItemsOnUnit
{
public:
    SentItemsOnUnit() { NewRun(); }

    // The program ends (closed, or killed without its closing steps) and starts again.
    void NewRun(bool closed = true)
    {
        if (m_root && closed)
            Sent().EndRun();
        m_root.reset();
        m_root = std::make_unique<TestRoot>(m_data.Path());
        m_root->root->State().Folders.OutboxDir = m_folder;
        QDir().mkpath(m_folder);
        ClearStaleOutboxPc(Sent());
    }

    cOutBox &Sent() { return m_root->root->SentItems(); }
    AppRoot &Root() { return *m_root->root; }

    // The message's line is written and its "tx" goes out; answer: what the program read back.
    enum class Answer
    {
        Accepted,
        Refused,
        Unknown
    };
    void Send(const QString &file, Answer answer = Answer::Accepted, const QString &les = QStringLiteral("021"), bool confirm = false)
    {
        Sent().AppendIndexLineNow(SentLine(file, les, QStringLiteral("<None>"), QStringLiteral("Initiated"), confirm ? QStringLiteral("1") : QStringLiteral("0")));
        const QString unit = ModemFileName(file);
        Sent().MarkTransmitWritten(unit);
        if (answer == Answer::Accepted)
            Sent().MarkTransmitAccepted(unit);
        else if (answer == Answer::Refused)
            Sent().MarkTransmitRefused(unit);
    }

    // A whole answer to the status poll holding these records ("INFO 82: ...").
    void Poll(const QStringList &records = {})
    {
        cOutBox::Batch batch(Sent());
        Sent().BeginStatusAnswer();
        DeliveryReports &reports = Root().Deliveries();
        for (const QString &record : records) {
            const int code = record.section(u' ', 1, 1).section(u':', 0, 0).toInt();
            switch (code) {
            case 80:
                reports.HandleInfo80(record);
                break;
            case 81:
                reports.HandleInfo81(record);
                break;
            case 82:
                reports.HandleInfo82(record);
                break;
            case 140:
            case 141:
                reports.HandleInfo140_141(record, code == 141);
                break;
            default:
                break;
            }
        }
        Sent().StatusAnswerRead();
    }
    void PollLost(bool echoRead = true) { Sent().StatusAnswerLost(echoRead); }
    void OutputLost() { Sent().ReportsMayBeLost(); }
    void Restart(const QString &takenAfter = {}) { ClearStaleOutboxMes(Sent(), takenAfter.isEmpty() ? QString() : ModemFileName(takenAfter)); }

    // Ref.No. and status of the line of file.
    QByteArray Shows(const QString &file) const { return RefAndStatusOf(OutboxIndex::PathIn(m_folder), file); }
    // The lines the error log holds about the transceiver's reports.
    QStringList Told() const
    {
        QStringList told;
        for (const QByteArray &line : FileBytes(m_data.File(cErrorLog::FileName)).split('\n'))
            if (line.contains("INFO 8") || line.contains("INFO 14"))
                told.append(QString::fromLatin1(line.trimmed()));
        return told;
    }
    QStringList Notices() { return TakeQueuedMessages(Root().ErrorQueue()); }

    // The report of a take as the placement alone is handed it, without the sent items.
    static UnitReport PlacementTakeReport(int number)
    {
        UnitReport report;
        report.kind = UnitReport::Kind::Taken;
        report.code = 82;
        report.number = number;
        report.unitFile = QStringLiteral("OUT.%1").arg(number, 3, 10, QLatin1Char('0'));
        report.record = TakeReport(number);
        return report;
    }
    static QString TakeReport(int number, const QString &file = {})
    {
        return QStringLiteral("INFO 82: Message %1queued for transmission as OUT.%2")
            .arg(file.isEmpty() ? QString() : ModemFileName(file) + u' ')
            .arg(number, 3, 10, QLatin1Char('0'));
    }
    static QString SentReport(int number, int reference, int les = 21)
    {
        return QStringLiteral("INFO 81: Transmission to LES %1 done. File OUT.%2\r\nReference number %3")
            .arg(les)
            .arg(number, 3, 10, QLatin1Char('0'))
            .arg(reference);
    }
    static QString FailedReport(int number, int les = 21)
    {
        return QStringLiteral("INFO 80: Transmission failed.\r\nLES %1 Destination \r\n\x02\r\n29       File OUT.%2\r\n\x03")
            .arg(les)
            .arg(number, 3, 10, QLatin1Char('0'));
    }
    static QString DeliveryReport(int reference, int les = 21)
    {
        return QStringLiteral("INFO 141: Delivery notification from LES %1\r\nReference number %2").arg(les).arg(reference);
    }

private:
    TempDataFolder m_data;
    QString m_folder = m_data.File(QStringLiteral("sent items"));
    std::unique_ptr<TestRoot> m_root;
};
