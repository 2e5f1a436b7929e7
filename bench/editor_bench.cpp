// The editor on a full 250-line program: one edit with its undo snapshot, check and repaint, and one scroll step.
#include <benchmark/benchmark.h>

#include <QImage>

#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/editor_view.h"
#include "editor/line_edits.h"
#include "editor/ui/editor_window.h"
#include "editor/undo_store.h"
#include "editor/wire_edits.h"
#include "shell/ui/commands.h"
#include "support/ladder_builder.h"
#include "support/program_generator.h"
#include "support/recording_user.h"
#include "support/temp_home.h"

namespace {

struct FullEditor {
    FullEditor() {
        const GeneratedProgram program = GenerateProgram(2026, 250);
        if (program.lines < 240) throw std::logic_error("the generated program is not full");
        TheUndoStore();
        editor.show();
        ScrollTo(120);
    }

    // Paints the whole ladder area, as the screen does after a change.
    void Repaint() { editor.Grid()->render(&image); }

    TempHome home;
    RecordingUser user;
    Commands commands;
    EditorWindow editor;
    QImage image{editor.Grid()->size(), QImage::Format_RGB32};
};

// Places I1 and I2 by turns in a contact of the middle of the program, as a click with a toolbox row does.
void EditUndoCheckRepaint(benchmark::State& state) {
    FullEditor full;
    const std::array<NamedElement, 2> elements{ElementNamed("I1"), ElementNamed("I2")};
    int turn = 0;
    for (auto _ : state) {
        const NamedElement& element = elements[turn++ % 2];
        gintToolElement = {element.element, element.operand};
        gintSelTool = 0;
        SelectCell({CellKind::Contact, 13});
        PlaceChosenElement();
        full.Repaint();
    }
}
BENCHMARK(EditUndoCheckRepaint)->Unit(benchmark::kMillisecond);

void ScrollStep(benchmark::State& state) {
    FullEditor full;
    SelectCell({CellKind::Contact, 13});
    int step = 0;
    for (auto _ : state) {
        ScrollTo(100 + step++ % 40);
        full.Repaint();
    }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace
