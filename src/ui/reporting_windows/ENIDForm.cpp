/*
 * Shows a copy of the ENID records as rows with an enable box each, and on OK gives that copy and
 * the state of the boxes to SendChanges. The copy is taken once, in the constructor, and row i
 * stands for record i, so neither may be reordered on its own. When SendChanges returns false, a
 * message is shown and the window stays open with the ticks as they were.
 */
#include "ENIDForm.h"

#include "NotSentBox.h"

#include "enid/EnidLists.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include <QGridLayout>
#include <QPushButton>

namespace
{
enum TextId
{
    StatusHeading = 318,
    EnidHeading = 2085,
    Disabled = 2272,
    WindowCaption = 2319,
    EnableHeading = 2379,
    NoEnids = 2640,
    ProviderHeading = 2879,
    Enabled = 2950
};
}

ENIDForm::ENIDForm(EnidLists &lists, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_texts(texts), m_records(lists.Enids().EnidList())
{
    setObjectName(QStringLiteral("ENIDForm"));
    auto *grid = new QGridLayout(this);
    // Created here and not in the initialiser list, because the rows need the grid.
    m_rows.emplace(*grid, this);
    m_rows->AddHeadings({{"EnableLabel", EnableHeading, "Enable"},
                         {"ProviderLabel", ProviderHeading, "Provider"},
                         {"ENIDLabel", EnidHeading, "ENID"},
                         {"StatusLabel", StatusHeading, "Status"}});
    for (int i = 0; i < m_records.size(); ++i) {
        const EnidRecord &r = m_records[i];
        // A record with Enabled at 1 starts ticked and shows string 2950; with another value it
        // starts unticked and shows string 2272.
        m_rows->Add(i, r.Enabled == 1, r.Provider,
                    {{QStringLiteral("LabelENID"), QString::number(r.Enid)},
                     {QStringLiteral("LabelStatus"), {}, r.Enabled == 1 ? Enabled : Disabled}});
    }
    if (m_records.isEmpty())
        m_rows->AddNone(NoEnids);
    connect(m_rows->AddButtons(), &QPushButton::clicked, this, &ENIDForm::OKButton_Click);
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &ENIDForm::SetCaptions);
}

void ENIDForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "ENID List"));
    m_rows->SetCaptions(m_texts);
    GrowToContents(*this);
}

void ENIDForm::OKButton_Click()
{
    if (!m_lists.SendChanges(m_records, m_rows->Enabled())) {
        ShowNotSentBox(this, m_texts);
        return;
    }
    accept();
}
