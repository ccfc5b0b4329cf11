#include "FileChooser.h"

#include "FileListLocale.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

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

// Qt's file list gives its columns fixed widths, which cut a longer language's sizes, kinds and
// dates ("906…ets" for "906 octets"): once a folder is read they take the width of their texts,
// and the dialog grows, within the screen, to show them.
void KeepListColumnsWhole(QFileDialog &dialog)
{
    auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *files = dialog.findChild<QFileSystemModel *>();
    if (!list || !files)
        return;
    QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list, &dialog] {
        for (int column = 1; column < list->header()->count(); ++column)
            list->resizeColumnToContents(column);
        const int missing = list->header()->length() - list->viewport()->width();
        if (missing <= 0 || !dialog.screen())
            return;
        const int room = dialog.screen()->availableGeometry().width() - dialog.frameGeometry().width();
        dialog.resize(dialog.width() + std::clamp(missing, 0, std::max(room, 0)), dialog.height());
    });
}
}

std::optional<QString> ChosenPath(QFileDialog &dialog)
{
    KeepSideBarPlacesWhole(dialog);
    FileListLocale::ShowIn(dialog);
    KeepListColumnsWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
