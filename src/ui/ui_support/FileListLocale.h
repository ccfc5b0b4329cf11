#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

// What Qt's own file dialog lists, in the program's locale rather than the system's: the sizes
// and dates of its files as the program's language writes them, and a folder's kind, as a
// file's is, from the system's type database in that language.
class FileListLocale final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Puts the list of a dialog of Qt's own through one; a dialog of the desktop's own is left
    // as it is.
    static void ShowIn(QFileDialog &dialog);
};
