#pragma once

#include "addressbook/AddressCardKeys.h"

#include <QObject>
#include <functional>

class QLineEdit;

// Puts one of the address card's key rules in front of a text box: a refused key is not
// typed, and a refusal that has a message shows it. Backspace reaches the rule as the
// character 8; the keys that type nothing, the window's own keys (Enter, Esc, Tab) and
// shortcuts with Ctrl or Alt pass untouched. The Delete key has a rule of its own.
class CardKeyFilter final : public QObject
{
    Q_OBJECT

public:
    using Rule = std::function<AddressCardKeys::Verdict(const QLineEdit &box, QChar key)>;
    using DeleteRule = std::function<bool(const QLineEdit &box)>;
    using Refused = std::function<void(int messageId)>;

    CardKeyFilter(QLineEdit &box, Rule rule, Refused refused, DeleteRule deleteAllowed = {});

    // Where a typed key goes: the start of the selection, else the caret.
    static int Caret(const QLineEdit &box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit &m_box;
    Rule m_rule;
    Refused m_refused;
    DeleteRule m_deleteAllowed;
};
