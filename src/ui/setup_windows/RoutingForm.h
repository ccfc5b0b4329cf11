#pragma once

#include "routing/RoutingSetup.h"

#include <QDialog>

#include <array>
#include <functional>

class Localisation;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Routing": for each of the transceiver's five incoming streams whether it goes to the
// transceiver's disk, its local printer and the remote printer; the local-printer setting;
// and the program's inbox, sent-items and EGC folders. It opens with what the transceiver's
// replies told (nothing chosen without them). OK sends the routing and the printer setting
// and stores the folders; the window is made afresh for each opening.
class RoutingForm final : public QDialog
{
    Q_OBJECT

public:
    // The folder browser: owner, title and start folder; the folder chosen, or empty.
    using FolderBrowser = std::function<QString(QWidget *owner, const QString &title, const QString &start)>;

    RoutingForm(RoutingSetup &routing, const Localisation &texts, FolderBrowser browse, QWidget *mainWindow);

    void OKButton_Click();
    void InboxPathButton_Click();
    void OutboxPathButton_Click();
    void EGCPathButton_Click();

private:
    struct Row
    {
        QLabel *caption;
        QCheckBox *disk;
        QCheckBox *localPrinter;
        QCheckBox *remotePrinter;
    };

    void BuildControls();
    void LocalizeForm();
    void ShowValues();
    void EnableLocalPrinters(bool enable);
    void ChooseFolder(RoutingSetup::Folder folder, QLineEdit *field);

    RoutingSetup &m_routing;
    const Localisation &m_texts;
    FolderBrowser m_browse;
    std::array<Row, RoutingListing::StreamCount> m_rows{};
    std::array<QLabel *, 3> m_columnHeads{};
    QGroupBox *m_printerGroup = nullptr;
    QButtonGroup *m_printerChoice = nullptr;
    QRadioButton *m_pc = nullptr;
    QRadioButton *m_modem = nullptr;
    QRadioButton *m_off = nullptr;
    QLineEdit *m_inboxPath = nullptr;
    QLineEdit *m_outboxPath = nullptr;
    QLineEdit *m_egcPath = nullptr;
    QPushButton *m_inboxButton = nullptr;
    QPushButton *m_outboxButton = nullptr;
    QPushButton *m_egcButton = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
