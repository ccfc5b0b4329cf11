/*
 * Fills a window's grid with network rows and reads back which of them are ticked. The owner adds
 * headings, then either the rows or the single "none" line, and the buttons last, because their
 * place is worked out from the size the grid has by then. Labels that show a translatable string
 * are remembered with its id, so SetCaptions can rewrite them later while provider names and fixed
 * texts stay. The window owns the widgets; this class keeps plain pointers to them.
 */
#include "NetworkIdRows.h"

#include "NamedLabel.h"
#include "OkCancelButtons.h"

#include "l10n/Localisation.h"
#include "ui_support/Caption.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace
{
enum TextId
{
    OkCaption = 3,
    CancelCaption = 4
};

// A provider name that acts on a click, as its row's check box does.
class ProviderLabel final : public QLabel
{
public:
    ProviderLabel(const QString &text, std::function<void()> clicked, QWidget *parent)
        : QLabel(text, parent), m_clicked(std::move(clicked))
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    // Reacts to the press itself, with whichever mouse button, and does not wait for the release.
    void mousePressEvent(QMouseEvent *) override { m_clicked(); }

private:
    std::function<void()> m_clicked;
};
}

QLabel *NetworkIdRows::Label(const QString &name, const QString &text)
{
    QLabel *label = NamedLabel(name, text, m_window);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void NetworkIdRows::AddHeadings(const QList<Heading> &headings)
{
    // Column 0, above the row numbers, has no heading.
    int column = 1;
    for (const Heading &h : headings) {
        QLabel *label = Label(QLatin1String(h.name), QLatin1String(h.design));
        m_grid.addWidget(label, 0, column++);
        m_headings.append({label, h});
    }
}

void NetworkIdRows::Add(int i, bool enabled, const QString &provider, const QList<RowLabel> &labels)
{
    const int row = i + 1;
    const QString index = QString::number(i);
    m_grid.addWidget(Label(QStringLiteral("LabelNo") + index, QStringLiteral("%1.").arg(i + 1)), row, 0);
    auto *box = new QCheckBox(m_window);
    box->setObjectName(QStringLiteral("CheckEnabled") + index);
    box->setChecked(enabled);
    m_boxes.append(box);
    m_grid.addWidget(box, row, 1);
    // Plain text shows an "&" as written, never as an access key.
    auto *name = new ProviderLabel(provider, [box] { box->toggle(); }, m_window);
    name->setObjectName(QStringLiteral("LabelProvider") + index);
    m_grid.addWidget(name, row, 2);
    int column = 3;
    for (const RowLabel &added : labels) {
        QLabel *label = Label(added.name + index, added.text);
        // An id of 0 means fixed text, which a change of language leaves alone.
        if (added.textId)
            m_strings.append({label, added.textId});
        m_grid.addWidget(label, row, column++);
    }
}

// Reuses the name "LabelNo0" of the first row, so it must not be combined with Add.
void NetworkIdRows::AddNone(int textId)
{
    QLabel *label = Label(QStringLiteral("LabelNo0"), {});
    m_strings.append({label, textId});
    m_grid.addWidget(label, 1, 0, 1, -1);
}

QPushButton *NetworkIdRows::AddButtons()
{
    const OkCancelButtons buttons(m_window, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    const int row = m_grid.rowCount();
    m_grid.addWidget(buttons.ok, row, m_grid.columnCount() - 2);
    m_grid.addWidget(buttons.cancel, row, m_grid.columnCount() - 1);
    return buttons.ok;
}

void NetworkIdRows::SetCaptions(const Localisation &texts)
{
    for (const auto &[label, heading] : m_headings)
        label->setText(Caption(texts, heading.id, heading.design));
    for (const auto &[label, id] : m_strings)
        label->setText(texts.LoadResString(id));
    // Null until AddButtons has run, so captions may be set before or without it.
    if (m_ok)
        m_ok->setText(Caption(texts, OkCaption, "&OK"));
    if (m_cancel)
        m_cancel->setText(Caption(texts, CancelCaption, "&Cancel"));
}

// Follows the order of the Add calls, not the index passed to them; without rows the list is
// empty.
QList<bool> NetworkIdRows::Enabled() const
{
    QList<bool> enabled;
    for (const QCheckBox *box : m_boxes)
        enabled.append(box->isChecked());
    return enabled;
}
