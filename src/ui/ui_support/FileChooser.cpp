#include "FileChooser.h"

#include "FileListLocale.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QStyle>

#include <algorithm>

QString ChooseFileToOpen(QWidget *owner, const QString &title, const QString &startFolder, const QStringList &fileTypes)
{
    QFileDialog dialog(owner, title, startFolder);
    dialog.setNameFilters(fileTypes);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ChosenPath(dialog).value_or(QString());
}

namespace
{
void KeepSideBarPlacesWhole(QFileDialog &dialog)
{
    auto *sideBar = dialog.findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    if (!sideBar || !sideBar->model())
        return;
    const QAbstractItemModel &places = *sideBar->model();
    int widest = 0;
    for (int row = 0; row < places.rowCount(); ++row)
        widest = std::max(widest, sideBar->sizeHintForIndex(places.index(row, 0)).width());
    // Room for a scroll bar too, which a short dialog shows beside the places.
    const int scrollBar = sideBar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sideBar);
    sideBar->setMinimumWidth(widest + 2 * sideBar->frameWidth() + scrollBar);
}
}

std::optional<QString> ChosenPath(QFileDialog &dialog)
{
    KeepSideBarPlacesWhole(dialog);
    FileListLocale::ShowIn(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
