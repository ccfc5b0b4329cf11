#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Lets only some characters into a text box, the way the set-up windows check each key:
// Backspace and the keys that type nothing (arrows, Home, End, Delete) always pass. Letters
// are turned into capitals and, with a maximum length, refused once the box is full. What the
// operator pastes or drops in is cut down to what typing it would have left; text put into
// the box by the program is not cut.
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
    // The characters of text that typing would let in, capitals for letters.
    QString Passing(const QString &text) const;
    // An edit of the operator's: its new characters go through the same check as typed ones.
    void FilterEdit(const QString &edited);

    QLineEdit &m_box;
    Accepts m_accepts;
    int m_maxLength;
    QString m_before;   // the text before the operator's edit
};
