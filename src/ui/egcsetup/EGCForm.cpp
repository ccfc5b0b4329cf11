/*
 * Builds the dialog's controls in code and moves values between them and an EgcReceiverSetup,
 * which holds the data. BuildControls must run first, since captions, values and connections all
 * reach into the controls it makes. From then on a change in a control runs TakeValues, which
 * hands the set-up a complete set of values, and the set-up's ValuesChanged runs ShowValues the
 * other way; m_showing keeps the second from setting off the first. Captions are set through
 * object names and again on a change of language. OK asks the set-up for an outcome, and only Sent
 * closes the window.
 */
#include "EGCForm.h"

#include "TypedKeyFilter.h"

#include "reporting_windows/ControlCaption.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include "l10n/Localisation.h"
#include "text/FormatMsg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// String ids that the code below uses by name; the remaining ids stand as plain numbers in the two
// tables.
enum TextId
{
    Cancel = 9,
    Ok = 1906,
    Longitude = 2221,
    Latitude = 2222,
    NoNavarea = 2947,
    WindowCaption = 4967,
    FixedPositionLabel = 5122
};

// Pixels between the boxes of a fixed-position row.
constexpr int FixedColumnSpacing = 6;

// A control by its name, with its caption as designed and the caption's string id.
struct NamedCaption
{
    // For the entries of Captions this must equal the object name given in BuildControls, because
    // SetCaptions finds the control by it.
    const char *name;
    const char *caption;
    int id;   // 0: a name that stands in every language
};

// The service boxes in the order of ServiceLetters.
const NamedCaption ServiceBoxes[] = {{"NavWarningCheck", "Navigational Warnings", 4968},
                                     {"MetWarningCheck", "Meteological Warnings", 4969},
                                     {"IceReportsCheck", "Ice Reports", 4970},
                                     {"SARCheck", "Search And Rescue", 4971},
                                     {"MetForecastCheck", "Meteological Forecasts", 4972},
                                     {"PilotServiceCheck", "Pilot Service", 4973},
                                     {"LORANCheck", "LORAN", 0},
                                     {"SATNAVCheck", "SATNAV", 0},
                                     {"OtherNavaidCheck", "Other Navaid", 4974},
                                     {"AddNavWarningCheck", "Additional Navigational Warnings", 4975}};

// The other captions, by the control that shows them.
const NamedCaption Captions[] = {{"EGCOnlyCheck", "EGC Receiver Only", 5115},
                                 {"SystemMessageCheck", "System Messages", 5116},
                                 {"SafetyNETCheck", "SafetyNET", 0},
                                 {"AddNavareaCheck", "Additional NAVAREA(s) / METAREA(s)", 5117},
                                 {"Label10", "[Coastal Warning Areas settings]", 5118},
                                 {"Label4", "Coastal Warning Areas [A..Z]:", 5119},
                                 {"Label3", "[Fixed  Positions]", 5120},
                                 {"Label1", "Latitude:", Latitude},
                                 {"Label2", "Longitude:", Longitude},
                                 {"Label11", "Deg.   North/South  Deg.   East/West", 5121},
                                 {"OKButton", "OK", Ok},
                                 {"CancelButton", "Cancel", Cancel}};

// An id of 0 bypasses the localised texts: the LORAN entry shows "LORAN" whatever the language.
QString CaptionOf(const Localisation &texts, const NamedCaption &named)
{
    return named.id == 0 ? QString::fromLatin1(named.caption) : Caption(texts, named.id, named.caption);
}

// Returns the pointer with its own type, so a control can be made, named and passed to a layout in
// one expression.
template <typename Control>
Control *Named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

// Joins name and index with an underscore: "FixLonCombo" and 1 give "FixLonCombo_1".
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// The box has no text yet; SetCaptions gives it one.
QCheckBox *CheckBox(const char *name, QWidget *parent)
{
    return Named(new QCheckBox(parent), QLatin1String(name));
}

// Entry 0 is blank and entries 1 and 2 are the letters. Adding items to an empty combo box selects
// the first, so the index is put back to -1, nothing chosen; currentText is empty at -1 and at 0
// alike.
QComboBox *Letters(const QString &name, const char *first, const char *second, QWidget *parent)
{
    auto *list = Named(new QComboBox(parent), name);
    list->addItems({QString(), QLatin1String(first), QLatin1String(second)});
    list->setCurrentIndex(-1);
    return list;
}

void SetCheck(QCheckBox *box, int state)
{
    // A grey box is the transceiver's; a click makes it a plain two-state box again.
    box->setTristate(state == EgcSetupValues::Grey);
    box->setCheckState(state == EgcSetupValues::Grey     ? Qt::PartiallyChecked
                       : state == EgcSetupValues::Ticked ? Qt::Checked
                                                         : Qt::Unchecked);
}

// The inverse of SetCheck, so a grey state that nobody clicked goes back to the set-up as Grey and
// not as Clear.
int CheckOf(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked: return EgcSetupValues::Ticked;
    case Qt::PartiallyChecked: return EgcSetupValues::Grey;
    default: return EgcSetupValues::Clear;
    }
}

// An empty letter leaves a list without a choice at -1, but moves one that shows a letter to its
// blank entry 0. "N" or "E" gives index 1, "S" or "W" index 2, and a text not in the list gives
// -1.
void SetLetter(QComboBox *list, const QString &letter)
{
    list->setCurrentIndex(letter.isEmpty() && list->currentIndex() < 0 ? -1 : list->findText(letter));
}

// The four column heads of the fixed positions are the words of one label over the rows. Each
// column's boxes are made as wide as its word and the blanks after it, so that the words stand
// over their boxes; a box that needs more room keeps it.
void FitColumnsToHeader(const QLabel &header, int spacing, const QList<QList<QWidget *>> &columns)
{
    // A word starts at a non-blank that is first or follows a blank. "Deg.   North/South  Deg.
    // East/West" gives starts 0, 7, 20 and 27.
    const QString text = header.text();
    QList<int> starts;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) != u' ' && (i == 0 || text.at(i - 1) == u' '))
            starts.append(i);
    const QFontMetrics metrics = header.fontMetrics();
    // A translated header with fewer words than there are columns leaves the columns beyond its
    // words at their own width.
    for (int column = 0; column < columns.size() && column < starts.size(); ++column) {
        const bool last = column + 1 == starts.size();
        const int end = last ? text.size() : starts.at(column + 1);
        // The first column above measures characters 0 to 6, "Deg." with its three blanks. The
        // layout adds its own gap between columns, so that gap is taken off; the last word has no
        // column after it and keeps its full width.
        const int head = metrics.horizontalAdvance(text.mid(starts.at(column), end - starts.at(column))) - (last ? 0 : spacing);
        for (QWidget *box : columns.at(column))
            box->setFixedWidth(std::max(head, box->minimumSizeHint().width()));
    }
}
}

EGCForm::EGCForm(EgcReceiverSetup &setup, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_setup(setup), m_texts(texts)
{
    setObjectName(QStringLiteral("EGCForm"));
    BuildControls();
    SetCaptions();
    ShowValues();
    ConnectChanges();
    // The set-up is held by reference and must outlive the window. Both connections have the
    // window as receiver, so they end with it.
    connect(&setup, &EgcReceiverSetup::ValuesChanged, this, &EGCForm::ShowValues);
    connect(&texts, &Localisation::LanguageChanged, this, [this] {
        SetCaptions();
        // New captions can be longer than the old ones, so the window is fitted after all of them
        // are set.
        GrowToContents(*this);
    });
}

void EGCForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "EGC Setup"));
    for (const NamedCaption &named : Captions)
        SetCaption(findChild<QWidget *>(QLatin1String(named.name)), CaptionOf(m_texts, named));
    for (int i = 0; i < int(m_services.size()); ++i)
        m_services[i]->setText(CaptionOf(m_texts, ServiceBoxes[i]));
    // Row 0 is "Label5" and shows number 1. The names must stay below "Label10" and "Label11",
    // which other controls bear, so this numbering has room for five rows.
    for (int row = 0; row < EgcSetupValues::FixedPositionRows; ++row)
        findChild<QLabel *>(QStringLiteral("Label%1").arg(5 + row))
            ->setText(FormatMsg(Caption(m_texts, FixedPositionLabel, "Fixed Pos. %0:"), {QString::number(row + 1)}));
    // Entry 0 is the choice of no NAVAREA and the one entry that is translated. Changing its text
    // leaves the chosen index alone, so TakeValues is not set off.
    for (QComboBox *list : m_navareas)
        list->setItemText(0, m_texts.LoadResString(NoNavarea));
    const auto column = [](const auto &boxes) { return QList<QWidget *>(boxes.cbegin(), boxes.cend()); };
    // Done after the captions, because the widths are measured from the header's text in the new
    // language.
    FitColumnsToHeader(*findChild<QLabel *>(QStringLiteral("Label11")), FixedColumnSpacing,
                       {column(m_latitudes), column(m_northSouth), column(m_longitudes), column(m_eastWest)});
}

void EGCForm::BuildControls()
{
    m_egcOnly = CheckBox("EGCOnlyCheck", this);
    // Asked once, when the window is built. A hidden box still carries its value through
    // ShowValues and TakeValues.
    m_egcOnly->setVisible(m_setup.EgcOnlyVisible());
    m_systemMessages = CheckBox("SystemMessageCheck", this);
    m_safetyNet = CheckBox("SafetyNETCheck", this);
    m_addNavarea = CheckBox("AddNavareaCheck", this);
    auto *options = new QVBoxLayout;
    for (QCheckBox *box : {m_egcOnly, m_systemMessages, m_safetyNet, m_addNavarea})
        options->addWidget(box);
    auto *navareaRow = new QHBoxLayout;
    // Entry n is NAVAREA n and entry 0 means none, so a list's index is itself the value kept in
    // navareas. Entries put in or reordered here would change what the stored values mean.
    QStringList navareaItems{QString()};
    for (int n = 1; n <= EgcSetupValues::HighestNavarea; ++n)
        navareaItems.append(QString::number(n));
    for (int i = 0; i < EgcSetupValues::NavareaLists; ++i) {
        m_navareas[i] = Named(new QComboBox(this), Indexed("AdditionalNAVAREACombo", i));
        m_navareas[i]->addItems(navareaItems);
        navareaRow->addWidget(m_navareas[i]);
    }
    options->addLayout(navareaRow);

    auto *coastal = new QGroupBox(this);
    coastal->setObjectName(QStringLiteral("Label10"));
    m_coastalAreas = Named(new QLineEdit(coastal), QStringLiteral("CoastalWarningAreasText"));
    // The filter makes the text box its parent and is deleted with it, so no pointer is kept.
    new TypedKeyFilter(*m_coastalAreas, TypedKeyFilter::Accepts::Letters, m_setup.CoastalAreasMaxLength());
    auto *coastalLayout = new QGridLayout(coastal);
    coastalLayout->addWidget(Named(new QLabel(coastal), QStringLiteral("Label4")), 0, 0);
    coastalLayout->addWidget(m_coastalAreas, 0, 1);
    for (int i = 0; i < int(m_services.size()); ++i) {
        m_services[i] = CheckBox(ServiceBoxes[i].name, coastal);
        // Two services to a row, below the coastal areas in row 0: service 5 lands in row 3,
        // column 1.
        coastalLayout->addWidget(m_services[i], 1 + i / 2, i % 2);
    }

    auto *fixed = new QGroupBox(this);
    fixed->setObjectName(QStringLiteral("Label3"));
    auto *fixedLayout = new QGridLayout(fixed);
    fixedLayout->addWidget(Named(new QLabel(fixed), QStringLiteral("Label1")), 0, 1, 1, 2);
    fixedLayout->addWidget(Named(new QLabel(fixed), QStringLiteral("Label2")), 0, 3, 1, 2);
    auto *columnHeads = Named(new QLabel(fixed), QStringLiteral("Label11"));
    fixedLayout->addWidget(columnHeads, 1, 1, 1, 4);
    for (int row = 0; row < EgcSetupValues::FixedPositionRows; ++row) {
        m_latitudes[row] = Named(new QLineEdit(fixed), Indexed("FixLatDegText", row));
        m_northSouth[row] = Letters(Indexed("FixLatCombo", row), "N", "S", fixed);
        m_longitudes[row] = Named(new QLineEdit(fixed), Indexed("FixLonDegText", row));
        m_eastWest[row] = Letters(Indexed("FixLonCombo", row), "E", "W", fixed);
        new TypedKeyFilter(*m_latitudes[row], TypedKeyFilter::Accepts::Digits);
        new TypedKeyFilter(*m_longitudes[row], TypedKeyFilter::Accepts::Digits);
        auto *label = new QLabel(fixed);
        // The name that SetCaptions builds again to find this label; both places must count from
        // 5.
        label->setObjectName(QStringLiteral("Label%1").arg(5 + row));
        fixedLayout->addWidget(label, 2 + row, 0);
        fixedLayout->addWidget(m_latitudes[row], 2 + row, 1);
        fixedLayout->addWidget(m_northSouth[row], 2 + row, 2);
        fixedLayout->addWidget(m_longitudes[row], 2 + row, 3);
        fixedLayout->addWidget(m_eastWest[row], 2 + row, 4);
    }
    fixedLayout->setHorizontalSpacing(FixedColumnSpacing);
    // The empty column 5 takes up spare width, so the fitted columns stay together under the
    // header when the window grows.
    fixedLayout->setColumnStretch(5, 1);

    auto *ok = Named(new QPushButton(this), QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto *cancel = Named(new QPushButton(this), QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, &EGCForm::OkClicked);
    // Connected to the override, so the button does the same as Escape or closing the window.
    connect(cancel, &QPushButton::clicked, this, &EGCForm::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(coastal);
    layout->addWidget(fixed);
    layout->addLayout(buttons);
}

void EGCForm::ConnectChanges()
{
    // One handler serves all controls: it reads the whole window, so it need not know which
    // control changed.
    const auto take = [this] {
        if (!m_showing)
            TakeValues();
    };
    // A click on a grey box moves it on to ticked, and the box then loses its third state, so
    // further clicks switch between ticked and clear. m_addNavarea is left out because it has two
    // states from the start.
    for (QCheckBox *box : {m_egcOnly, m_systemMessages, m_safetyNet})
        connect(box, &QCheckBox::clicked, this, [box] { box->setTristate(false); });
    for (QCheckBox *box : {m_egcOnly, m_systemMessages, m_safetyNet, m_addNavarea})
        connect(box, &QCheckBox::stateChanged, this, take);
    for (QCheckBox *box : m_services)
        connect(box, &QCheckBox::stateChanged, this, take);
    // clicked comes after stateChanged, so TakeValues has already stored the new tick when
    // UpdateEGCForm asks the set-up for the layout.
    connect(m_addNavarea, &QCheckBox::clicked, this, &EGCForm::UpdateEGCForm);
    for (QComboBox *list : m_navareas)
        connect(list, &QComboBox::currentIndexChanged, this, take);
    connect(m_coastalAreas, &QLineEdit::textChanged, this, take);
    for (int row = 0; row < EgcSetupValues::FixedPositionRows; ++row) {
        connect(m_latitudes[row], &QLineEdit::textChanged, this, take);
        connect(m_northSouth[row], &QComboBox::currentIndexChanged, this, take);
        connect(m_longitudes[row], &QLineEdit::textChanged, this, take);
        connect(m_eastWest[row], &QComboBox::currentIndexChanged, this, take);
    }
}

void EGCForm::ShowValues()
{
    const EgcSetupValues &values = m_setup.Values();
    // Each setter below can emit a change signal. Without the flag the first one would run
    // TakeValues while the other controls still show old contents, and hand those to the set-up.
    m_showing = true;
    SetCheck(m_egcOnly, values.egcOnly);
    SetCheck(m_systemMessages, values.systemMessages);
    SetCheck(m_safetyNet, values.safetyNet);
    m_addNavarea->setChecked(values.addNavarea);
    for (int i = 0; i < EgcSetupValues::NavareaLists; ++i)
        m_navareas[i]->setCurrentIndex(values.navareas[i]);
    m_coastalAreas->setText(values.coastalAreas);
    // services is a string of letters, one for each ticked box. Box i stands for letter i of
    // ServiceLetters, so ServiceBoxes and ServiceLetters must keep the same order and length.
    for (int i = 0; i < int(m_services.size()); ++i)
        m_services[i]->setChecked(values.services.contains(ServiceLetters.at(i)));
    for (int row = 0; row < EgcSetupValues::FixedPositionRows; ++row) {
        const FixedPosition &position = values.fixedPositions[row];
        m_latitudes[row]->setText(position.latitude);
        SetLetter(m_northSouth[row], position.northSouth);
        m_longitudes[row]->setText(position.longitude);
        SetLetter(m_eastWest[row], position.eastWest);
        for (QWidget *control : {static_cast<QWidget *>(m_latitudes[row]), static_cast<QWidget *>(m_northSouth[row]),
                                 static_cast<QWidget *>(m_longitudes[row]), static_cast<QWidget *>(m_eastWest[row])})
            control->setEnabled(values.fixedPositionsEnabled);
    }
    m_showing = false;
    // The layout comes from the set-up, not from the controls, so it is asked for again whenever
    // the values have been shown.
    UpdateEGCForm();
}

void EGCForm::TakeValues()
{
    // Starts from the set-up's present values, so that what has no control of its own here, such
    // as fixedPositionsEnabled, is handed back unchanged.
    EgcSetupValues values = m_setup.Values();
    values.egcOnly = CheckOf(m_egcOnly);
    values.systemMessages = CheckOf(m_systemMessages);
    values.safetyNet = CheckOf(m_safetyNet);
    values.addNavarea = m_addNavarea->isChecked();
    for (int i = 0; i < EgcSetupValues::NavareaLists; ++i)
        values.navareas[i] = m_navareas[i]->currentIndex();
    values.coastalAreas = m_coastalAreas->text();
    // Built afresh in the order of ServiceLetters, whatever order the boxes were ticked in.
    values.services.clear();
    for (int i = 0; i < int(m_services.size()); ++i)
        if (m_services[i]->isChecked())
            values.services += ServiceLetters.at(i);
    // Positions go over as typed, with an empty string for a letter not chosen. Their check comes
    // with Ok.
    for (int row = 0; row < EgcSetupValues::FixedPositionRows; ++row)
        values.fixedPositions[row] = {m_latitudes[row]->text(), m_northSouth[row]->currentText(), m_longitudes[row]->text(),
                                      m_eastWest[row]->currentText()};
    m_setup.SetValues(values);
}

// The first list stays visible and is only enabled or disabled; the others are also shown or
// hidden. A hidden list keeps its index, which TakeValues still reads.
void EGCForm::UpdateEGCForm()
{
    const EgcReceiverSetup::NavareaLayout layout = m_setup.CurrentNavareaLayout();
    m_navareas[0]->setEnabled(layout.firstEnabled);
    for (int i = 1; i < EgcSetupValues::NavareaLists; ++i) {
        m_navareas[i]->setVisible(layout.othersVisible);
        m_navareas[i]->setEnabled(layout.othersEnabled);
    }
}

void EGCForm::OkClicked()
{
    // Needs no TakeValues first, because each change has already been handed over as it was made.
    const EgcReceiverSetup::OkOutcome outcome = m_setup.Ok();
    switch (outcome.result) {
    case EgcReceiverSetup::OkResult::Sent:
        // Goes round reject, so the set-up's Cancel is not called after values were sent.
        QDialog::accept();
        return;
    case EgcReceiverSetup::OkResult::Invalid:
        ShowValidationError(outcome);
        return;
    case EgcReceiverSetup::OkResult::NotConnected:
    case EgcReceiverSetup::OkResult::Refused:
        // The window stays open behind the message with its entries intact. open returns at once,
        // so the box must live on the heap and delete itself when closed.
        auto *box = new QMessageBox(QMessageBox::Information, outcome.title, outcome.text, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("NotSentBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
}

void EGCForm::ShowValidationError(const EgcReceiverSetup::OkOutcome &outcome)
{
    // The failure names one text box by its half of the position and its row: latitude false with
    // row 1 picks m_longitudes[1].
    QLineEdit *failing = (outcome.failure.latitude ? m_latitudes : m_longitudes)[outcome.failure.row];
    auto *box = new QMessageBox(QMessageBox::NoIcon, outcome.title, outcome.text, QMessageBox::Ok | QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("ValidationBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // OK leads the operator back to the failing box with its text selected, ready to be typed
    // over. Cancel, or closing the message, leaves the focus alone.
    connect(box, &QMessageBox::finished, this, [box, failing] {
        if (box->standardButton(box->clickedButton()) != QMessageBox::Ok)
            return;
        failing->setFocus();
        failing->selectAll();
    });
    box->open();
}

void EGCForm::reject()
{
    // The edits are already in the set-up, so it has to be told of the cancel. This comes before
    // QDialog::reject, which emits finished, on which the owner deletes the window.
    m_setup.Cancel();
    QDialog::reject();
}
