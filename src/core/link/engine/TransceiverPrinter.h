#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class CSession;
class ICommandSender;
class Localisation;
class UserSettings;
class WaitWindows;

// Printing on the printer attached to the transceiver. Nothing is printed here: the text is
// uploaded as the transceiver's file "brevprnt.txt" and the transceiver's print command
// prints it and deletes the file. The printer's set-up lines go before the first print of
// each connection.
//
// Every print waits as a job of its own until the poll loop streams the upload that was
// queued for it, so two prints in quick succession each print their own text.
class TransceiverPrinter
{
public:
    static inline const QString PrintFileName = QStringLiteral("brevprnt.txt");
    static inline const QString PrintCommand = QStringLiteral("print ") + PrintFileName + QStringLiteral(" -d");

    TransceiverPrinter(ICommandSender &commands, const CSession &session, const UserSettings &user,
                       const Localisation &texts, WaitWindows &waits);

    // "UseMesPrinter" asks for the transceiver's printer and the transceiver has one: the
    // land-mobile units (product types 4 and 5) print on the PC's printer.
    bool IsChosen() const;

    // The nine set-up lines joined by CR LF: printer on, no form feed, page lines, line width
    // and wrap margin, with "st -w" between them. Empty when a value holds a control character.
    static QString PrinterSetupLines(const QString &pageLines, const QString &lineWidth, const QString &wrapMargin);
    // What a print sends first: the set-up lines and one more "st -w", each ending in CR LF;
    // empty as the lines are.
    static QString PrinterSetupScript(const QString &pageLines, const QString &lineWidth, const QString &wrapMargin);
    // "PageLines", "LineWidth" and "WrapMargin" as the set-up sends them: a value that is no
    // number becomes its default, one out of range its nearest limit, any other stays as stored.
    QString PageLines() const;
    QString LineWidth() const;
    QString WrapMargin() const;
    // The same rule for a value not stored yet.
    static QString PageLinesInRange(const QString &value);
    static QString LineWidthInRange(const QString &value);
    static QString WrapMarginInRange(const QString &value);

    // Sent in this connection, by a print or by the settings window.
    bool PrinterSetupSent() const { return m_setupSent; }
    void SetPrinterSetupSent(bool sent) { m_setupSent = sent; }
    // The next connection gets the set-up lines again.
    void ConnectionLost() { m_setupSent = false; }

    // Queues the upload and the print command, with the set-up lines first while they have
    // not been sent in this connection; false when the queue refused them (the program closes).
    bool PrintText(const QString &text);
    qsizetype WaitingJobs() const { return m_jobs.size(); }

    // The poll loop writes an upload command for fileName: the oldest waiting print's bytes
    // when it is the print file, and the wait window stands until the transceiver has printed
    // them. A job taken goes with its command, whether its upload comes or not.
    std::optional<QByteArray> TakeUpload(const QString &fileName);
    // The echo of the print command: the job is printed.
    void HandlePrinted(const QString &reply);

private:
    static QString InRange(const QString &value, const QString &defaultValue, int lowest, int highest);

    ICommandSender &m_commands;
    const CSession &m_session;
    const UserSettings &m_user;
    const Localisation &m_texts;
    WaitWindows &m_waits;
    bool m_setupSent = false;
    QList<QByteArray> m_jobs;   // oldest first
};
