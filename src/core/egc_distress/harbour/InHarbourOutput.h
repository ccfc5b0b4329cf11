#pragma once

#include "cInHarbourButton.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class CSession;
class IClock;
class IParallelPort;
class Localisation;
class SettingsTable;
class StatusText;
class cErrorQueue;
class cInfoLog;
class QTimer;

// The in-harbour output: a press of the main window's in-harbour button (or F11) raises the
// parallel port's data register to 1 and releases it to 0 five seconds after the last press,
// and records the press with the vessel's position. It works only while "[InHarbourButton]"
// is "1".
class InHarbourOutput : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        SettingsTable &settings;
        const CSession &session;
        const Localisation &texts;
        StatusText &status;
        cInfoLog &infoLog;
        cErrorQueue &messages;
        const IClock &clock;
    };
    // Opens the port the "[InHarbourPort]" setting names.
    using PortFactory = std::function<std::unique_ptr<IParallelPort>(const QString &device)>;

    static constexpr int ReleaseAfterMs = 5000;
    static constexpr quint8 PressSeverity = 4;
    static constexpr qint16 PressCode = 10000;
    static inline const QString DefaultDevice = QStringLiteral("/dev/parport0");

    InHarbourOutput(Services services, PortFactory openPort, QObject *parent = nullptr);
    ~InHarbourOutput() override;

    bool Enabled() const;
    // The button and F11: a press when the output is enabled, nothing otherwise.
    void Press();
    // The release timer's work: 0 once five seconds have passed since the last press.
    void Tick();
    // At the end of the run: a pressed output is released first, so the device never stays
    // seeing a pressed button.
    void ReleaseAtClose();

private:
    void PressInHarbourButton();
    void ReleaseInHarbourButton();
    QString Device() const;

    Services m_services;
    PortFactory m_openPort;
    std::unique_ptr<cInHarbourButton> m_button;   // made at the first press, as the port is opened then
    std::optional<qint64> m_releaseAtMs;
    QTimer *m_releaseTimer;
};
