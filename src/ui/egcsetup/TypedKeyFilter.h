#pragma once

#include <QObject>

class QLineEdit;

// Lets only some typed characters into a text box, the way the set-up windows check each
// key: Backspace and the keys that type nothing (arrows, Home, End, Delete) always pass.
// Letters are turned into capitals and, with a maximum length, refused once the box is
// full; text put into the box by the program is not cut.
class TypedKeyFilter final : public QObject
{
    Q_OBJECT

public:
    enum class Accepts
    {
        Digits,
        Letters
    };

    TypedKeyFilter(QLineEdit &box, Accepts accepts, int maxLength = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit &m_box;
    Accepts m_accepts;
    int m_maxLength;
};
