#pragma once

#include <QDialog>

class CSession;
class IClock;
class Localisation;
class ManualPosition;
class QComboBox;
class QLabel;
class QLineEdit;

// "Position": the position the transceiver last reported, refreshed by every "se -p" reply
// while the window is open, and a position typed by hand for the transceiver. Only digits go
// into the number fields, whether typed or pasted, and OK checks every field again.
class PositionForm : public QDialog
{
    Q_OBJECT

public:
    PositionForm(ManualPosition &position, const CSession &session, const IClock &clock, const Localisation &texts,
                 QWidget *parent = nullptr);

    // Shows the session's position. While the GPS is not working, a position once shown is
    // left alone, so that one being typed is not overwritten.
    void UpdatePosition();

private:
    QLineEdit *NumberField(const char *name, int maxLength);
    QComboBox *Hemisphere(const char *name, const char *first, const char *second);
    void OKButton_Click();
    void done(int result) override;

    ManualPosition &m_position;
    const CSession &m_session;
    const IClock &m_clock;
    const Localisation &m_texts;
    QLineEdit *m_latDeg, *m_latMin, *m_latHund, *m_lonDeg, *m_lonMin, *m_lonHund, *m_course, *m_speed;
    QComboBox *m_nsHem, *m_ewHem;
    QLabel *m_statusText, *m_dateLabel, *m_timeLabel, *m_timeZone;
    bool m_fieldsFilled = false;
};
