#pragma once

#include <QObject>
#include <QPointer>

class CommonDialogs;
class LinkMenuCommands;
class LinkTestForm;
class Localisation;
class QWidget;
class StatusReplies;
class TransceiverStatusForm;

// The windows that tell what the transceiver and the program are: the transceiver status and
// the link test, opened when their replies come in or by their menu items without a link.
// Each has one instance at a time, made when it is opened and released when it closes.
class InfoWindows final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        LinkMenuCommands &commands;
        StatusReplies &replies;
        CommonDialogs &dialogs;
        const Localisation &texts;
    };

    // owner: the main window, over which the windows open.
    InfoWindows(Services services, QWidget *owner);

    // Null while closed.
    TransceiverStatusForm *StatusWindow() const;
    LinkTestForm *LinkTestWindow() const;

private:
    void ShowTransceiverStatus();
    void ShowLinkTest(const QString &result);

    Services m_services;
    QWidget *m_owner;
    QPointer<TransceiverStatusForm> m_status;
    QPointer<LinkTestForm> m_linkTest;
};
