// The four printouts of a full program to PDF files, the 25 detail pages included. The printout's pauses for the
// editor's repaint pass at once on a clock that the benchmark moves, so the figures are the printing alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "core/ladder_program.h"
#include "platform/user.h"
#include "printing/ui/printouts.h"
#include "support/program_generator.h"
#include "support/test_clock.h"

namespace {

// Chooses a PDF file as the printer and OK in the page chooser.
class PdfUser final : public User {
public:
    PdfUser() : previous_(SetUser(this)) {}
    ~PdfUser() override { SetUser(previous_); }
    PdfUser(const PdfUser&) = delete;
    PdfUser& operator=(const PdfUser&) = delete;

    QString Output() const { return folder_.filePath("printout.pdf"); }
    int Messages() const { return messages_; }

    Answer Show(const Message&) override {
        ++messages_;
        return Answer::Ok;
    }
    void ShowHelp(HelpTopic) override {}
    std::optional<QString> ChooseFileToOpen(const FileChoice&) override { return std::nullopt; }
    std::optional<QString> ChooseFileToSave(const FileChoice&) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter& printer, const QString&) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Output());
        QTimer::singleShot(0, [] {
            if (QWidget* chooser = QApplication::activeModalWidget()) {
                chooser->findChild<QPushButton*>("Command3")->click();
            }
        });
        return true;
    }

private:
    User* previous_;
    QTemporaryDir folder_;
    int messages_ = 0;
};

void Printout(benchmark::State& state, void (*print)()) {
    TestClock clock;
    PdfUser user;
    GenerateProgram(11, 250);
    for (auto _ : state) print();
    const QFileInfo file(user.Output());
    state.counters["MB"] = file.size() / 1e6;
    if (!file.exists() || user.Messages() != 0) state.SkipWithError("the printout failed");
    ClearLadderData();
}
BENCHMARK_CAPTURE(Printout, Short, PrintProgramShort)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Printout, Detail, PrintProgramDetail)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Printout, Parameters, PrintParameters)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Printout, Comments, PrintAllComments)->Unit(benchmark::kMillisecond);

}  // namespace
