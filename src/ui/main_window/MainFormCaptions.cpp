/*
 * Fills in the main window's captions and tool tips from one table that ties each control's object
 * name to string ids. SetMainFormControlCaptions walks the table, looks the control up by name
 * below the given widget and hands the loaded text to SetCaption. Nothing is remembered between
 * calls, so a language change only needs the same call again.
 */
#include "MainFormCaptions.h"

#include "l10n/Localisation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace
{
// Marks a caption or tool tip that the table leaves alone, such as the caption of an edit field.
constexpr int None = 0;

struct CaptionEntry
{
    const char *control;
    int caption;
    int toolTip;
};

constexpr CaptionEntry Captions[] = {
    {"SendButton", 1939, 1400},
    {"AddrbookButton", 1900, 1938},
    {"EditorButton", 1930, 1931},
    {"DistressEditorButton", None, 1929},
    {"InboxButton", 1932, 1933},
    {"OutboxButton", 1934, 1935},
    {"EGCButton", 1936, 1937},
    {"FormsButton", 1927, 1928},
    {"ToButton", 1945, 1946},
    {"CCButton", 1943, 1944},
    {"BccButton", 1941, 1942},
    {"ToFieldText", None, 1940},
    {"CCFieldText", None, 1940},
    {"BccFieldText", None, 1940},
    {"SubjectLabel", 1948, None},
    {"InHarbourButton", 1914, None},
    {"StatusFrame", 1921, None},
    {"LogFrame", 1926, None},
    {"Infofield", 105, None},
    // The status bar's three panels: the transceiver's time, the last status text, the
    // editor's character count.
    {"StatusBarPanel1", 1924, 1924},
    {"StatusPanel", 1925, None},
    {"StatusBarPanel3", 2161, None},
};

void SetCaption(QWidget &control, const QString &text)
{
    // These classes share no setter for their text, so the kind is found at run time; a widget of
    // another kind keeps its text.
    if (auto *button = qobject_cast<QAbstractButton *>(&control))
        button->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(&control))
        label->setText(text);
    else if (auto *frame = qobject_cast<QGroupBox *>(&control))
        frame->setTitle(text);
}
}

void SetMainFormControlCaptions(QWidget &form, const Localisation &texts)
{
    for (const CaptionEntry &entry : Captions) {
        QWidget *control = form.findChild<QWidget *>(QLatin1String(entry.control));
        // SetMainFormCaptions calls this for the client area and again for the status bar, so each
        // pass misses the other's names.
        if (!control)
            continue;
        if (entry.caption != None)
            if (const QString text = texts.LoadResString(entry.caption); !text.isEmpty())
                SetCaption(*control, text);
        if (entry.toolTip != None)
            if (const QString text = texts.LoadResString(entry.toolTip); !text.isEmpty())
                control->setToolTip(text);
    }
}
