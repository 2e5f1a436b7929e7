// The entry of ZOR-SOFT.
#include <QApplication>

#include <cstdio>

#include "platform/ui/desktop_user.h"
#include "shell/app/main_window.h"
#include "shell/settings.h"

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
    DesktopUser user;
    SetUser(&user);
    LoadConfig();

    MainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
