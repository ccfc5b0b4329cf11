#pragma once

#include <QString>

// The program's options as the settings window shows and stores them: the printer, the
// messages, the electronic forms' defaults and the In Harbour button.
struct SettingsWindowValues
{
    bool useMesPrinter = false;    // the transceiver's printer, not the PC's
    QString pageLines = QStringLiteral("53");
    QString lineWidth = QStringLiteral("70");
    QString wrapMargin = QStringLiteral("3");
    bool newMessageNotify = true;
    bool allowRemoteConfig = true;
    bool printIncomingMsg = false;
    bool printEgcs = false;
    bool printMsgConf = false;
    QString defaultMsgAddress;
    QString defaultMsgType;
    QString defaultMsgFormat;
    bool showInHarbourButton = false;

    bool operator==(const SettingsWindowValues &) const = default;
};
