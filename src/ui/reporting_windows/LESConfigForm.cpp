/*
 * Shows the stations of four ocean regions side by side, and lets the user rename one or load a
 * region's default list. Fill loads all the lists; a rename or a reset goes through the editor and
 * then updates just the list concerned. Renaming opens an edit window without blocking the
 * program, and while that is visible this window's controls are disabled and reject is ignored, so
 * one edit runs at a time. The region number 0 to 3 links the frames, lists, buttons and station
 * data.
 */
#include "LESConfigForm.h"

#include "LesEditForm.h"

#include "les_isp/LesListEditor.h"
#include "les_isp/LesLists.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Ok = 1906,
    IndianOcean = 2340,
    PacificOcean = 2341,
    WestAtlantic = 2963,
    EastAtlantic = 2964,
    WindowCaption = 4989,
    ListTip = 5103,
    Default = 5104,
    Edit = 5105
};

// Each region's frame, titled with the region's name, by region 0 to 3.
const struct
{
    const char *name;
    // A string number, loaded again at each language change. The digit in a frame's name is not
    // its region: region 0 is "Frame4".
    int title;
} Frames[] = {{"Frame4", WestAtlantic}, {"Frame1", EastAtlantic}, {"Frame2", PacificOcean}, {"Frame3", IndianOcean}};
}

LESConfigForm::LESConfigForm(Services services, QWidget *parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("LESConfigForm"));
    auto *grid = new QGridLayout(this);
    for (int ocean = 0; ocean < 4; ++ocean) {
        auto *frame = new QGroupBox(this);
        frame->setObjectName(QLatin1String(Frames[ocean].name));
        auto *list = new QListWidget(frame);
        list->setObjectName(QStringLiteral("LesList%1").arg(ocean));
        auto *defaultButton = new QPushButton(frame);
        defaultButton->setObjectName(QStringLiteral("DefaultButton%1").arg(ocean));
        auto *editButton = new QPushButton(frame);
        editButton->setObjectName(QStringLiteral("EditButton%1").arg(ocean));
        auto *frameLayout = new QGridLayout(frame);
        frameLayout->addWidget(list, 0, 0, 1, 2);
        frameLayout->addWidget(defaultButton, 1, 0);
        frameLayout->addWidget(editButton, 1, 1);
        grid->addWidget(frame, 0, ocean);
        m_frames[ocean] = frame;
        m_lists[ocean] = list;
        m_editButtons[ocean] = editButton;
        m_defaultButtons[ocean] = defaultButton;

        // Edit starts disabled after Fill, and a click on a station turns it on.
        connect(list, &QListWidget::itemClicked, editButton, [editButton] { editButton->setEnabled(true); });
        // A double click takes the same path as Edit. The region is captured by value, since the
        // loop variable is gone when the click comes.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, ocean] { EditButton_Click(ocean); });
        connect(editButton, &QPushButton::clicked, this, [this, ocean] { EditButton_Click(ocean); });
        connect(defaultButton, &QPushButton::clicked, this, [this, ocean] { DefaultButton_Click(ocean); });
    }
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(m_ok, 1, 3);
    SetCaptions();
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &LESConfigForm::SetCaptions);
}

void LESConfigForm::SetCaptions()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, WindowCaption, "Land Earth Stations Configuration"));
    for (int ocean = 0; ocean < 4; ++ocean) {
        m_frames[ocean]->setTitle(texts.LoadResString(Frames[ocean].title));
        m_lists[ocean]->setToolTip(Caption(texts, ListTip, "DoubleClick to Edit Lesnames"));
        m_defaultButtons[ocean]->setText(Caption(texts, Default, "Default"));
        m_editButtons[ocean]->setText(Caption(texts, Edit, "Edit"));
    }
    m_ok->setText(Caption(texts, Ok, "OK"));
    GrowToContents(*this);
}

void LESConfigForm::Fill()
{
    for (quint8 ocean = 0; ocean < 4; ++ocean) {
        m_lists[ocean]->clear();
        m_lists[ocean]->addItems(m_services.lists.StationItems(ocean));
        // Refilling leaves no current station, so Edit waits for the next click.
        m_editButtons[ocean]->setEnabled(false);
    }
}

// Opens the edit window and returns at once; the rename itself happens later, when that window is
// accepted. Without a current station, or with an edit already open, nothing happens.
void LESConfigForm::EditButton_Click(int ocean)
{
    QListWidgetItem *item = m_lists[ocean]->currentItem();
    if (Editing() || !item)
        return;
    // The id is cut from the item's text and kept as a copy, since the item may be gone by the
    // time the edit ends.
    const QString id = LesLists::ItemId(item->text());
    m_editForm = new LesEditForm(m_services.services, m_services.texts, id, LesLists::ItemName(item->text()), this);
    m_editForm->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_editForm, &QDialog::accepted, this, [this, ocean, id] {
        // The name can still be read here: deletion on close is deferred until after the accepted
        // signal. If no new text comes back, the loop below does not start and the list stays as
        // it is.
        const auto renamed = m_services.editor.RenameStation(static_cast<quint8>(ocean), id, m_editForm->Name());
        // The list may have been filled again meanwhile: the station is looked up by its id.
        for (int row = 0; renamed && row < m_lists[ocean]->count(); ++row) {
            if (LesLists::ItemId(m_lists[ocean]->item(row)->text()) == id) {
                m_lists[ocean]->item(row)->setText(*renamed);
                break;
            }
        }
    });
    // Only this window waits for the edit: the main window and the services window that Info
    // opens stay usable, which a dialog modal to its window family would not allow.
    SetControlsEnabled(false);
    // Finished follows OK and Cancel alike, so the controls come back either way, whereas accepted
    // covers OK only.
    connect(m_editForm, &QDialog::finished, this, [this] { SetControlsEnabled(true); });
    m_editForm->show();
}

// Visibility counts too, because a finished dialog is hidden before its deferred deletion takes
// place.
bool LESConfigForm::Editing() const
{
    return m_editForm && m_editForm->isVisible();
}

// The controls, not the window: disabling the window would disable the edit window in it.
void LESConfigForm::SetControlsEnabled(bool enabled)
{
    // Direct children are enough, as disabling a frame disables what is in it. Enabling the frame
    // again restores each button's own state, so an Edit button that was off before stays off.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            control->setEnabled(enabled);
}

// Escape and the close button both come here. Ignoring them during an edit keeps this window, the
// edit window's parent, open until the edit ends.
void LESConfigForm::reject()
{
    if (!Editing())
        QDialog::reject();
}

// Asks the editor for the region's default list and shows the items it hands to the callback.
void LESConfigForm::DefaultButton_Click(int ocean)
{
    // The callback holds a QPointer, which turns null when the list widget is destroyed, so a
    // reply that comes after the window is gone is dropped.
    m_services.editor.LoadDefaultLesList(static_cast<quint8>(ocean), [list = QPointer<QListWidget>(m_lists[ocean])](const QStringList &items) {
        if (!list)
            return;
        list->clear();
        list->addItems(items);
    });
}
