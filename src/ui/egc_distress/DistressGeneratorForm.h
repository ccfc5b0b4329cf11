#pragma once

#include "distress/DistressSetUp.h"

#include <QDialog>

class CConfiguration;
class CSession;
class DistressGenerator;
class IUserPrompt;
class Localisation;
class QButtonGroup;
class QCheckBox;
class QLineEdit;

// "Distress Alert Setup": the maritime distress generator as its last report gave it. OK
// sends what the operator set, or says why it cannot; the window stays open until then.
// Every opening builds it afresh from the values.
class DistressGeneratorForm : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        DistressGenerator &generator;
        const CSession &session;
        const CConfiguration &configuration;
        const Localisation &texts;
        IUserPrompt &prompt;   // the boxes that answer OK
    };

    explicit DistressGeneratorForm(Services services, QWidget *parent = nullptr);

private:
    void Form_Load();
    // The captions the string tables hold, in the language of the moment.
    void LoadCaptions();
    void EnablePositionFields(bool enabled);
    void EnableReasonOptions(bool enabled);
    void OKButton_Click();
    DistressSetUp::Entry Entry() const;
    QLineEdit *Field(const char *name) const;

    Services m_services;
    QButtonGroup *m_reasons;
    QCheckBox *m_useGps;
};
