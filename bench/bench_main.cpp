// The benchmark program starts Qt on the offscreen platform, so that window benchmarks need no display, and ends
// with the table of figures against their targets; its exit status is 1 when one misses.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "figures.h"

namespace {

QtMessageHandler gPreviousHandler = nullptr;

// The offscreen platform warns at every window that it cannot pass size hints on; that says nothing here.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints"))) return;
    if (gPreviousHandler) gPreviousHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gPreviousHandler = qInstallMessageHandler(DropPlatformNoise);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int misses = RunBenchmarksAgainstTargets();
    benchmark::Shutdown();
    return misses == 0 ? 0 : 1;
}
