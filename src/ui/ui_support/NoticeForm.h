#pragma once

#include <QDialog>

class Localisation;
class QLabel;
class QPushButton;

// A small notice over the main window: a caption, the text "Label1" and the button
// "OKButton", which Enter and Escape press too. Its texts come from the string table in the
// current language; a text the table does not have leaves the one shown before, at first the
// English design text. OK closes and releases the window.
class NoticeForm : public QDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        int captionId;
        const char *caption;
        int textId;
        const char *text;
    };

    NoticeForm(const Texts &design, const Localisation &texts, QWidget *mainWindow);

private:
    void SetCaptions();

    Texts m_design;
    const Localisation &m_texts;
    QLabel *m_label;
    QPushButton *m_ok;
};
