#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool SystemClipboardText::SetText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    // The desktop's clipboard may refuse while another program holds it: read back what it took.
    return clipboard->text() == text;
}

std::optional<QString> SystemClipboardText::Text() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return std::nullopt;
    return data->text();
}
