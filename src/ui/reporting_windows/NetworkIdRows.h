#pragma once

#include <QList>
#include <QString>

#include <utility>

class Localisation;
class QCheckBox;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;

// The rows of the DNID and ENID windows: a number, a check box and a provider name that
// toggles the box when clicked, then the row's further labels. The name shows an "&" as
// written.
class NetworkIdRows
{
public:
    NetworkIdRows(QGridLayout &grid, QDialog *window) : m_grid(grid), m_window(window) {}

    struct Heading
    {
        const char *name;
        int id;
        const char *design;
    };
    // The column headings above the rows, from the second column on; SetCaptions writes them.
    void AddHeadings(const QList<Heading> &headings);

    // A further label of a row: its name (the row's number follows) and its text, or the
    // string whose text it shows in the language of the moment.
    struct RowLabel
    {
        QString name;
        QString text;
        int textId = 0;
    };
    // Adds row i (from 0) below the heading line, with its further labels.
    void Add(int i, bool enabled, const QString &provider, const QList<RowLabel> &labels);
    // The single line "No DNID's in mobile." or "No ENID's in mobile." (that string) in place
    // of the rows.
    void AddNone(int textId);

    // "&OK" and "&Cancel" below the rows; Cancel closes the window. Returns OK.
    QPushButton *AddButtons();

    // The headings, the buttons and the rows' strings in the language of the moment.
    void SetCaptions(const Localisation &texts);

    // The boxes as the operator left them, row by row.
    QList<bool> Enabled() const;

private:
    QLabel *Label(const QString &name, const QString &text);

    QGridLayout &m_grid;
    QDialog *m_window;
    QList<QCheckBox *> m_boxes;
    QList<std::pair<QLabel *, Heading>> m_headings;
    QList<std::pair<QLabel *, int>> m_strings;   // labels showing a string, by its id
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
