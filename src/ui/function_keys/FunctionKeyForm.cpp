/*
 * Shows the eight keys with their templates and saves or deletes the one of the selected row. The
 * row drives everything: a change of row goes through FKeyList_Click, which fills the name box and
 * sets the buttons. Saving and clearing ask through the prompt, whose answer comes in a callback,
 * possibly after the window has closed. After a change, UpdateDefaultMessageList rebuilds the rows
 * without any signal, so SelectKey has to follow it to bring row, name and buttons back in step.
 */
#include "FunctionKeyForm.h"

#include "compose/EditorText.h"
#include "ui_support/Caption.h"
#include "ui_support/CentreOverMainWindow.h"

#include "templates/cDefaultMessage.h"

#include "l10n/Localisation.h"
#include "l10n/UnstorableText.h"
#include "desktop/UserPrompt.h"
#include "text/FormatMsg.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace
{
enum TextId
{
    Cancel = 9,
    Clear = 2197,
    Empty = 2060,
    Title = 2323,
    SaveAndClose = 2324,
    KeyLabel = 2326,
    NameLabel = 2327,
    ErrorTitle = 2544,
    ClearQuestion = 2641,
    ClearTitle = 2642,
    NotDeleted = 2643,
    IllegalName = 2644,
    OverwriteQuestion = 2645,
    OverwriteTitle = 2646,
    SelectAKey = 2647,
    NotSaved = 4400
};

QString FieldText(const QWidget &window, const char *name)
{
    // A missing field reads as empty text, the same as a field left blank.
    const auto *field = window.findChild<QLineEdit *>(QLatin1String(name));
    return field ? field->text() : QString();
}
}

FunctionKeyForm::FunctionKeyForm(Services services, QWidget &mainWindow)
    : QDialog(&mainWindow), m_services(std::move(services)), m_mainWindow(mainWindow),
      m_keys(new QListWidget(this)), m_name(new QLineEdit(this)), m_ok(new QPushButton(this)),
      m_clear(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("FunctionKeyForm"));
    // The window deletes itself once closed, so a callback that may outlive it has to check a
    // QPointer before it touches a member.
    setAttribute(Qt::WA_DeleteOnClose);
    m_keys->setObjectName(QStringLiteral("FKeyList"));
    m_name->setObjectName(QStringLiteral("NameBox"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_clear->setObjectName(QStringLiteral("ClearButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    auto *keyLabel = new QLabel(this);
    keyLabel->setObjectName(QStringLiteral("Label2"));
    keyLabel->setWordWrap(true);
    auto *nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("Label1"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(keyLabel, 0, 0, 1, 3);
    layout->addWidget(m_keys, 1, 0, 1, 3);
    layout->addWidget(nameLabel, 2, 0, 1, 3);
    layout->addWidget(m_name, 3, 0, 1, 3);
    layout->addWidget(m_ok, 4, 0);
    layout->addWidget(m_clear, 4, 1);
    layout->addWidget(m_cancel, 4, 2);

    // Mouse, arrow keys and SelectKeyRow all change the current row, so this one connection serves
    // them all.
    connect(m_keys, &QListWidget::currentRowChanged, this, &FunctionKeyForm::FKeyList_Click);
    connect(m_ok, &QPushButton::clicked, this, &FunctionKeyForm::OKButton_Click);
    connect(m_clear, &QPushButton::clicked, this, &FunctionKeyForm::ClearButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &FunctionKeyForm::CancelButton_Click);
    // The name box is not watched: F1 to F8 pressed while typing a name leave the selected row,
    // and with it the typed name, alone.
    for (QWidget *keyed : {static_cast<QWidget *>(m_keys), static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_clear),
                           static_cast<QWidget *>(m_cancel)})
        keyed->installEventFilter(this);
    SetCaptions();
    connect(&m_services.texts, &Localisation::LanguageChanged, this, &FunctionKeyForm::SetCaptions);
    UpdateDefaultMessageList();
    // Measured once the list holds its rows: an empty list has no row height.
    m_keys->setMinimumHeight(m_keys->sizeHintForRow(0) * 10);
    // Building the list sent no row change, so the first state of the buttons has to be set here.
    SetButtons();
}

void FunctionKeyForm::SetCaptions()
{
    const Localisation &texts = m_services.texts;
    setWindowTitle(Caption(texts, Title, "Set default message"));
    m_cancel->setText(Caption(texts, Cancel, "Cancel"));
    m_clear->setText(Caption(texts, Clear, "Clear"));
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(Caption(texts, NameLabel, "Name for the message"));
    findChild<QLabel *>(QStringLiteral("Label2"))->setText(Caption(texts, KeyLabel, "Function key F1-F8 to link with message in Editor"));
    m_ok->setText(Caption(texts, SaveAndClose, "Save and close"));
}

void FunctionKeyForm::showEvent(QShowEvent *event)
{
    SelectKey(SelectedKey);
    CentreOverMainWindow(*this, &m_mainWindow);
    QDialog::showEvent(event);
}

void FunctionKeyForm::SelectKey(int key)
{
    SelectedKey = key;
    if (key >= 0 && key <= cDefaultMessage::SlotCount)
        m_keys->setCurrentRow(key);
    // setCurrentRow reports only a real change of row. This call reloads the name and the buttons
    // even when the row was current already; after a real change it merely repeats the work.
    FKeyList_Click();
}

void FunctionKeyForm::UpdateDefaultMessageList()
{
    // Clearing and filling the list would otherwise send row changes, and FKeyList_Click would
    // overwrite the name box from a half-built list.
    const QSignalBlocker quiet(m_keys);
    m_keys->clear();
    // This row takes place 0, so that row k is key Fk and template k without any conversion.
    m_keys->addItem(m_services.texts.LoadResString(SelectAKey));
    cDefaultMessage message(m_services.dataPath, m_services.texts.TextCodePage());
    for (int k = 1; k <= cDefaultMessage::SlotCount; ++k) {
        message.Init(k);
        // A file that exists but cannot be loaded is listed like a key without a template.
        const bool loaded = message.ExistsFile() && message.LoadMessage(k);
        const QString name = loaded ? message.GetName() : m_services.texts.LoadResString(Empty);
        m_keys->addItem(QStringLiteral("F%1 [%2]").arg(k).arg(name));
    }
    // The constructor comes through here too, so opening the window also refreshes the menu.
    if (m_services.updateFMenu)
        m_services.updateFMenu();
}

int FunctionKeyForm::Row() const
{
    return m_keys->currentRow();
}

void FunctionKeyForm::FKeyList_Click()
{
    const int row = Row();
    // Row 0 and the -1 of a list without a current row both clear the name.
    if (row >= 1 && row <= cDefaultMessage::SlotCount) {
        cDefaultMessage message(m_services.dataPath, m_services.texts.TextCodePage());
        // A key without a template proposes the subject of the message being written.
        m_name->setText(message.LoadMessage(row) ? message.GetName() : FieldText(m_mainWindow, "SubjectFieldText"));
    } else {
        m_name->clear();
    }
    SetButtons();
}

void FunctionKeyForm::SetButtons()
{
    const bool key = Row() != 0;
    m_ok->setEnabled(key);
    m_clear->setEnabled(key);
}

bool FunctionKeyForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key that selects a row is swallowed here and does not reach the list or button that
        // has the focus; other keys take their normal way.
        if (SelectKeyRow(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool FunctionKeyForm::SelectKeyRow(int key, Qt::KeyboardModifiers modifiers)
{
    if (key < Qt::Key_F1 || key > Qt::Key_F8 || (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The key codes are consecutive, so F3 gives row 3. The row change then loads that key's name
    // through FKeyList_Click.
    m_keys->setCurrentRow(key - Qt::Key_F1 + 1);
    return true;
}

void FunctionKeyForm::OKButton_Click()
{
    const QString name = m_name->text();
    // The text shown for a key without a template is refused as a name: in the list and the menu
    // such a template would look like an unused key. The comparison is exact and uses the current
    // language.
    if (name == m_services.texts.LoadResString(Empty)) {
        if (m_services.prompt)
            m_services.prompt->Show(FormatMsg(m_services.texts.LoadResString(IllegalName), {name}),
                                    m_services.texts.LoadResString(ErrorTitle), PromptButtons::Ok);
        if (m_name->isVisible() && m_name->isEnabled()) {
            m_name->setFocus();
            m_name->selectAll();
        }
        return;
    }
    // Closing is handed over as the last step, because an overwrite question can delay the save
    // until after this method has returned.
    SaveFunctionKey([this] { CancelButton_Click(); });
}

void FunctionKeyForm::SaveFunctionKey(std::function<void()> done)
{
    const int key = Row();
    // With no key selected there is nothing to save, yet done still runs.
    if (key < 1 || key > cDefaultMessage::SlotCount) {
        done();
        return;
    }
    // Remembered because the rebuild after saving drops the selection, and SelectKey needs to know
    // which row to restore.
    SelectedKey = key;
    // The boxes are read at each call, not once: a message edited while the overwrite question is
    // open is saved as it stands at the answer. The order of the list is the order of
    // CreateMessage's arguments.
    const auto typed = [this] {
        const auto *editor = m_mainWindow.findChild<QPlainTextEdit *>(QStringLiteral("Editor"));
        return QStringList{m_name->text(),
                           editor ? EditorText(*editor) : QString(),
                           FieldText(m_mainWindow, "SubjectFieldText"),
                           FieldText(m_mainWindow, "ToFieldText"),
                           FieldText(m_mainWindow, "CCFieldText"),
                           FieldText(m_mainWindow, "BccFieldText")};
    };
    // The template is kept in the language's code page: a letter it has no byte for is named,
    // and the window stays open for the text to be put right.
    if (const QString refusal = UnstorableText::Refusal(m_services.texts, typed(), m_services.texts.TextCodePage());
        !refusal.isEmpty()) {
        if (m_services.prompt)
            m_services.prompt->Show(refusal, m_services.texts.LoadResString(ErrorTitle), PromptButtons::Ok);
        return;
    }
    // A template that could not be written is told, and the window stays open to try again
    // with the name as typed.
    const auto save = [this, key, typed] {
        cDefaultMessage message(m_services.dataPath, m_services.texts.TextCodePage());
        message.Init(key);
        // Taken before the list is rebuilt, because SelectKey then reloads the name box from the
        // template or the subject and the typed name would be lost.
        const QStringList fields = typed();
        const bool saved = message.CreateMessage(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
        // Done after a failed write as well, so that the list and the menu show what the template
        // folder really holds.
        UpdateDefaultMessageList();
        SelectKey(SelectedKey);
        if (saved)
            return true;
        m_name->setText(fields[0]);
        if (m_services.prompt)
            m_services.prompt->Show(m_services.texts.LoadResString(NotSaved), m_services.texts.LoadResString(ErrorTitle),
                                    PromptButtons::Ok);
        return false;
    };
    cDefaultMessage existing(m_services.dataPath, m_services.texts.TextCodePage());
    existing.Init(key);
    // With no file there is nothing to overwrite, and without a prompt there is no way to ask;
    // both cases save at once.
    if (!existing.ExistsFile() || !m_services.prompt) {
        if (save())
            done();
        return;
    }
    // The method returns before the answer comes, so save and done travel inside the callback. The
    // pointer is checked first because both use this window.
    m_services.prompt->Show(m_services.texts.LoadResString(OverwriteQuestion), m_services.texts.LoadResString(OverwriteTitle),
                            PromptButtons::YesNo, [self = QPointer(this), save, done = std::move(done)](PromptAnswer answer) {
                                // The box does not hold the window open.
                                if (!self)
                                    return;
                                // No skips the save and goes straight to done. Yes reaches done
                                // only when save() returns true.
                                if (answer != PromptAnswer::Yes || save())
                                    done();
                            });
}

void FunctionKeyForm::ClearButton_Click()
{
    const int key = Row();
    // Deleting needs a confirmed question, so without a prompt the button does nothing.
    if (key < 1 || key > cDefaultMessage::SlotCount || !m_services.prompt)
        return;
    SelectedKey = key;
    const Localisation &texts = m_services.texts;
    // The key's number completes the sentence: for F3 the text ends in "3?".
    m_services.prompt->Show(texts.LoadResString(ClearQuestion) + QString::number(key) + u'?', texts.LoadResString(ClearTitle),
                            PromptButtons::YesNo, [this, self = QPointer(this), key](PromptAnswer answer) {
                                if (!self)
                                    return;
                                bool close = false;
                                if (answer == PromptAnswer::Yes) {
                                    cDefaultMessage message(m_services.dataPath, m_services.texts.TextCodePage());
                                    // The key is the one named in the question, even if another
                                    // row has been selected since.
                                    message.Init(key);
                                    close = message.Delete();
                                    if (!close)
                                        m_services.prompt->Show(m_services.texts.LoadResString(NotDeleted),
                                                                m_services.texts.LoadResString(ErrorTitle), PromptButtons::Ok);
                                }
                                // Runs for No and for a failed delete too, which puts the
                                // selection back on the key that was asked about.
                                UpdateDefaultMessageList();
                                SelectKey(SelectedKey);
                                if (close)
                                    CancelButton_Click();
                            });
}

void FunctionKeyForm::CancelButton_Click()
{
    // Deletion is only scheduled by close(), so a callback that ends here can still return
    // normally.
    close();
}
