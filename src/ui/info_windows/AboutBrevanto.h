#pragma once

#include <QDialog>

class Localisation;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "About Brevanto": the program's name, version and build, what it runs on and with, and the
// warranty disclaimer.
class AboutBrevanto final : public QDialog
{
    Q_OBJECT

public:
    // versionText and buildText: the program's version and revision as they are shown.
    AboutBrevanto(const QString &versionText, const QString &buildText, const Localisation &texts, QWidget *owner = nullptr);

private:
    void SetCaptions();

    const Localisation &m_texts;
    QPlainTextEdit *m_disclaimer;
    QPushButton *m_ok;
};
