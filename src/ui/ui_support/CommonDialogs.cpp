/*
 * Carries a window's text to a file or a printer through the platform's dialogs, and stops without
 * a message when the user cancels. Saving settles the start folder, asks for a path, then writes.
 * Printing on the PC checks that a printer exists, makes one, lets the dialog set it up, reads the
 * margins and only then prints; its failures go to the message queue.
 */
#include "CommonDialogs.h"

#include "IPlatformDialogs.h"

#include "engine/TransceiverPrinter.h"
#include "files/SavedFiles.h"
#include "l10n/Localisation.h"
#include "logs/cErrorQueue.h"
#include "desktop/PcPrintLayout.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace
{
constexpr int ErrorTitle = 2544;
constexpr int NoPcPrinters = 5107;
constexpr int PrintingFailed = 2799;

std::unique_ptr<QPrinter> CurrentPrinter()
{
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}
}

// The services are held by reference and must outlive this object. An empty makePrinter is
// replaced here, so PrintOnPc can call the factory without testing it.
CommonDialogs::CommonDialogs(IPlatformDialogs &dialogs, SavedFiles &saved, TransceiverPrinter &transceiver,
                             const UserSettings &user, const Localisation &texts, cErrorQueue &messages,
                             PcTextPrinter::PrinterFactory makePrinter)
    : m_dialogs(dialogs), m_saved(saved), m_transceiver(transceiver), m_user(user), m_texts(texts), m_messages(messages),
      m_makePrinter(makePrinter ? std::move(makePrinter) : PcTextPrinter::PrinterFactory(CurrentPrinter))
{
}

void CommonDialogs::SaveToFile(QWidget *owner, const QString &text, const QString &fileName, const QString &title,
                               QString &startFolder, const QStringList &fileTypes, const SaveFailure &failure)
{
    // The caller's folder is updated before the dialog opens, so it stays changed even when the
    // user cancels.
    startFolder = m_saved.StartFolder(startFolder);
    const QString proposed = QDir(startFolder).filePath(fileName);
    const std::optional<QString> path = fileTypes.isEmpty() ? m_dialogs.SaveFileName(owner, title, proposed)
                                                            : m_dialogs.SaveFileNameOfTypes(owner, title, proposed, fileTypes);
    if (!path)
        return;
    // Without a handler SaveText does the telling itself; with one, WriteText hands back the error
    // for the handler to report.
    if (!failure) {
        m_saved.SaveText(*path, text);
        return;
    }
    if (const std::optional<RuntimeError> error = m_saved.WriteText(*path, text))
        failure(*error, *path);
}

void CommonDialogs::PrintText(QWidget *owner, const QString &text)
{
    if (m_transceiver.IsChosen())
        m_transceiver.PrintText(text);
    else
        PrintOnPc(owner, text);
}

void CommonDialogs::PrintOnPc(QWidget *owner, const QString &text)
{
    // Tested before a printer is made, so that a system without one gets its own message and not
    // the general printing error.
    if (!m_dialogs.HasPrinter()) {
        m_messages.PostMessageBox(m_texts.LoadResString(NoPcPrinters), QStringLiteral("Info"));
        return;
    }
    std::unique_ptr<QPrinter> printer = m_makePrinter();
    if (!printer) {
        ReportPrintError();
        return;
    }
    if (!m_dialogs.ChoosePrinter(owner, *printer))
        return;
    // Margins that cannot be read end the job before anything is sent to the printer.
    const std::optional<PcPrintLayout::Margins> margins = PcPrintLayout::ReadMargins(m_user);
    if (!margins) {
        ReportPrintError();
        return;
    }
    // The factory hands over the printer already set up in the dialog. It gives it away on the
    // first call and would return null on a second, so this object can print only once.
    PcTextPrinter pc([&printer] { return std::move(printer); }, PcTextPrinter::UserTextPage);
    if (pc.PrintText(PcPrintLayout::LaidOut(text, *margins)))
        ReportPrintError();
}

void CommonDialogs::ReportPrintError()
{
    m_messages.PostMessageBox(m_texts.LoadResString(PrintingFailed), m_texts.LoadResString(ErrorTitle));
}

QString CommonDialogs::BrowseForFolder(QWidget *owner, const QString &title, const QString &startFolder)
{
    return m_dialogs.FolderName(owner, title, startFolder);
}
