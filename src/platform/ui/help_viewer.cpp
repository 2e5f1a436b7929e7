#include "platform/ui/help_viewer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>

#include <algorithm>
#include <array>

#include "platform/ui/window_frame.h"
#include "platform/user.h"

namespace {

constexpr int kFileNameRole = Qt::UserRole;
constexpr int kListPadding = 8;  // pixels

// The least room, frame included, in which a topic can be read beside the list of topics.
constexpr QSize kLeastReadableSize(480, 400);
constexpr int kGapBeside = 8;  // pixels between the viewer and the window it was asked from

// Where the viewer, at most as large as it wants to be, goes in a room of the screen beside a window: as near that
// window's middle as the room allows. Empty where the room is too small to read in.
QRect PlaceInRoom(const QRect& room, const QSize& wanted, const QPoint& middle) {
    const QSize size = wanted.boundedTo(room.size());
    if (size.width() < kLeastReadableSize.width() || size.height() < kLeastReadableSize.height()) return {};
    QRect place(QPoint(), size);
    place.moveCenter(middle);
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() - size.width() + 1));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() - size.height() + 1));
    return place;
}

// The best place, frame included, beside the window's frame on the screen's free area: the one of the four rooms, to
// the right, below, to the left and above, in which the viewer is largest.
QRect PlaceBesideFrame(const QRect& window, const QRect& free, const QSize& wanted) {
    const std::array rooms{
        QRect(QPoint(window.right() + 1 + kGapBeside, free.top()), free.bottomRight()),
        QRect(QPoint(free.left(), window.bottom() + 1 + kGapBeside), free.bottomRight()),
        QRect(free.topLeft(), QPoint(window.left() - 1 - kGapBeside, free.bottom())),
        QRect(free.topLeft(), QPoint(free.right(), window.top() - 1 - kGapBeside)),
    };
    QRect best;
    for (const QRect& room : rooms) {
        const QRect place = PlaceInRoom(room, wanted, window.center());
        if (place.width() * place.height() > best.width() * best.height()) best = place;
    }
    return best;
}

// A topic's first line is its heading.
QString TitleOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readLine()).remove('#').trimmed();
}

// The window that stays when the given one closes: the one it stood over, else the main window. The viewer closes with
// the main window itself, so that it never outlives the program's windows.
QWidget* WindowUnder(const QWidget* window) {
    if (window->parentWidget()) return window->parentWidget()->window();
    if (qobject_cast<const QMainWindow*>(window)) return nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->isVisible() && qobject_cast<QMainWindow*>(candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace

void HelpViewer::Open(HelpTopic topic, QWidget* owner) {
    static QPointer<HelpViewer> viewer;
    if (viewer) {
        viewer->BelongTo(owner);
    } else {
        viewer = new HelpViewer(owner);
    }
    viewer->ShowTopic(topic);
    viewer->PlaceBeside(owner);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

HelpViewer::HelpViewer(QWidget* owner) : QDialog(owner), contents_(new QListWidget), page_(new QTextBrowser) {
    setObjectName("HelpViewer");
    setWindowTitle(kApplicationName + " Help");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(QSize(940, 680).boundedTo(screen()->availableSize() * 0.9));

    ListTopics();
    page_->document()->setDocumentMargin(16);

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(page_);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    // The contents list is as wide as its longest heading, so that no heading needs scrolling.
    const int listWidth = contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() +
                          contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kListPadding;
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    splitter->setSizes({listWidth, width() - listWidth});
    (new QVBoxLayout(this))->addWidget(splitter);

    connect(contents_, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* item) {
        if (item) page_->setSource(QUrl("qrc:/help/" + item->data(kFileNameRole).toString()));
    });
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpViewer::MarkShownTopic);
    if (owner) owner->installEventFilter(this);
}

// A message box or a dialog is closed (hidden, then destroyed) once it is answered; a minimised window only hides
// spontaneously and keeps the viewer.
bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        if (QWidget* under = WindowUnder(parentWidget())) BelongTo(under);
    }
    return QDialog::eventFilter(watched, event);
}

// A window that changes its owner is hidden by Qt; it comes back where it was and as large, without taking the
// keyboard from the window the user goes on with.
void HelpViewer::BelongTo(QWidget* owner) {
    if (owner == parentWidget()) return;
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    const QRect place = geometry();
    const bool shown = isVisible();
    if (shown) shownFrame_ = FrameOf(this);
    setParent(owner, windowFlags());
    if (owner) owner->installEventFilter(this);
    setGeometry(place);
    if (!shown) return;
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// Over the main window the viewer stands where Qt or the user put it. Beside a message box or a dialog it takes the
// largest room of the screen that leaves the window in sight; where no room beside it is large enough to read in, the
// window goes up to the top of the screen and the viewer under it, unless even that leaves too little room.
void HelpViewer::PlaceBeside(QWidget* owner) {
    if (!owner || qobject_cast<QMainWindow*>(owner) || !owner->isVisible()) return;
    const QRect window = owner->frameGeometry();
    if (isVisible() && !frameGeometry().intersects(window)) return;
    const QRect free = owner->screen()->availableGeometry();
    // Shown again under its new owner, the viewer has no frame until the window manager has framed it anew: it gets
    // the frame it had. Never shown, it is taken to get a frame like that of the window it belongs to.
    QMargins frame = isVisible() ? FrameOf(this) : QMargins();
    if (frame.isNull()) frame = shownFrame_.isNull() ? FrameOf(owner) : shownFrame_;
    const QSize wanted = size().grownBy(frame);
    QRect place = PlaceBesideFrame(window, free, wanted);
    if (place.isNull()) {
        const QRect raised = window.translated(0, free.top() - window.top());
        place = PlaceBesideFrame(raised, free, wanted);
        if (place.isNull()) return;
        owner->move(owner->pos() + raised.topLeft() - window.topLeft());
    }
    setGeometry(place.marginsRemoved(frame));
}

void HelpViewer::ListTopics() {
    for (const QFileInfo& file : QDir(":/help").entryInfoList({"*.md"}, QDir::Files, QDir::Name)) {
        auto* item = new QListWidgetItem(TitleOf(file.filePath()), contents_);
        item->setData(kFileNameRole, file.fileName());
    }
}

void HelpViewer::ShowTopic(HelpTopic topic) {
    const QString prefix = QString("%1-").arg(static_cast<int>(topic), 3, 10, QChar('0'));
    const QModelIndexList found = contents_->model()->match(contents_->model()->index(0, 0), kFileNameRole, prefix);
    contents_->setCurrentRow(found.isEmpty() ? 0 : found.constFirst().row());
}

void HelpViewer::MarkShownTopic(const QUrl& source) {
    const QSignalBlocker blocker(contents_);
    for (int row = 0; row < contents_->count(); ++row) {
        if (contents_->item(row)->data(kFileNameRole) == source.fileName()) contents_->setCurrentRow(row);
    }
}
