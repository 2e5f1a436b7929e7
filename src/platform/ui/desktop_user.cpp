#include "platform/ui/desktop_user.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include "platform/ui/help_viewer.h"
#include "platform/ui/title_bar.h"

namespace {

constexpr int kNarrowestBox = 280;  // pixels

// A run of characters without a space longer than this, such as a file's name with its folders, is too long to be
// sure of a line of its own.
constexpr int kLongestUnbrokenRun = 30;
constexpr QChar kMayBreakHere(0x200B);  // a zero-width space: where a line may break, showing nothing

// The text as a box shows it. The box's label breaks lines only between words, so a name too long for a line would
// make the box as wide as the screen and be cut off at its edge: in a long run, a line may break between any two
// characters, and does where it must.
QString BreakableText(const QString& text) {
    QString shown;
    shown.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !text.at(end).isSpace()) ++end;
        const bool longRun = end - at > kLongestUnbrokenRun;
        for (qsizetype i = at; i < end; ++i) {
            // Never inside a character of two halves, nor between a letter and its accent.
            const QChar c = text.at(i);
            if (longRun && i > at && !c.isLowSurrogate() && !c.isMark()) shown += kMayBreakHere;
            shown += c;
        }
        while (end < text.size() && text.at(end).isSpace()) shown += text.at(end++);
        at = end;
    }
    return shown;
}

// What the user copies from the box is the message as it stands, without the marks where its lines may break, so
// that a name copied from it can be pasted where it is needed.
void CopyWithoutBreakMarks(const QMessageBox& box, const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    const auto clean = [clipboard, text](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        const QString plain = QString(copied).remove(kMayBreakHere);
        if (plain != copied && text.contains(plain)) clipboard->setText(plain, mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, &box, [clean] { clean(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, &box, [clean] { clean(QClipboard::Selection); });
}

// The window over which a dialog belongs.
QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window)) return window;
    }
    return nullptr;
}

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
        case Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

Answer ToAnswer(int button) {
    switch (button) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        default: return Answer::Cancel;
    }
}

void AddHelpButton(QMessageBox& box, HelpTopic topic) {
    box.setEscapeButton(box.buttons().constLast());
    // Return answers the box with its first button, also once Help has the keyboard focus after a look at the help.
    box.setDefaultButton(qobject_cast<QPushButton*>(box.buttons().constFirst()));
    // F1 in the box opens the topic its Help button opens, not that of the window under it.
    SetHelpTopic(&box, topic);
    QPushButton* help = box.addButton(QMessageBox::Help);
    help->setAutoDefault(false);
    // Every button that the box listens to closes it, and the question should stay open beside the help.
    QObject::disconnect(help, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(help, &QPushButton::clicked, &box, [topic] { TheUser().ShowHelp(topic); });
}

// Keeps the hourglass of a running operation off a dialog that waits for the user.
int RunWithArrowPointer(QDialog& dialog) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

std::optional<QString> ChooseFile(const FileChoice& choice, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(FrontWindow(), {}, choice.proposedPath, choice.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

Answer DesktopUser::Show(const Message& message) {
    // A box cannot be answered under a window that is disabled while its operation runs.
    QWidget* parent = FrontWindow();
    if (parent && !parent->isEnabled()) parent = nullptr;

    QMessageBox box(ToQt(message.icon), message.title, BreakableText(message.text), ToQt(message.buttons), parent);
    SetTitleBarOnly(&box);
    box.setTextFormat(Qt::PlainText);
    CopyWithoutBreakMarks(box, message.text);
    // A short text would make the box narrower than its title bar needs, and the title would be cut.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(kNarrowestBox, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    if (message.help != HelpTopic::None) AddHelpButton(box, message.help);
    return ToAnswer(RunWithArrowPointer(box));
}

void DesktopUser::ShowHelp(HelpTopic topic) {
    HelpViewer::Open(topic, FrontWindow());
}

std::optional<QString> DesktopUser::ChooseFileToOpen(const FileChoice& choice) {
    return ChooseFile(choice, QFileDialog::AcceptOpen);
}

std::optional<QString> DesktopUser::ChooseFileToSave(const FileChoice& choice) {
    return ChooseFile(choice, QFileDialog::AcceptSave);
}

bool DesktopUser::ChoosePrinter(QPrinter& printer, const QString& proposedFile) {
    QPrintDialog dialog(&printer, FrontWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Left to itself, the dialog's output file field offers one name for every printout. It still asks before it
    // replaces a file that is there.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(proposedFile);
    return RunWithArrowPointer(dialog) == QDialog::Accepted;
}
