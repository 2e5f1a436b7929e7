#include "platform/ui/help_viewer.h"

#include <QBoxLayout>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>

#include "platform/user.h"

namespace {

constexpr int kFileNameRole = Qt::UserRole;
constexpr int kListPadding = 8;  // pixels

// A topic's first line is its heading.
QString TitleOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readLine()).remove('#').trimmed();
}

}  // namespace

void HelpViewer::Open(HelpTopic topic, QWidget* owner) {
    static QPointer<HelpViewer> viewer;
    if (viewer && viewer->parentWidget() != owner) delete viewer;
    if (!viewer) viewer = new HelpViewer(owner);
    viewer->ShowTopic(topic);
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
