#pragma once

#include <QDialog>
#include <optional>

class Localisation;
class QLabel;
class QListWidget;
class QPushButton;

// "Matching addresses": the entries that a recipient typed into the main window matches,
// to choose one. OK, a double-click and Enter take the name selected; Cancel and the close
// box choose none, and the recipient stays as typed.
class AddressListForm final : public QDialog
{
    Q_OBJECT

public:
    // typed: the recipient as typed; candidates: the names of the matching entries, in the
    // order of the book.
    AddressListForm(const Localisation &texts, const QString &typed, const QStringList &candidates, QWidget *mainWindow);

    // The name chosen once the chooser has closed; nothing when none was.
    std::optional<QString> Choice() const { return m_choice; }

    void AddressList_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void LocalizeForm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Localisation &m_texts;
    QString m_typed;
    QLabel *m_prompt;
    QListWidget *m_list;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    std::optional<QString> m_choice;
};
