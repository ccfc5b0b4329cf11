#pragma once

#include "sending/CcBccFields.h"

#include <functional>

class QKeyEvent;

// What the main window starts but does not do itself: the editor's compose controls, the
// send command, the distress editor, the hot list and the lists of the list views. An
// operation not given does nothing.
struct MainFormHooks
{
    std::function<void(bool editable)> enableEditorGui;
    std::function<void()> send;
    std::function<void()> distressEditor;
    // The hot-list pop-up, shown at the mouse pointer.
    std::function<void()> showHotList;
    // One use of a command, by its caption's string id and its menu's.
    std::function<void(int itemId, int parentId)> countUse;
    // The compose controls' shortcuts, seen before the focused control: whether a key is one,
    // and running it (true when taken).
    std::function<bool(const QKeyEvent &key)> isEditShortcut;
    std::function<bool(const QKeyEvent &key)> editShortcut;
    // F1 to F8 without Shift, Ctrl or Alt load their default message.
    std::function<void(int n)> functionKey;
    // The last step of the start, once the Forms menu is built.
    std::function<void()> loadHotList;
    // The step of the start before it: the Forms menu built and the forms server listening.
    std::function<void()> startForms;
    // The Forms menu built anew: the forms folder may have changed.
    std::function<void()> updateFormsMenu;
    // The Forms button: the form shown last opens again.
    std::function<void()> formsButton;
    // Whether the default service provider allows Cc and Bcc recipients.
    std::function<CcBccFields()> readDefaultIsp;
    // Fills the list of view 1 to 4 (inbox, sent items, EGCs, info log) with its column titles.
    std::function<void(int view)> loadList;
    // The message text size chose a new size; an open message viewer follows it.
    std::function<void(int size)> textSizeChanged;
};
