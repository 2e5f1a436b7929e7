#include "shell/ui/screen_fit.h"

#include <QScreen>
#include <QWidget>

void ScaleFormToScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen()) return;
    const QRect free = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QSize largest = free.size() - frame;
    if (window->width() > largest.width() || window->height() > largest.height()) {
        window->resize(window->size().boundedTo(largest));
    }
    QRect place = window->frameGeometry();
    place.moveRight(std::min(place.right(), free.right()));
    place.moveBottom(std::min(place.bottom(), free.bottom()));
    place.moveLeft(std::max(place.left(), free.left()));
    place.moveTop(std::max(place.top(), free.top()));
    window->move(place.topLeft());
}
