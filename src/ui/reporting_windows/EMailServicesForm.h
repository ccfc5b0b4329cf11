#pragma once

#include "les_isp/IspRecord.h"

#include <QDialog>
#include <array>

class Localisation;
class ProviderEditor;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

// "Inmarsat Service Providers": the providers of "isp.dat", shown field by field. The crew
// browses and edits them, names a new one, deletes one or restores the built-in set; OK
// writes the file, Cancel and closing drop what was not written.
class EMailServicesForm : public QDialog
{
    Q_OBJECT

public:
    // Reads "isp.dat" and shows its first provider.
    EMailServicesForm(ProviderEditor &editor, const Localisation &texts, QWidget *parent = nullptr);

    void reject() override;

private:
    void EmailServicesFormInit();
    void SelectFirst();
    void ShowProvider(const QString &name);
    // Keeps the shown provider's fields; false when a field was refused.
    bool SaveIsp();
    IspRecord ShownRecord() const;
    void ProviderNameDataClear();
    void ProviderNameDataEnable(bool enable);
    void SetNaming(bool naming);

    void ISPListBox_Changed(QListWidgetItem *current);
    void NewProvider();
    void NameAddButton_Click();
    void DeleteProvider();
    void LoadDefault();
    void OKButton_Click();

    ProviderEditor &m_editor;
    QListWidget *m_list;
    std::array<QWidget *, IspRecord::ElementCount> m_fields{};   // by element, 1 at index 0
    QLineEdit *m_name;
    QComboBox *m_addressType;
    QPushButton *m_add;
    QString m_shownName;   // the provider whose fields are shown, empty while none or while naming
    bool m_naming = false;
};
