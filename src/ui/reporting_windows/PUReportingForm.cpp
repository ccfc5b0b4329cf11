/*
 * Shows the four reporting programs in a two by two grid of frames and turns button presses into
 * calls on PuReporting. The data flows one way: a press changes nothing in the window itself, and
 * ShowPrograms later copies the state held by PuReporting into the labels and buttons. SetCaptions
 * writes the fixed texts, and both go through ShowTypeAndStatus, because those two lines join a
 * translated caption with program data. Frame i belongs to program i throughout, counted from 0,
 * though the operator sees it counted from 1.
 */
#include "PUReportingForm.h"

#include "NamedLabel.h"

#include "pu/PuReporting.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"
#include "text/Conversions.h"
#include "text/FormatMsg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{
enum TextId
{
    Status = 318,
    Delete = 1964,
    StatusLabel = 2174,
    West = 2176,
    East = 2177,
    Pacific = 2178,
    Indian = 2179,
    Ok = 2187,
    NoStatus = 2947,
    WindowCaption = 4976,
    ProgramFrame = 4977,
    TypeLabel = 4978,
    Closed = 4979,
    Local = 4980,
    Remote = 4981,
    Started = 4982,
    Stopped = 4983,
    Header = 4984,
    Start = 4985,
    Stop = 4986,
    New = 5106
};

// The names behind the type and status codes "1" to "3"; code 0 (nothing known) has none.
const int TypeNames[] = {0, Closed, Local, Remote};
// Indexed by the result of Code(), so both tables need exactly the entries 0 to 3.
const int StatusNames[] = {0, NoStatus, Started, Stopped};

// The header and row labels of each frame, as the design names them.
const char *const HeaderNames[] = {"Label4", "Label3", "Label7", "Label10"};
// First index the frame, second the ocean row. The names follow no pattern that could be computed,
// so they are listed.
const char *const RowNames[4][4] = {{"WestLabel", "EastLabel", "Label13", "Label14"},
                                    {"Label1", "Label2", "Label8", "Label12"},
                                    {"Label19", "Label17", "Label9", "Label15"},
                                    {"Label20", "Label18", "Label11", "Label16"}};

// Keeps the result within 0 to 3, the range of the name tables: a code read as 2 stays 2 and picks
// Local or Started, while 7 or -1 becomes 0, which has no name.
int Code(const QString &code)
{
    const int value = int(Conversions::LeadingLong(code));
    return value >= 0 && value <= 3 ? value : 0;
}
}

PUReportingForm::PUReportingForm(PuReporting &reporting, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_reporting(reporting), m_texts(texts)
{
    setObjectName(QStringLiteral("PUReportingForm"));
    auto *layout = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_frames[i] = MakeFrame(i);
        layout->addWidget(m_frames[i].frame, i / 2, i % 2);
    }
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_ok, 2, 1, Qt::AlignRight);
    // Comes after the frames and the OK button, since it writes to them without a check.
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &PUReportingForm::SetCaptions);
}

// What the listing gave stays, the type and status included.
void PUReportingForm::SetCaptions()
{
    // The order must match that of the oceans in PuProgram, because ShowPrograms puts oceans[r]
    // beside the caption rows[r].
    const QString rows[] = {Caption(m_texts, West, "West:"), Caption(m_texts, East, "East:"),
                            Caption(m_texts, Pacific, "Pacific:"), Caption(m_texts, Indian, "Indian:")};
    setWindowTitle(Caption(m_texts, WindowCaption, "PU Reporting Setup"));
    for (int i = 0; i < 4; ++i) {
        Frame &f = m_frames[i];
        // The number is put in after translation, so a language may place it where it likes; frame
        // 0 reads "Program 1".
        f.frame->setTitle(FormatMsg(Caption(m_texts, ProgramFrame, "Program %0"), {QString::number(i + 1)}));
        f.header->setText(Caption(m_texts, Header, "Ocean     LES    DNID    Mem.No."));
        // Rebuilt from the current program data, as the caption and the value share one label.
        ShowTypeAndStatus(i);
        for (int r = 0; r < 4; ++r)
            f.rows[r]->setText(rows[r]);
        f.statusButton->setText(Caption(m_texts, Status, "Status"));
        f.start->setText(Caption(m_texts, Start, "Start"));
        f.stop->setText(Caption(m_texts, Stop, "Stop"));
        f.add->setText(Caption(m_texts, New, "New"));
        f.remove->setText(Caption(m_texts, Delete, "Delete"));
    }
    m_ok->setText(Caption(m_texts, Ok, "Ok"));
    GrowToContents(*this);
}

// Builds one frame with empty labels and returns its pointers; the widgets belong to the window
// through the group box. The numbers in the object names differ: the type and status labels count
// from 0, the frame and its buttons from 1.
PUReportingForm::Frame PUReportingForm::MakeFrame(int i)
{
    const int n = i + 1;
    Frame f;
    f.frame = new QGroupBox(this);
    f.frame->setObjectName(QStringLiteral("Frame%1").arg(n));
    auto *grid = new QGridLayout(f.frame);
    f.type = NamedLabel(QStringLiteral("PrgType%1").arg(i), {}, f.frame);
    f.status = NamedLabel(QStringLiteral("PrgStatus%1").arg(i), {}, f.frame);
    grid->addWidget(f.type, 0, 0, 1, 2);
    grid->addWidget(f.status, 0, 2, 1, 2);
    f.header = NamedLabel(QLatin1String(HeaderNames[i]), {}, f.frame);
    grid->addWidget(f.header, 1, 0, 1, 4);
    for (int r = 0; r < 4; ++r) {
        // Numbers the cells 1 to 16 across the four frames: frame 2, row 1 gives 4 * 2 + 1 + 1 =
        // 10, hence "LES10", "DNID10" and "Mem10".
        const int control = 4 * i + r + 1;
        f.rows[r] = NamedLabel(QLatin1String(RowNames[i][r]), {}, f.frame);
        grid->addWidget(f.rows[r], r + 2, 0);
        f.les[r] = NamedLabel(QStringLiteral("LES%1").arg(control), {}, f.frame);
        f.dnid[r] = NamedLabel(QStringLiteral("DNID%1").arg(control), {}, f.frame);
        f.member[r] = NamedLabel(QStringLiteral("Mem%1").arg(control), {}, f.frame);
        grid->addWidget(f.les[r], r + 2, 1);
        grid->addWidget(f.dnid[r], r + 2, 2);
        grid->addWidget(f.member[r], r + 2, 3);
    }
    const auto button = [&f](const QString &name) {
        auto *b = new QPushButton(f.frame);
        b->setObjectName(name);
        // In a dialog a push button would otherwise become the default when it gets the focus;
        // this way Enter keeps pressing OK.
        b->setAutoDefault(false);
        return b;
    };
    f.statusButton = button(QStringLiteral("Status%1Button").arg(n));
    f.start = button(QStringLiteral("StartButton%1").arg(n));
    f.stop = button(QStringLiteral("StopButton%1").arg(n));
    f.add = button(QStringLiteral("NewButton%1").arg(n));
    f.remove = button(QStringLiteral("DeleteButton%1").arg(n));
    // Start and Stop share a place, and so do New and Delete: the listing shows one of each.
    auto *buttons = new QGridLayout;
    buttons->addWidget(f.statusButton, 0, 0);
    buttons->addWidget(f.start, 0, 1);
    buttons->addWidget(f.stop, 0, 1);
    buttons->addWidget(f.add, 0, 2);
    buttons->addWidget(f.remove, 0, 2);
    grid->addLayout(buttons, 6, 0, 1, 4);
    // The index is captured by value, since the connections outlive this call and its local frame.
    connect(f.statusButton, &QPushButton::clicked, this, [this, i] { m_reporting.Status(i); });
    connect(f.start, &QPushButton::clicked, this, [this, i] { m_reporting.Start(i); });
    connect(f.stop, &QPushButton::clicked, this, [this, i] { m_reporting.Stop(i); });
    connect(f.add, &QPushButton::clicked, this, [this, i] { m_reporting.New(i); });
    connect(f.remove, &QPushButton::clicked, this, [this, i] { m_reporting.Delete(i); });
    return f;
}

// Brings the frames in line with PuReporting. The class does not call this itself, so whoever owns
// the window must do so after the programs change. Which of Start or Stop, and New or Delete, is
// visible comes from the program's flags and is not worked out here.
void PUReportingForm::ShowPrograms()
{
    const PuPrograms &programs = m_reporting.Programs();
    for (int i = 0; i < 4; ++i) {
        const PuProgram &p = programs[i];
        Frame &f = m_frames[i];
        ShowTypeAndStatus(i);
        for (int r = 0; r < 4; ++r) {
            f.les[r]->setText(p.oceans[r].les);
            f.dnid[r]->setText(p.oceans[r].dnid);
            f.member[r]->setText(p.oceans[r].member);
        }
        f.start->setVisible(p.startVisible);
        f.stop->setVisible(p.stopVisible);
        f.add->setVisible(p.newVisible);
        f.remove->setVisible(p.deleteVisible);
        f.statusButton->setEnabled(p.statusEnabled);
    }
}

void PUReportingForm::ShowTypeAndStatus(int i)
{
    const PuProgram &p = m_reporting.Programs()[i];
    // Nothing known before the first listing: the bare captions.
    const auto name = [this](int id) { return id == 0 ? QString() : m_texts.LoadResString(id); };
    // The prefix stands directly before the type name. With no prefix and code 0 the text would be
    // "Type: ", and trimming leaves "Type:"; the status line below works the same way, without a
    // prefix.
    m_frames[i].type->setText(
        (Caption(m_texts, TypeLabel, "Type:") + QLatin1Char(' ') + p.prefix + name(TypeNames[Code(p.typeCode)])).trimmed());
    m_frames[i].status->setText(
        (Caption(m_texts, StatusLabel, "Status:") + QLatin1Char(' ') + name(StatusNames[Code(p.statusCode)])).trimmed());
}

// OK, Esc and closing the window meet here, so PuReporting is told once for each way out.
void PUReportingForm::done(int result)
{
    // What the window showed goes with it: the next one starts afresh.
    m_reporting.CloseWindow();
    // Runs second, so PuReporting has already closed its side when the finished signal goes out.
    QDialog::done(result);
}
