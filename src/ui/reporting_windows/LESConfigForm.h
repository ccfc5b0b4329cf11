#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class LesEditForm;
class LesListEditor;
class LesLists;
class LesServices;
class Localisation;
class QGroupBox;
class QListWidget;
class QPushButton;

// "Land Earth Stations Configuration": the stations of the four ocean regions, where the
// crew renames a station or reloads a region's built-in names. Changes reach the list files
// as they are made, so the window has OK only. Its texts follow a change of language.
class LESConfigForm : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        LesLists &lists;
        LesListEditor &editor;
        LesServices &services;
        const Localisation &texts;
    };

    explicit LESConfigForm(Services services, QWidget *parent = nullptr);

    // Lists each region's stations and disables the Edit buttons until a station is picked.
    void Fill();

    // Esc and closing wait while a station is being renamed.
    void reject() override;

private:
    void SetCaptions();
    bool Editing() const;
    void SetControlsEnabled(bool enabled);
    void EditButton_Click(int ocean);
    void DefaultButton_Click(int ocean);

    Services m_services;
    std::array<QListWidget *, 4> m_lists{};
    std::array<QGroupBox *, 4> m_frames{};
    std::array<QPushButton *, 4> m_editButtons{};
    std::array<QPushButton *, 4> m_defaultButtons{};
    QPushButton *m_ok = nullptr;
    QPointer<LesEditForm> m_editForm;
};
