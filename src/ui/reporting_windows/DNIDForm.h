#pragma once

#include "NetworkIdRows.h"

#include "dnid/DnidRecord.h"

#include <QDialog>

#include <optional>

class DnidLists;
class Localisation;

// "DNID List": the transceiver's DNIDs as the last listing gave them, one row each with a
// box to enable or disable it. OK switches every DNID whose box was changed.
class DNIDForm : public QDialog
{
    Q_OBJECT

public:
    DNIDForm(DnidLists &lists, const Localisation &texts, QWidget *parent = nullptr);

private:
    // The title, the column headings and the rows' strings in the language of the moment.
    void SetCaptions();
    void OKButton_Click();

    DnidLists &m_lists;
    const Localisation &m_texts;
    QList<DnidRecord> m_records;   // as the rows were built
    std::optional<NetworkIdRows> m_rows;
};
