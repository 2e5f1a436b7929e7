// The commands of the shell itself: the View toggles of the child windows and the toolbar, the model dialog, the
// USB cable check, the manual and the About box.
#include <QDockWidget>
#include <QProcess>
#include <QToolBar>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/wiring.h"
#include "comm/cable_findings.h"
#include "core/ui/error_list_window.h"
#include "core/ui/model_dialog.h"
#include "platform/folders.h"
#include "platform/user.h"
#include "shell/settings.h"
#include "shell/ui/commands.h"

namespace {

constexpr int kCableCheckTimeoutMs = 10000;

// Options > Install USB Cable Drivers: the check beside the program finds what the cable and the serial ports need,
// and the program says it in the chosen language. When the check cannot be started, the command ends without a word
// and without a note in Config.ini.
void CheckUsbCable() {
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(InstalledFile(kCableCheck), {kCableCheckFindings});
    if (!check.waitForStarted()) return;
    if (!check.waitForFinished(kCableCheckTimeoutMs)) check.kill();
    ShowMessage(DescribeCableFindings(QString::fromLocal8Bit(check.readAll())), Icon::Information, Buttons::Ok,
                HelpTopic::UsbCable);
    gintUsbDriverValue = 1;
    SaveConfig();
}

}  // namespace

void ConnectShell(MainWindow& window) {
    const auto on = [&window](Command command, auto operation) {
        QObject::connect(ActionOf(command), &QAction::triggered, &window, operation);
    };
    QObject::connect(ActionOf(Command::ViewErrors), &QAction::toggled, window.ErrorList(), &QWidget::setVisible);
    QObject::connect(ActionOf(Command::ViewToolbox), &QAction::toggled, &window, [&window](bool shown) {
        if (window.ToolboxDock()->widget()) window.ToolboxDock()->setVisible(shown);
    });
    QObject::connect(ActionOf(Command::ViewToolbar), &QAction::toggled, &window, [&window](bool shown) {
        if (auto* toolbar = window.findChild<QToolBar*>("toolbarMain")) toolbar->setVisible(shown);
    });
    on(Command::ConfigModel, [&window] { ModelDialog::ShowModal(&window); });
    on(Command::InstallUsbDrivers, [] { CheckUsbCable(); });
    on(Command::HelpContents, [] { TheUser().ShowHelp(HelpTopic::Introduction); });
    on(Command::HelpAbout, [&window] { AboutBox::ShowModal(&window); });
}
