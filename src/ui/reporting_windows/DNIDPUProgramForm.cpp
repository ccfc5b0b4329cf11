/*
 * Collects one DNID per ocean, a start time and an interval, and hands them to PuReporting::SetUp
 * as a single entry. Fill loads the ocean lists from a listing and resets the times; SetCaptions
 * runs at construction and at each change of language. Both end by having SetData write a hint
 * into the oceans without a choice. An ocean's current index, not its text, therefore tells
 * whether a DNID is chosen.
 */
#include "DNIDPUProgramForm.h"

#include "ControlCaption.h"
#include "NamedLabel.h"
#include "OkCancelButtons.h"

#include "ReadOnlyCombo.h"

#include "pu/PuProgramSetUp.h"
#include "pu/PuReporting.h"
#include "session/CSession.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    Immediately = 2259,
    ColumnHeader = 2260,
    WestLabel = 2261,
    StartLabel = 2265,
    HourLabel = 2266,
    MinuteLabel = 2267,
    IntervalLabel = 2268,
    DesignCaption = 2277,
    ProgramFourCaption = 2966,   // "PU Program 4"; 2967 to 2969 name programs 3 to 1
    ChooseDnid = 2979,
    NoDnid = 2980
};

// Index 0 to 3 stands for west, east, pacific and indian here, in m_oceans, in the parsed listing
// and in the entry's chosen DNIDs. Another order in one of them would put a DNID under the wrong
// ocean.
const char *const OceanNames[] = {"WestLESCombo", "EastLESCombo", "PacificLESCombo", "IndianLESCombo"};
const char *const OceanLabels[] = {"Label4", "Label5", "Label6", "Label7"};

struct Captioned
{
    const char *name;
    int id;
    const char *design;
};

// Each name must belong to a widget made before SetCaptions first runs. A name without a widget
// gives null, which SetCaption passes over, so a misspelt one shows only as a control without its
// text.
const Captioned Captions[] = {{"Label1", ColumnHeader, "Provider                  , LES,  DNID, Mem."},
                              {"Label4", WestLabel, "WEST:"},
                              {"Label5", WestLabel + 1, "EAST:"},
                              {"Label6", WestLabel + 2, "PACIFIC:"},
                              {"Label7", WestLabel + 3, "INDIAN:"},
                              {"Label8", StartLabel, "START:"},
                              {"Label9", HourLabel, "Hour:"},
                              {"Label10", MinuteLabel, "Minute:"},
                              {"Label11", IntervalLabel, "INTERVAL:"},
                              {"StartCheck", Immediately, "Immediately"},
                              {"OKButton", Ok, "OK"},
                              {"CancelButton", Cancel, "Cancel"}};

// Offers 0 to count - 1 in two digits, so 24 gives "00" to "23". The operator may also type a text
// that is not in the list; NoInsert keeps it from being added.
QComboBox *TimeCombo(const char *name, int count, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int value = 0; value < count; ++value)
        combo->addItem(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    return combo;
}
}

DNIDPUProgramForm::DNIDPUProgramForm(PuReporting &reporting, const CSession &session, const Localisation &texts,
                                     QWidget *parent)
    : QDialog(parent), m_reporting(reporting), m_session(session), m_texts(texts)
{
    setObjectName(QStringLiteral("DNIDPUProgramForm"));
    auto *grid = new QGridLayout(this);
    // Labels start empty; SetCaptions finds them by name and fills them.
    grid->addWidget(NamedLabel(QStringLiteral("Label1"), QString(), this), 0, 1);
    const QFont fixedPitch(QStringLiteral("Courier New"));
    for (int ocean = 0; ocean < 4; ++ocean) {
        grid->addWidget(NamedLabel(QLatin1String(OceanLabels[ocean]), QString(), this), ocean + 1, 0);
        m_oceans[ocean] = ReadOnlyCombo(QLatin1String(OceanNames[ocean]), this);
        m_oceans[ocean]->setFont(fixedPitch);
        m_oceans[ocean]->setMinimumContentsLength(39);
        grid->addWidget(m_oceans[ocean], ocean + 1, 1, 1, 3);
    }
    m_startHour = TimeCombo("StartHour", 24, this);
    m_startMinute = TimeCombo("StartMinute", 60, this);
    m_intervalHour = TimeCombo("IntervalHour", 24, this);
    m_intervalMinute = TimeCombo("IntervalMinute", 60, this);
    m_startCheck = new QCheckBox(this);
    m_startCheck->setObjectName(QStringLiteral("StartCheck"));
    grid->addWidget(NamedLabel(QStringLiteral("Label9"), QString(), this), 5, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label10"), QString(), this), 5, 2);
    grid->addWidget(NamedLabel(QStringLiteral("Label8"), QString(), this), 6, 0);
    grid->addWidget(m_startHour, 6, 1);
    grid->addWidget(m_startMinute, 6, 2);
    grid->addWidget(m_startCheck, 6, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Label11"), QString(), this), 7, 0);
    grid->addWidget(m_intervalHour, 7, 1);
    grid->addWidget(m_intervalMinute, 7, 2);
    // Only the fields are disabled: their text stays, and OKButton_Click still passes it on beside
    // the immediately flag.
    connect(m_startCheck, &QCheckBox::toggled, this, [this](bool immediately) {
        m_startHour->setEnabled(!immediately);
        m_startMinute->setEnabled(!immediately);
    });
    // Empty here too, as SetCaptions writes both captions through the names OKButton and
    // CancelButton.
    const OkCancelButtons buttons(this, QString(), QString());
    connect(buttons.ok, &QPushButton::clicked, this, &DNIDPUProgramForm::OKButton_Click);
    grid->addWidget(buttons.ok, 8, 2);
    grid->addWidget(buttons.cancel, 8, 3);
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &DNIDPUProgramForm::SetCaptions);
}

void DNIDPUProgramForm::SetCaptions()
{
    setWindowTitle(Title());
    for (const Captioned &c : Captions)
        SetCaption(findChild<QWidget *>(QLatin1String(c.name)), Caption(m_texts, c.id, c.design));
    // The hints are translated texts as well and would otherwise stay in the previous language.
    SetData();
    GrowToContents(*this);
}

// The program being set up once a listing named it, in the language of the moment; the
// design's caption before.
QString DNIDPUProgramForm::Title() const
{
    if (!m_program)
        return Caption(m_texts, DesignCaption, "DNID PU Programming");
    // Programs count from 0: 3 gives 2966 + 3 - 3 = 2966, "PU Program 4", and 0 gives 2969,
    // program 1. A negative number leaves the title empty.
    return *m_program < 0 ? QString() : m_texts.LoadResString(ProgramFourCaption + 3 - *m_program);
}

void DNIDPUProgramForm::StartImmediately()
{
    // Ticking the box emits toggled, which disables the start fields just as the operator's click
    // would.
    m_startCheck->setChecked(true);
}

void DNIDPUProgramForm::Fill(const QString &listing, const QString &lineEnd)
{
    for (QComboBox *ocean : m_oceans)
        ocean->clear();
    // Start at 00:00 and an interval of one hour; the Immediately box keeps its state.
    m_startHour->setEditText(QStringLiteral("00"));
    m_startMinute->setEditText(QStringLiteral("00"));
    m_intervalHour->setEditText(QStringLiteral("01"));
    m_intervalMinute->setEditText(QStringLiteral("00"));
    // Without the link the lists stay empty, so each ocean shows NoDnid, and the program and title
    // remain as they were.
    if (m_session.MesConnected()) {
        // The program whose New was pressed, not a guess from the listing's closed programs.
        m_program = m_reporting.ProgramToSetUp();
        setWindowTitle(Title());
        const std::array<QStringList, 4> entries = PuProgramSetUp::ParseDnidRows(listing, lineEnd);
        for (int ocean = 0; ocean < 4; ++ocean)
            m_oceans[ocean]->addItems(entries[ocean]);
    }
    // Nothing is chosen until the operator picks a DNID.
    for (QComboBox *ocean : m_oceans)
        ocean->setCurrentIndex(-1);
    // Has to follow the reset of the index: adding items to an empty list makes the first one
    // current, and setCurrentIndex(-1) clears the text.
    SetData();
}

// An ocean without a DNID chosen shows what it offers.
void DNIDPUProgramForm::SetData()
{
    // Writing the edit text leaves the index at -1, so a hint is not taken for a choice when OK is
    // pressed.
    for (QComboBox *ocean : m_oceans)
        if (ocean->currentIndex() < 0)
            ocean->setEditText(m_texts.LoadResString(ocean->count() == 0 ? NoDnid : ChooseDnid));
}

void DNIDPUProgramForm::OKButton_Click()
{
    PuProgramSetUp::Entry entry;
    for (int ocean = 0; ocean < 4; ++ocean)
        if (m_oceans[ocean]->currentIndex() >= 0)
            entry.chosen[ocean] = m_oceans[ocean]->currentText();
    entry.startHour = m_startHour->currentText();
    entry.startMinute = m_startMinute->currentText();
    entry.intervalHour = m_intervalHour->currentText();
    entry.intervalMinute = m_intervalMinute->currentText();
    entry.immediately = m_startCheck->isChecked();
    const PuReporting::SetUpOutcome outcome = m_reporting.SetUp(entry);
    // The times are written back from the entry whatever the outcome, so the fields show what
    // SetUp left in it, also when the window stays open.
    m_startHour->setEditText(entry.startHour);
    m_startMinute->setEditText(entry.startMinute);
    m_intervalHour->setEditText(entry.intervalHour);
    m_intervalMinute->setEditText(entry.intervalMinute);
    // Without a link or a program nothing went out: the operator is told and may try again.
    if (outcome == PuReporting::SetUpOutcome::Sent)
        accept();
}
