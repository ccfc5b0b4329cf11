#pragma once

#include <QWidget>
#include <memory>

class Localisation;
class QLabel;
class QPushButton;
class QTimer;
class SoundFilePlayer;

// "Test sound": plays the alarm sound every second between Start and Stop, so the crew can
// check the speakers. Closing releases it; the next opening starts stopped.
class TestSoundForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 1000;

    TestSoundForm(SoundFilePlayer &sound, const Localisation &texts, const QWidget *mainWindow);

    // Timer1's tick. A sound still playing from the tick before fills this second too.
    void Tick();

private:
    void LoadCaptions();
    void SetPlaying(bool playing);

    SoundFilePlayer &m_sound;
    const Localisation &m_texts;
    QLabel *m_status;
    QPushButton *m_start;
    QPushButton *m_stop;
    QPushButton *m_cancel;
    QLabel *m_label;
    QTimer *m_timer;
    std::shared_ptr<bool> m_soundPlaying = std::make_shared<bool>(false);
};
