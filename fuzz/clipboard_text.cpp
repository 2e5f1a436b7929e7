// Clipboard text of any content, read as both forms, then pasted as a ladder line and as an element at places chosen by
// the first bytes.
#include "editor/clipboard_text.h"

#include "core/checker.h"
#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzing();
    if (size < 2) return 0;
    ResetLadderProgram();
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    ParseClipText(text, ClipForm::Line);
    ParseClipText(text, ClipForm::Element);
    // The first byte chooses the top line, the second the kind and place of the selected cell.
    ScrollTo(data[0] % (kLastTopLine + 1));
    constexpr std::array kKinds{CellKind::Contact, CellKind::Connection, CellKind::Coil};
    const CellKind kind = kKinds[data[1] % kKinds.size()];
    const int places = kind == CellKind::Coil ? kVisibleRows : kContactSlots;
    SelectCell({.kind = kind, .slot = (data[1] / 3) % places});
    if (PasteFromText(text, ClipForm::Line) || PasteFromText(text, ClipForm::Element)) CheckProgram();
    return 0;
}
