#pragma once

#include <QString>
#include <QStringView>

// The prompts that end an answer of the transceiver: its shells' "can0:/$ " to "can2:/$ ", its
// menu's line end and ": ", and the "> " and " >" of its questions. "> " is also common in text
// (a quoted e-mail line): only where an answer may end is it taken for a prompt.
namespace ReplyPrompts
{
// The networked control unit's own shell: the transceiver behind it is not reached yet, and
// the prompt ends no answer of the transceiver.
inline const QString ControlUnit = QStringLiteral("qx6490:/$ ");
inline const QString Menu = QStringLiteral("\r\n: ");

// The completing prompt text ends with; empty when it ends with none.
QString EndingOf(QStringView text);
// Where the first completing prompt found at or after position from ends; -1 when there is none.
qsizetype FirstEndFrom(QStringView text, qsizetype from);
// Whether a completing prompt ends right before position at.
bool EndsAt(QStringView text, qsizetype at);
}
