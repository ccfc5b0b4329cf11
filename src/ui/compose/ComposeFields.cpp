/*
 * Runs the recipient fields, the subject and their shortcuts in the main window, whose controls it
 * looks up by name and watches with an event filter. Key presses on a recipient field are handled
 * before the box sees them; leaving the field starts CheckNames, whose answer may come later
 * through callbacks that rewrite the field. Index 0, 1 or 2 picks To, Cc or Bcc in both the field
 * and the button array and is also the kind passed to an open address book. The distress state is
 * read from the session when needed and not stored here.
 */
#include "ComposeFields.h"
#include "EditorText.h"

#include "addressbook/RecipientFieldCheck.h"
#include "addressbook/RecipientFieldText.h"
#include "sending/RecipientTypes.h"
#include "sending/SendComposedMessage.h"

#include "session/CSession.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace
{
constexpr quint8 DistressPriority = 1;
const QString Separator = QStringLiteral(";");

template <class Control>
Control *Find(QWidget &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    Q_ASSERT(control);
    return control;
}

// Leaves out flags such as the keypad's, so that Alt with the number pad's period still compares
// equal to plain Alt.
Qt::KeyboardModifiers Held(const QKeyEvent &key)
{
    return key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}
}

ComposeFields::ComposeFields(Services services, QWidget &mainWindow)
    : QObject(&mainWindow), m_services(services),
      m_fields{Find<QLineEdit>(mainWindow, "ToFieldText"), Find<QLineEdit>(mainWindow, "CCFieldText"),
               Find<QLineEdit>(mainWindow, "BccFieldText")},
      m_buttons{Find<QPushButton>(mainWindow, "ToButton"), Find<QPushButton>(mainWindow, "CCButton"),
                Find<QPushButton>(mainWindow, "BccButton")},
      m_subject(Find<QLineEdit>(mainWindow, "SubjectFieldText")),
      m_editor(Find<QPlainTextEdit>(mainWindow, "Editor")),
      m_addressBookButton(Find<QPushButton>(mainWindow, "AddrbookButton")),
      m_subjectLabel(Find<QWidget>(mainWindow, "SubjectLabel"))
{
    for (QLineEdit *field : m_fields)
        field->installEventFilter(this);
    for (QPushButton *button : m_buttons)
        button->installEventFilter(this);
    m_subject->installEventFilter(this);
}

bool ComposeFields::IsDistress() const
{
    return m_services.session.MessagePriority() == DistressPriority;
}

void ComposeFields::EnableEditorGUI(bool enabled)
{
    // The To field and the address book button are not in this list: they follow the priority
    // further down, not the argument.
    for (QWidget *control : std::initializer_list<QWidget *>{m_buttons[0], m_buttons[1], m_buttons[2], m_fields[1], m_fields[2],
                                                             m_subjectLabel, m_subject})
        control->setEnabled(enabled);
    const bool distress = IsDistress();
    // Only the Text role is overwritten below, so the editor's WindowText colour stays untouched
    // and gives back the normal colour once the priority is no longer distress.
    const QColor text = distress ? QColor(255, 0, 0) : m_editor->palette().color(QPalette::Active, QPalette::WindowText);
    for (QWidget *control : std::initializer_list<QWidget *>{m_fields[0], m_editor}) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Text, text);
        control->setPalette(palette);
    }
    // Read-only, not disabled: the distress address still shows in red.
    m_fields[0]->setReadOnly(distress);
    m_addressBookButton->setEnabled(!distress);
}

bool ComposeFields::IsEmpty() const
{
    return m_editor->toPlainText().isEmpty() && m_subject->text().isEmpty()
        && std::all_of(std::begin(m_fields), std::end(m_fields), [](const QLineEdit *field) { return field->text().isEmpty(); });
}

void ComposeFields::Fill(const ComposedMessage &message)
{
    for (int kind = 0; kind < 3; ++kind)
        m_fields[kind]->setText(message.fields[kind]);
    m_subject->setText(message.subject);
    m_editor->setPlainText(message.text);
}

bool ComposeFields::Holds(const ComposedMessage &message) const
{
    for (int kind = 0; kind < 3; ++kind)
        if (m_fields[kind]->text() != message.fields[kind])
            return false;
    return m_subject->text() == message.subject && EditorText(*m_editor) == message.text;
}

bool ComposeFields::eventFilter(QObject *watched, QEvent *event)
{
    // A watched object that is not a recipient field gives index 3 and goes on to the key handling
    // at the end.
    const int field = std::find(std::begin(m_fields), std::end(m_fields), watched) - std::begin(m_fields);
    if (field < 3) {
        QLineEdit &box = *m_fields[field];
        switch (event->type()) {
        case QEvent::KeyPress: return RecipientKeyDown(box, *static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
        case QEvent::MouseButtonRelease:
            // After the box's own handling, which would put the caret where the click was.
            QMetaObject::invokeMethod(&box, [&box] { box.setCursorPosition(box.text().size()); }, Qt::QueuedConnection);
            return false;
        case QEvent::MouseButtonDblClick:
            // The double click is swallowed in either case, so the box does not select the word
            // under the mouse.
            if (!IsDistress())
                m_buttons[field]->click();
            return true;
        case QEvent::FocusOut: CheckNames(box); return false;
        default: return false;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    if (watched == m_subject)
        return SubjectKeyDown(*static_cast<QKeyEvent *>(event));
    return HandleEditShortcuts(*static_cast<QKeyEvent *>(event));
}

bool ComposeFields::RecipientKeyDown(QLineEdit &field, const QKeyEvent &key)
{
    // The cursor keys are swallowed so that the caret stays at the end of the text, where
    // Backspace has to work.
    switch (key.key()) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    case Qt::Key_Backspace: {
        // Up to and including the last ";"; the key itself then takes that ";" away.
        if (field.isReadOnly())
            return false;
        // With "Ship;Agent" the last ";" is at 4, the text becomes "Ship;" and the key then leaves
        // "Ship". With "Ship;Agent;" it is at 10, nothing is cut and only that ";" goes. Without a
        // ";", or with the only one in first place, the field is emptied.
        const qsizetype last = field.text().lastIndexOf(u';');
        field.setText(last < 1 ? QString() : field.text().left(last + 1));
        field.setCursorPosition(field.text().size());
        return false;
    }
    case Qt::Key_K:
        if (Held(key) == Qt::ControlModifier || Held(key) == Qt::AltModifier) {
            CheckNames(field);
            field.setCursorPosition(field.text().size());
            return true;
        }
        break;
    default: break;
    }
    return HandleEditShortcuts(key);
}

bool ComposeFields::SubjectKeyDown(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // Enter is taken even when the editor is hidden or disabled; the focus then stays in the
    // subject.
    if (!m_editor->isHidden() && m_editor->isEnabled())
        m_editor->setFocus();
    return true;
}

bool ComposeFields::IsEditShortcut(const QKeyEvent &key)
{
    // The keys listed here have to match those HandleEditShortcuts takes, or a menu's mnemonic
    // could get a shortcut first.
    const Qt::KeyboardModifiers held = Held(key);
    if (held == Qt::ControlModifier)
        return key.key() == Qt::Key_A;
    return held == Qt::AltModifier
        && (key.key() == Qt::Key_T || key.key() == Qt::Key_Period || key.key() == Qt::Key_C || key.key() == Qt::Key_B);
}

bool ComposeFields::HandleEditShortcuts(const QKeyEvent &key)
{
    // Compared for equality below, so Ctrl+Shift+A or Ctrl+Alt+T is not a shortcut.
    const Qt::KeyboardModifiers held = Held(key);
    if (held == Qt::ControlModifier && key.key() == Qt::Key_A) {
        m_editor->selectAll();
        return true;
    }
    if (held != Qt::AltModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_T:
    case Qt::Key_Period: m_buttons[0]->click(); return true;
    case Qt::Key_C: m_buttons[1]->click(); return true;
    case Qt::Key_B:
        // Alt+B counts as taken even while the Bcc field is hidden, in agreement with
        // IsEditShortcut, which is static and cannot look at the field.
        if (!m_fields[2]->isHidden())
            m_buttons[2]->click();
        return true;
    default: return false;
    }
}

void ComposeFields::CheckNames(QLineEdit &field)
{
    // The distress address is not a name of the book.
    if (!m_services.addressWindows || field.text().trimmed().isEmpty() || (&field == m_fields[0] && IsDistress()))
        return;
    const QString text = field.text();
    const auto waiting = m_checksWaiting.constFind(&field);
    // Only the same text is held back. If "A;" waits and the field is left again with "A;B", a
    // second check starts and its text replaces the first in the map.
    if (waiting != m_checksWaiting.cend() && *waiting == text)
        return;
    m_checksWaiting.insert(&field, text);
    const RecipientFieldCheck check(m_services.book, *m_services.addressWindows, m_services.prompt, m_services.texts);
    // The answer may come after the field or this object is destroyed, hence the guarded pointers;
    // the raw pointer serves only as a hash key and is never dereferenced.
    QPointer<QLineEdit> box(&field);
    QPointer<ComposeFields> self(this);
    const QLineEdit *key = &field;
    const auto kind = quint8(std::find(std::begin(m_fields), std::end(m_fields), &field) - std::begin(m_fields));
    const auto done = [box, self, key, text, kind](const RecipientLookup &lookup) {
        // An answer to an older text must not clear the entry of a newer check. The entry goes
        // before the test of box, so it does not outlast a destroyed field.
        if (self && self->m_checksWaiting.value(key) == text)
            self->m_checksWaiting.remove(key);
        if (!box)
            return;
        box->setText(RecipientFieldText(lookup.Names));
        if (self && kind != RecipientKind::To && self->m_services.addToOpenBook)
            self->m_services.addToOpenBook(kind, RecipientNames(box->text()));
    };
    // The card for a name typed that matched nothing (an e-mail address) stored its entry: the
    // field names the entry, as leaving the field again would make it, so the send finds it.
    // An open book's list of the field, which took the name as typed, follows.
    const auto added = [box, self, kind](const QString &typed, const QString &name) {
        if (!box)
            return;
        // The names are read from the field as it now stands, not from the text that was checked;
        // each entry equal to the typed name is replaced.
        QStringList names = RecipientNames(box->text());
        std::replace(names.begin(), names.end(), typed, name);
        box->setText(RecipientFieldText(names));
        if (self && self->m_services.renameInOpenBook)
            self->m_services.renameInOpenBook(kind, typed, name);
    };
    check.OfferAddToAddressBook(text, Separator, true, done, added);
}
