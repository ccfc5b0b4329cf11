#pragma once

#include <QList>
#include <QString>

#include "text/TextCodec.h"

// The forms of the electronic-forms folder as the Forms menu lists them: every non-empty
// file whose name ends in ".htm" (exactly, letter case counts), captioned by its page title
// or, without one, by its name without ".htm". The menu holds MaxForms of them.
namespace ElectronicFormsList
{
constexpr int MaxForms = 64;

struct Form
{
    QString caption;
    QString fileName;   // below the forms folder
};

struct Listing
{
    bool folderExists = false;
    QList<Form> forms;     // at most MaxForms, by file name
    bool full = false;     // more forms than the menu holds
};

// codePage: the PC's, in which the forms are written (Cyrillic in Russian).
Listing List(const QString &formsFolder, CodePage codePage);
// The text between the first "<title>" and the first "</title>", letter case ignored, read
// in codePage; empty when there is none or it is empty.
QString Title(const QByteArray &page, CodePage codePage);
// What the operator is told when the folder holds more forms than the menu.
QString TooManyFormsText(const QString &formsFolder);
}
