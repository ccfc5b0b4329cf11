#pragma once

#include <QWidget>
#include <functional>

class Localisation;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class SoundFilePlayer;

// An alarm pop-up: it stands on top of every window, blinks its headline every 333 ms and
// sounds "alarm.wav" a second after the last sound ended, until the operator presses OK or
// closes it; nothing else stops it. It is a plain window, not a dialog: Enter, Space and
// Escape do not acknowledge it, and the focus rests on an option button out of sight.
// Closing releases it.
class AlarmPopup : public QWidget
{
    Q_OBJECT

public:
    // The window's names and designed texts; the ids load the current language's texts.
    struct Design
    {
        const char *objectName;
        int captionId;
        const char *caption;
        int headlineId;
        const char *headline;
        const char *dummyName;
        const char *dummyCaption;
    };

    static constexpr int FlashIntervalMs = 333;
    static constexpr int BeepIntervalMs = 1000;
    static inline const QString SoundFile = QStringLiteral("alarm.wav");

    // closeScreenSaver ends a running screen saver; acknowledged runs once when the pop-up
    // closes, by OK or otherwise.
    AlarmPopup(const Design &design, const Localisation &texts, SoundFilePlayer &sound, const QWidget *mainWindow,
               std::function<void()> closeScreenSaver, std::function<void()> acknowledged);

    // Starts the sound and the blinking; the window shows at the next blink.
    void Raise();
    void SetHeadline(const QString &text);
    QString Headline() const;

    // The ticks of FlashTimer and BeepTimer.
    void FlashTick();
    void BeepTick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void LoadCaptions();

    const Design m_design;
    const Localisation &m_texts;
    SoundFilePlayer &m_sound;
    std::function<void()> m_closeScreenSaver;
    std::function<void()> m_acknowledged;
    QLabel *m_headline;
    QLabel *m_received;
    QLabel *m_resetHint;
    QPushButton *m_ok;
    QRadioButton *m_dummy;
    QTimer *m_flashTimer;
    QTimer *m_beepTimer;
    bool m_closed = false;
    bool m_headlineSet = false;   // a raiser's headline stands through a language change
};
