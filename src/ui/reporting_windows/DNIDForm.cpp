/*
 * Lists a copy of the DNID records taken when the window opens, and on OK hands that copy with the
 * state of the boxes to DnidLists::SendChanges. Each row is added under its record's index, so
 * m_records must keep its order and content while the window is open.
 */
#include "DNIDForm.h"

#include "NotSentBox.h"

#include "dnid/DnidLists.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"
#include "ui_support/GrowToContents.h"

#include <QGridLayout>
#include <QPushButton>

namespace
{
enum TextId
{
    LesHeading = 306,
    StatusHeading = 318,
    DnidHeading = 2159,
    WindowCaption = 2269,
    NoDnids = 2633,
    ProviderHeading = 2879,
    MemberHeading = 2880,
    SubAdrHeading = 2881,
    ChannelHeading = 2882,
    RandomHeading = 2883,
    EnableHeading = 2884
};
}

DNIDForm::DNIDForm(DnidLists &lists, const Localisation &texts, QWidget *parent)
    : QDialog(parent), m_lists(lists), m_texts(texts), m_records(lists.Dnids().DnidList())
{
    setObjectName(QStringLiteral("DNIDForm"));
    auto *grid = new QGridLayout(this);
    // The rows need the grid, which exists only from here on; that is why the member is optional.
    m_rows.emplace(*grid, this);
    // Headings go in as text ids with English words beside them; the texts object first reaches
    // the rows in SetCaptions below.
    m_rows->AddHeadings({{"EnableLabel", EnableHeading, "Enable"},
                         {"ProviderLabel", ProviderHeading, "Provider"},
                         {"StatusLabel", StatusHeading, "Status"},
                         {"LESLabel", LesHeading, "LES"},
                         {"DNIDLabel", DnidHeading, "DNID"},
                         {"MemberLabel", MemberHeading, "Member"},
                         {"SubAdrLabel", SubAdrHeading, "SubAdr"},
                         {"ChannelLabel", ChannelHeading, "Channel"},
                         {"RandomLabel", RandomHeading, "Random"}});
    for (int i = 0; i < m_records.size(); ++i) {
        // Only 1 counts as enabled, for the box and the word alike: 0 and 2 would both show a
        // clear box and "Disabled".
        const DnidRecord &r = m_records[i];
        // These two words are the window's own, in every language.
        m_rows->Add(i, r.Enabled == 1, r.Provider,
                    {{QStringLiteral("LabelStatus"), r.Enabled == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled")},
                     {QStringLiteral("LabelLES"), QString::number(r.Les)},
                     {QStringLiteral("LabelDNID"), QString::number(r.Dnid)},
                     {QStringLiteral("LabelMember"), QString::number(r.Member)},
                     {QStringLiteral("LabelSubAdr"), QString::number(r.SubAddress)},
                     {QStringLiteral("LabelChannel"), QString::number(r.Channel)},
                     {QStringLiteral("LabelRandom"), QString::number(r.Random)}});
    }
    // Given as a text id, so that the line follows the language as the headings do.
    if (m_records.isEmpty())
        m_rows->AddNone(NoDnids);
    connect(m_rows->AddButtons(), &QPushButton::clicked, this, &DNIDForm::OKButton_Click);
    SetCaptions();
    connect(&texts, &Localisation::LanguageChanged, this, &DNIDForm::SetCaptions);
}

void DNIDForm::SetCaptions()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "DNID List"));
    m_rows->SetCaptions(m_texts);
    // Comes last, as another language may need more room.
    GrowToContents(*this);
}

void DNIDForm::OKButton_Click()
{
    // On failure the window stays open with the boxes as the operator set them, so OK can be
    // pressed again.
    if (!m_lists.SendChanges(m_records, m_rows->Enabled())) {
        ShowNotSentBox(this, m_texts);
        return;
    }
    accept();
}
