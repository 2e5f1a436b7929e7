#include "shell/ui/screen_fit.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWindow>

namespace {

constexpr auto kScrollName = "screenFitScroll";

bool Fits(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// A window whose layout holds it at its full size cannot be shrunk: its controls move into a scroll area of the
// room there is, so that each of them, the OK and Cancel buttons too, can still be reached.
void ScrollContent(QWidget* window, const QSize& room) {
    auto* scroll = window->findChild<QScrollArea*>(kScrollName, Qt::FindDirectChildrenOnly);
    if (!scroll) {
        auto* page = new QWidget;
        page->setLayout(window->layout());  // the controls go along with their layout
        scroll = new QScrollArea;
        scroll->setObjectName(kScrollName);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
    }
    QWidget* page = scroll->widget();
    page->layout()->activate();
    const QSize full = page->sizeHint().expandedTo(page->minimumSize());

    // A scroll bar along one side takes room from the other.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize size = full.boundedTo(room);
    if (size.height() < full.height()) size.setWidth(std::min(size.width() + bar, room.width()));
    if (size.width() < full.width()) size.setHeight(std::min(size.height() + bar, room.height()));
    window->setFixedSize(size);
}

// The window with its frame, as the window system has it now: a window manager may frame a window anew, as when it
// restores a maximised one, without moving or resizing it, and the widget then still holds the frame it had before.
QRect FrameOf(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible()) return handle->frameGeometry();
    return window->frameGeometry();
}

}  // namespace

void ScaleFormToScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen()) return;
    const QRect free = screen->availableGeometry();
    const QSize frame = FrameOf(window).size() - window->size();
    const QSize largest = free.size() - frame;
    if (!Fits(window->size(), largest)) {
        if (!qobject_cast<QMainWindow*>(window) && window->layout() && !Fits(window->minimumSize(), largest)) {
            ScrollContent(window, largest);
        } else {
            window->resize(window->size().boundedTo(largest));
        }
    }
    const QRect framed = FrameOf(window);
    QRect place = framed;
    place.moveRight(std::min(place.right(), free.right()));
    place.moveBottom(std::min(place.bottom(), free.bottom()));
    place.moveLeft(std::max(place.left(), free.left()));
    place.moveTop(std::max(place.top(), free.top()));
    if (place.topLeft() != framed.topLeft()) window->move(place.topLeft());
}
