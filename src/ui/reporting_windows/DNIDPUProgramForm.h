#pragma once

#include <QDialog>

#include <array>
#include <optional>

class CSession;
class Localisation;
class PuReporting;
class QCheckBox;
class QComboBox;

// "DNID PU Programming": sets up the position-report program whose New button was pressed:
// at most one DNID per ocean from the transceiver's DNID listing, a start time and a report
// interval. OK programs the transceiver through PuReporting. A change of language recaptions
// it and keeps what was chosen.
class DNIDPUProgramForm : public QDialog
{
    Q_OBJECT

public:
    DNIDPUProgramForm(PuReporting &reporting, const CSession &session, const Localisation &texts,
                      QWidget *parent = nullptr);

    // The position-reporting command opens the set-up with "Immediately" ticked.
    void StartImmediately();
    // Fills the oceans from the listing, header through "DNID(s) stored", and resets the times.
    void Fill(const QString &listing, const QString &lineEnd);

private:
    void SetCaptions();
    QString Title() const;
    void SetData();
    void OKButton_Click();

    PuReporting &m_reporting;
    const CSession &m_session;
    const Localisation &m_texts;
    std::array<QComboBox *, 4> m_oceans;   // West, East, Pacific, Indian
    QComboBox *m_startHour, *m_startMinute, *m_intervalHour, *m_intervalMinute;
    QCheckBox *m_startCheck;
    // The program the last listing named (-1: none); empty before a listing was read.
    std::optional<int> m_program;
};
