#pragma once

#include <QMenu>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>

// A pop-up menu of numbered entries: entries are appended one by one (text, separator or a
// sub-menu), and Show tells which entry was chosen. It returns at once; the answer comes
// when the menu closes.
class cPopupMenu : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Enabled = 0,
        Disabled = 1,
        Grayed = 2
    };

    explicit cPopupMenu(QObject *parent = nullptr);

    // The caption under which this menu appears as a sub-menu of another.
    void SetCaption(const QString &caption);
    QString Caption() const { return m_caption; }
    QMenu *hWnd() { return &m_menu; }

    // item "-" is a separator. The two pictures mark the entry without and with its check.
    void add(int id, const QString &item, bool isDefault = false, bool isMarked = false, int state = Enabled,
             const QPixmap &bitmapUnmarked = {}, const QPixmap &bitmapMarked = {});
    void add(cPopupMenu &subMenu);
    // Deletes the entry at position (counted from 0).
    void Remove(int position);

    // Opens at the lower-left corner of alignTo, or else at (x, y) where -1 stands for the
    // mouse pointer's position on that axis. chosen gets the id of the entry, 0 when the menu
    // closed without a choice, -1 when the program has no window to own the menu. owner
    // null: the program's first window.
    void Show(QWidget *owner, int x, int y, QWidget *alignTo, std::function<void(int)> chosen);

private:
    QMenu m_menu;
    QString m_caption;
};
