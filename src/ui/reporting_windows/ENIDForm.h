#pragma once

#include "NetworkIdRows.h"

#include "enid/EnidRecord.h"

#include <QDialog>

#include <optional>

class EnidLists;
class Localisation;

// "ENID List": the transceiver's EGC network ids as its last "st -g" reply listed them, one
// row each with a box to enable or disable it. OK switches every ENID whose box was changed.
class ENIDForm : public QDialog
{
    Q_OBJECT

public:
    ENIDForm(EnidLists &lists, const Localisation &texts, QWidget *parent = nullptr);

private:
    // The title, the column headings and the rows' strings in the language of the moment.
    void SetCaptions();
    void OKButton_Click();

    EnidLists &m_lists;
    const Localisation &m_texts;
    QList<EnidRecord> m_records;   // as the rows were built
    std::optional<NetworkIdRows> m_rows;
};
