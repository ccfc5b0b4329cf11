#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class AddressBook;
struct ComposedMessage;
class CSession;
class IAddressWindows;
class IUserPrompt;
class Localisation;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The addressing above the editor: the To, Cc and Bcc fields, which hold address-book names
// each followed by ";", their buttons, and the subject. The caret stays at the end of a
// recipient field; Backspace takes off the last name; a name typed is checked against the
// address book when the field is left (or on Ctrl+K / Alt+K); the distress editor locks the
// To field in red. The buttons' own work (the address book window) is connected elsewhere;
// the shortcuts press them.
class ComposeFields final : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        const CSession &session;
        const AddressBook &book;
        // The chooser among several matching entries and the card for a new one; without
        // them the names are left as typed.
        IAddressWindows *addressWindows;
        IUserPrompt *prompt;
        const Localisation &texts;
        // Names checked in the Cc or Bcc field (kind 1 or 2) join an open address book's list.
        std::function<void(quint8 kind, const QStringList &names)> addToOpenBook = {};
        // A name typed into a field (kind 0, 1 or 2) gave way there to the entry its card stored:
        // an open address book's list of that field follows.
        std::function<void(quint8 kind, const QString &typed, const QString &name)> renameInOpenBook = {};
    };

    // mainWindow holds the controls, found by their names.
    ComposeFields(Services services, QWidget &mainWindow);

    // The enabling of the compose controls, and the distress lock while the priority is 1.
    void EnableEditorGUI(bool enabled);
    // Whether the recipient fields, the subject and the editor are all empty.
    bool IsEmpty() const;
    // Puts a composed message back into the recipient fields, the subject and the editor.
    void Fill(const ComposedMessage &message);
    // Whether the recipient fields, the subject and the editor hold exactly that message.
    bool Holds(const ComposedMessage &message) const;
    // The check of a recipient field's names against the address book.
    void CheckNames(QLineEdit &field);
    // Ctrl+A selects the editor's text; Alt+T (or Alt+.), Alt+C and Alt+B press the To, Cc
    // and Bcc buttons (Bcc only while its field is shown). True when the key was taken. The
    // main window runs them first, wherever the focus is in it.
    bool HandleEditShortcuts(const QKeyEvent &key);
    // Whether the key is one of those shortcuts, so that no menu's mnemonic takes it first.
    static bool IsEditShortcut(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool RecipientKeyDown(QLineEdit &field, const QKeyEvent &key);
    bool SubjectKeyDown(const QKeyEvent &key);
    bool IsDistress() const;

    Services m_services;
    QLineEdit *m_fields[3];   // To, Cc, Bcc
    QPushButton *m_buttons[3];
    QLineEdit *m_subject;
    QPlainTextEdit *m_editor;
    QPushButton *m_addressBookButton;
    QWidget *m_subjectLabel;
    // The text of each field whose names wait for the operator's answer: leaving the field
    // again meanwhile asks nothing twice, which would stand a second question behind the first.
    QHash<const QLineEdit *, QString> m_checksWaiting;
};
