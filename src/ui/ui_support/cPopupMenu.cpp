/*
 * Fills a QMenu whose entries carry the caller's id in a dynamic property and reports the choice
 * through a callback. Show returns as soon as the menu is up; the answer comes later from the
 * event loop, with the id of the entry, or 0 when the menu closed without a choice. With neither
 * an owner nor a visible window to stand in, the answer is -1 and comes at once.
 */
#include "cPopupMenu.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>

namespace
{
const char *const IdProperty = "popupMenuId";
}

cPopupMenu::cPopupMenu(QObject *parent) : QObject(parent) {}

void cPopupMenu::SetCaption(const QString &caption)
{
    m_caption = caption;
    m_menu.setTitle(caption);
}

void cPopupMenu::add(int id, const QString &item, bool isDefault, bool isMarked, int state, const QPixmap &bitmapUnmarked,
                     const QPixmap &bitmapMarked)
{
    // A separator takes a position like any other entry, but the marks, pictures and state below
    // do not apply to it.
    QAction *action = item == QStringLiteral("-") ? m_menu.addSeparator() : m_menu.addAction(item);
    action->setProperty(IdProperty, id);
    if (action->isSeparator())
        return;
    // An unmarked entry is not checkable either, so a click cannot put a mark on it.
    action->setCheckable(isMarked);
    action->setChecked(isMarked);
    if (!bitmapUnmarked.isNull() || !bitmapMarked.isNull()) {
        QIcon icon;
        icon.addPixmap(bitmapUnmarked, QIcon::Normal, QIcon::Off);
        // On is the checked state, so the mark decides which of the two pictures is shown.
        icon.addPixmap(bitmapMarked, QIcon::Normal, QIcon::On);
        action->setIcon(icon);
    }
    if (isDefault)
        m_menu.setDefaultAction(action);
    action->setEnabled(state != Disabled && state != Grayed);
}

void cPopupMenu::add(cPopupMenu &subMenu)
{
    // QMenu does not take ownership of a submenu: subMenu must live as long as it is to appear
    // here.
    m_menu.addMenu(subMenu.hWnd());
}

void cPopupMenu::Remove(int position)
{
    const QList<QAction *> actions = m_menu.actions();
    if (position < 0 || position >= actions.size())
        return;
    QAction *action = actions.at(position);
    m_menu.removeAction(action);
    // Entries made by m_menu are its children and are deleted; a submenu's action belongs to the
    // submenu and is only taken out.
    if (action->parent() == &m_menu)
        delete action;
}

void cPopupMenu::Show(QWidget *owner, int x, int y, QWidget *alignTo, std::function<void(int)> chosen)
{
    if (!owner) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto first = std::find_if(windows.begin(), windows.end(),
                                        [this](QWidget *w) { return w->isVisible() && w != &m_menu && !qobject_cast<QMenu *>(w); });
        if (first == windows.end()) {
            chosen(-1);
            return;
        }
    }
    QPoint at;
    if (alignTo) {
        // Just below the lower left corner of alignTo; x and y are then ignored.
        at = alignTo->mapToGlobal(QPoint(0, alignTo->height()));
    } else {
        const QPoint pointer = QCursor::pos();
        // Each coordinate stands alone: x = -1 with y = 200 opens at the pointer's column, 200
        // pixels down the screen.
        at = QPoint(x == -1 ? pointer.x() : x, y == -1 ? pointer.y() : y);
    }

    // The entry is triggered after the menu has begun to close: the answer waits for both.
    auto choice = std::make_shared<int>(0);
    auto triggered = connect(&m_menu, &QMenu::triggered, this,
                             [choice](QAction *action) { *choice = action->property(IdProperty).toInt(); });
    auto hidden = std::make_shared<QMetaObject::Connection>();
    *hidden = connect(&m_menu, &QMenu::aboutToHide, this, [this, choice, triggered, hidden, chosen = std::move(chosen)] {
        // Each Show connects anew, so both connections are cut after one use; otherwise the next
        // showing would run this callback again.
        disconnect(*hidden);
        QMetaObject::invokeMethod(
            this,
            [this, choice, triggered, chosen] {
                disconnect(triggered);
                chosen(*choice);
            },
            Qt::QueuedConnection);
    });
    m_menu.popup(at);
}
