#pragma once

class QKeyEvent;

// The control character a key gives (Ctrl+A is 1 .. Ctrl+Z 26), whether the platform put it
// in the event's text or only held Ctrl; 0 for any other key.
int ControlCharacter(const QKeyEvent &key);
