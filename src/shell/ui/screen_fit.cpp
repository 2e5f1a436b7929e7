#include "shell/ui/screen_fit.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include "platform/ui/window_frame.h"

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

}  // namespace

QPoint ScaleFormToScreen(QWidget* window, QPoint place) {
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen()) return window->geometry().topLeft();
    const QRect free = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize largest = free.marginsRemoved(frame).size();
    if (!Fits(window->size(), largest)) {
        if (!qobject_cast<QMainWindow*>(window) && window->layout() && !Fits(window->minimumSize(), largest)) {
            ScrollContent(window, largest);
        } else {
            window->resize(window->size().boundedTo(largest));
        }
    }
    QRect framed = QRect(place, window->size()).marginsAdded(frame);
    framed.moveRight(std::min(framed.right(), free.right()));
    framed.moveBottom(std::min(framed.bottom(), free.bottom()));
    framed.moveLeft(std::max(framed.left(), free.left()));
    framed.moveTop(std::max(framed.top(), free.top()));
    const QPoint fitted = framed.marginsRemoved(frame).topLeft();
    // Moved by the difference alone, which holds whatever frame Qt takes the window's position to include.
    if (const QPoint shift = fitted - window->geometry().topLeft(); !shift.isNull())
        window->move(window->pos() + shift);
    return fitted;
}

void ScaleFormToScreen(QWidget* window) {
    ScaleFormToScreen(window, window->geometry().topLeft());
}
