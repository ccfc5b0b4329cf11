#pragma once

#include <QDialog>

class LesServices;
class Localisation;
class QLabel;
class QLineEdit;
class QPushButton;

// "Change LES Name": the new name of one station. While it is open the station is the one
// whose services Info asks the transceiver for. Its texts follow a change of language.
class LesEditForm : public QDialog
{
    Q_OBJECT

public:
    LesEditForm(LesServices &services, const Localisation &texts, const QString &lesNo, const QString &lesName,
                QWidget *parent = nullptr);

    QString Name() const;

    // Cancel puts the loaded name back.
    void reject() override;
    void done(int result) override;

private:
    void SetCaptions();

    LesServices &m_services;
    const Localisation &m_texts;
    QLineEdit *m_name;
    QPushButton *m_info;
    QLabel *m_numberLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_loadedName;
};
