#pragma once

#include <QDialog>

class LesServices;
class QLineEdit;
class QPushButton;

// "Change LES Name": the new name of one station. While it is open the station is the one
// whose services Info asks the transceiver for.
class LesEditForm : public QDialog
{
    Q_OBJECT

public:
    LesEditForm(LesServices &services, const QString &lesNo, const QString &lesName, QWidget *parent = nullptr);

    QString Name() const;

    // Cancel puts the loaded name back.
    void reject() override;
    void done(int result) override;

private:
    LesServices &m_services;
    QLineEdit *m_name;
    QPushButton *m_info;
    QString m_loadedName;
};
