/*
 * Offers the candidate names in a list and keeps the one picked for the caller to read through
 * Choice(). The constructor fills the list once and connects selection, double-click and the
 * buttons; a change of language renews only the texts. Every accepting path ends in
 * OKButton_Click, which reads the selection at that moment, so the answer is not tracked while the
 * user moves about.
 */
#include "AddressListForm.h"

#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "l10n/Localisation.h"
#include "text/FormatMsg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
enum TextId
{
    Cancel = 4,
    WindowCaption = 2165,
    Ok = 2166,
    ChooseOne = 2591
};
}

AddressListForm::AddressListForm(const Localisation &texts, const QString &typed, const QStringList &candidates,
                                 QWidget *mainWindow)
    : QDialog(mainWindow), m_texts(texts), m_typed(typed), m_prompt(new QLabel(this)), m_list(new QListWidget(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("AddressListForm"));
    m_prompt->setObjectName(QStringLiteral("AddressText"));
    m_prompt->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("AddressList"));
    m_list->addItems(candidates);
    m_list->installEventFilter(this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &AddressListForm::AddressList_Click);
    // The double-click passes through both handlers, so OK is enabled before the choice is taken.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        AddressList_Click();
        OKButton_Click();
    });
    connect(m_ok, &QPushButton::clicked, this, &AddressListForm::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &AddressListForm::CancelButton_Click);
    connect(&texts, &Localisation::LanguageChanged, this, &AddressListForm::LocalizeForm);
    LocalizeForm();
    // The width has a floor of 320 pixels: a hint of 280 gives 320, one of 400 stays. Centring
    // comes last because it needs the final size.
    resize(qMax(sizeHint().width(), 320), sizeHint().height());
    CentreOverMainWindow(*this, mainWindow);
}

void AddressListForm::LocalizeForm()
{
    setWindowTitle(Caption(m_texts, WindowCaption, "Matching addresses"));
    m_prompt->setText(FormatMsg(m_texts.LoadResString(ChooseOne), {m_typed}));
    m_ok->setText(Caption(m_texts, Ok, "&Ok"));
    m_cancel->setText(Caption(m_texts, Cancel, "&Cancel"));
}

void AddressListForm::AddressList_Click()
{
    // This handler only enables. An emptied selection leaves OK as it was, and OKButton_Click then
    // stores no choice.
    if (!m_list->selectedItems().isEmpty())
        m_ok->setEnabled(true);
}

void AddressListForm::OKButton_Click()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // The dialog is accepted even with nothing selected, so a caller has to test Choice() and not
    // the dialog's result alone.
    m_choice = selected.isEmpty() ? std::nullopt : std::optional<QString>(selected.front()->text());
    accept();
}

void AddressListForm::CancelButton_Click()
{
    m_choice.reset();
    reject();
}

// Enter in the list ends the choice even while OK is not yet enabled.
bool AddressListForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the keypad's. Consuming the press keeps the default
        // button from acting on it too.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OKButton_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
