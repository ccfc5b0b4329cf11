#pragma once

#include <QDialog>

#include <array>

class Localisation;
class PuReporting;
class QGroupBox;
class QLabel;
class QPushButton;

// "PU Reporting Setup": the transceiver's four position-report programs, each in a frame with
// its type and status, its LES, DNID and member number per ocean, and the buttons that
// inspect, start, stop, delete and create it. The window shows what the programs' listing
// gave; every button is a command of PuReporting. Its captions follow a change of language.
class PUReportingForm : public QDialog
{
    Q_OBJECT

public:
    PUReportingForm(PuReporting &reporting, const Localisation &texts, QWidget *parent = nullptr);

    // Shows the programs as the last listing left them.
    void ShowPrograms();

private:
    struct Frame
    {
        QGroupBox *frame;
        QLabel *type;
        QLabel *status;
        QLabel *header;
        std::array<QLabel *, 4> rows, les, dnid, member;   // West, East, Pacific, Indian
        QPushButton *statusButton, *start, *stop, *add, *remove;
    };

    Frame MakeFrame(int index);
    void SetCaptions();
    // Program i's type and status as the last listing named them, in the language of the moment.
    void ShowTypeAndStatus(int i);
    void done(int result) override;

    PuReporting &m_reporting;
    const Localisation &m_texts;
    std::array<Frame, 4> m_frames;
    QPushButton *m_ok = nullptr;
};
