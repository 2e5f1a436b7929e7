#include "app/startup.h"

#include <QLocale>
#include <QStatusBar>

#include <algorithm>

#include "app/main_window.h"
#include "app/splash_window.h"
#include "core/file_commands.h"
#include "core/ladder_program.h"
#include "platform/termination.h"
#include "shell/decimal_separator.h"
#include "shell/run_flags.h"
#include "shell/settings.h"
#include "shell/start_moment.h"
#include "shell/ui/language_dialog.h"
#include "shell/ui/windows.h"

namespace {

void ResetRunFlags() {
    gblnSimRunning = false;
    gblnProgramModified = false;
}

}  // namespace

QString CommandLineArgument(const QStringList& arguments) {
    return arguments.mid(1).join(' ');
}

std::unique_ptr<MainWindow> StartProgram(const QStringList& arguments) {
    ResetRunFlags();
    LoadConfig();
    gdtmTimeBase = {.local = CurrentLocalTime(), .monotonic = MonotonicTime()};
    gstrDecimalSep = QLocale().decimalPoint().front();

    if (!OpenCommandLineFile(CommandLineArgument(arguments))) return nullptr;
    if (gstrCmdLinePath.isEmpty()) NewLadderProgram();

    auto window = std::make_unique<MainWindow>();
    // Ended before or while the chooser waited: the window is not shown, and closes at once.
    if (!TerminationRequested()) InitLanguage(window.get());
    if (TerminationRequested()) return window;
    window->ShowTexts();
    window->TakeRestoredPlace();
    window->showMaximized();
    // Known only now that the window is laid out; the simulated-I/O window keeps clear of it.
    glngStatusBarOffset =
        std::max(window->statusBar()->height(), window->statusBar()->sizeHint().height()) + kStatusBarClearance;
    SplashWindow::ShowModal(window.get());
    return window;
}
