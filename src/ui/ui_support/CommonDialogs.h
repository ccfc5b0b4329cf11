#pragma once

#include "PcTextPrinter.h"

#include <QString>
#include <QStringList>
#include <functional>

class IPlatformDialogs;
class Localisation;
class QWidget;
class SavedFiles;
class TransceiverPrinter;
class UserSettings;
class cErrorQueue;
struct RuntimeError;

// What the windows call to get a text out of the program or a folder name in: save a text to
// a file chosen in the Save-as dialog, print it on the PC's printer or the transceiver's, and
// choose a folder.
class CommonDialogs
{
public:
    // makePrinter: the printer the print dialog opens on; by default the system's current one.
    CommonDialogs(IPlatformDialogs &dialogs, SavedFiles &saved, TransceiverPrinter &transceiver, const UserSettings &user,
                  const Localisation &texts, cErrorQueue &messages, PcTextPrinter::PrinterFactory makePrinter = {});

    // How a window tells the user that the file chosen could not be written.
    using SaveFailure = std::function<void(const RuntimeError &error, const QString &path)>;

    // The Save-as dialog proposes fileName in startFolder, or, when startFolder is empty, in the
    // folder of the file saved last, which then becomes the caller's startFolder too. fileTypes:
    // the kinds of file the dialog offers ("Text Files (*.txt)"); all files when none are given.
    // A failure is told by failure when given, else as SavedFiles::SaveText tells it.
    void SaveToFile(QWidget *owner, const QString &text, const QString &fileName, const QString &title, QString &startFolder,
                    const QStringList &fileTypes = {}, const SaveFailure &failure = {});

    // On the transceiver's printer when it is chosen (the upload waits in the command queue
    // while the transceiver is not connected), otherwise on a PC printer through the print
    // dialog. A failure is queued for the user.
    void PrintText(QWidget *owner, const QString &text);

    // The folder chosen, the browser opened on startFolder; empty when cancelled.
    QString BrowseForFolder(QWidget *owner, const QString &title, const QString &startFolder);

private:
    void PrintOnPc(QWidget *owner, const QString &text);
    void ReportPrintError();

    IPlatformDialogs &m_dialogs;
    SavedFiles &m_saved;
    TransceiverPrinter &m_transceiver;
    const UserSettings &m_user;
    const Localisation &m_texts;
    cErrorQueue &m_messages;
    PcTextPrinter::PrinterFactory m_makePrinter;
};
