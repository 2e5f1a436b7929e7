// The entry of ZOR-SOFT.
#include <QApplication>
#include <QThreadPool>

#include <cstdio>

#include "app/main_window.h"
#include "app/startup.h"
#include "platform/termination.h"
#include "platform/ui/desktop_user.h"
#include "platform/user.h"
#include "shell/ui/program_style.h"

namespace {

// Without one, Qt would abort with a page of advice about its plug-ins.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("ZOR-SOFT needs a graphical display, and none is set (DISPLAY is empty).\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationName);
    QGuiApplication::setDesktopFileName("zor-soft");
    QApplication::setStyle(new ProgramStyle);
    // One thread runs the program. Qt would otherwise start a worker for every core the first time it converts a
    // large picture, and each worker keeps its own stack and heap for the rest of the run.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    DesktopUser user;
    SetUser(&user);

    // A request that comes while the program starts ends the window that waits (the language chooser, as its close
    // box does, or the splash) at once; the start-up then goes no further, and the main window closes as at any
    // other request.
    MainWindow* shown = nullptr;
    OnTerminationRequest([&] {
        if (shown) {
            shown->close();
        } else if (QWidget* waiting = QApplication::activeModalWidget()) {
            waiting->close();
        }
    });
    const auto window = StartProgram(QApplication::arguments());
    if (!window) return 1;
    shown = window.get();
    if (TerminationRequested()) QMetaObject::invokeMethod(shown, &QWidget::close, Qt::QueuedConnection);
    return QApplication::exec();
}
