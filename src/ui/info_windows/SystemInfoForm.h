#pragma once

#include "status/SystemInformation.h"

#include <QDialog>
#include <functional>

class Localisation;
class QGroupBox;
class QLabel;
class QPushButton;

// "System Information": the program's version, what the connected transceiver is and how
// the PC reaches it. The values are those of the last update: when the window opens and
// whenever the transceiver's identity has been read.
class SystemInfoForm final : public QDialog
{
    Q_OBJECT

public:
    SystemInfoForm(std::function<SystemInformation()> read, const Localisation &texts, QWidget *owner = nullptr);

    void Update();

private:
    // The captions, and "<unknown>" in every value until the next update.
    void SetCaptions();

    std::function<SystemInformation()> m_read;
    const Localisation &m_texts;
    QGroupBox *m_frame;
    QPushButton *m_ok;
};
