/*
 * Describes the popup menu in constant tables and uses the same tables both to show the items and
 * to carry them out. The selection and the code in its cell pick a table; the fill functions turn
 * its rows into captions and enabled states, and PerformCellItem looks up the row at the same
 * index and runs its act. An item's position is thus its identity, so a row that moves in a table
 * must move in the fixed indices of the fill functions too.
 */
#include "editor/cell_menu.h"

#include "core/checker.h"
#include "core/element_kinds.h"
#include "core/ladder_program.h"
#include "editor/cell_edits.h"
#include "editor/editor_view.h"
#include "editor/line_edits.h"
#include "editor/undo_store.h"
#include "shell/run_flags.h"
#include "shell/texts.h"

namespace {

// What an item of the menu does.
enum class Act {
    None,
    Open,
    Closed,
    Delete,
    Link,
    DeleteLine,
    InsertLine,
    Properties,
    Count,
    Reset,
    Direction,
    DirectCoil,
    PulseCoil,
    SetCoil,
    ResetCoil,
    Trigger,
};

struct ItemRow {
    const char* english;
    const char* portuguese;
    Act act;
};

// The rows that several tables share are defined first, because the tables copy them while they
// are being initialized and objects of one source file are initialized in order.
const ItemRow kSeparator{"-", "-", Act::None};
const ItemRow kLineDelete{"Line &Delete", "&Excluir Linha", Act::DeleteLine};
const ItemRow kLineInsert{"Line &Insert", "&Inserir Linha", Act::InsertLine};
const ItemRow kProperties{"Pr&operties", "Pr&opriedades", Act::Properties};
const ItemRow kDeleteCoil{"De&lete Coil", "Excluir &Bobina", Act::Delete};
const ItemRow kResetInput{"R&eset Input", "Entrada de Re&set", Act::Reset};

using ItemRows = std::array<std::optional<ItemRow>, kCellMenuItems>;

// Items 0 to 2 choose the input that the coil drives; Properties stands at index 9 here but at
// index 8 in the timer table.
const ItemRows kCounterCoil{ItemRow{"Co&unting Input", "Entrada do Co&ntador", Act::Count},
                            kResetInput,
                            ItemRow{"Di&rection Input", "Entrada da D&ireção", Act::Direction},
                            kSeparator,
                            kDeleteCoil,
                            kSeparator,
                            kLineDelete,
                            kLineInsert,
                            kSeparator,
                            kProperties};
const ItemRows kOutputCoil{ItemRow{"State C&hange: Contactor", "Est&ado de Troca: Contator", Act::DirectCoil},
                           ItemRow{"Le&vel Change: Remote Control", "&Nível de Troca: Controle Remoto", Act::PulseCoil},
                           ItemRow{"Bistable: &Set", "Bistável: C&onfigurar", Act::SetCoil},
                           ItemRow{"Bistable: R&eset", "Bistável: Re&set", Act::ResetCoil},
                           kSeparator,
                           kDeleteCoil,
                           kSeparator,
                           kLineDelete,
                           kLineInsert,
                           std::nullopt};
// Also serves message coils. FillCoilMenu addresses items 0, 1 and 8 of this table by number.
const ItemRows kTimerCoil{ItemRow{"Tri&gger Input", "Entrada de C&haveamento", Act::Trigger},
                          kResetInput,
                          kSeparator,
                          kDeleteCoil,
                          kSeparator,
                          kLineDelete,
                          kLineInsert,
                          kSeparator,
                          kProperties,
                          std::nullopt};
// The eight positions not named hold no row, so their menu items keep the defaults of CellMenuItem
// and stay invisible.
const ItemRows kEmptyCoil{kLineDelete, kLineInsert};

// All ten positions are filled, which lets FillContactMenu dereference each row without a test.
// That function also adjusts items 0, 1, 3, 4 and 9 by number.
const ItemRows kContact{ItemRow{"Normall&y Open ", "Normalmente &Aberto ", Act::Open},
                        ItemRow{"Normally Clo&se", "Normalmente &Fechado", Act::Closed},
                        kSeparator,
                        ItemRow{"De&lete Contact", "E&xcluir", Act::Delete},
                        ItemRow{"&Joining Link", "&Unir Link", Act::Link},
                        kSeparator,
                        kLineDelete,
                        kLineInsert,
                        kSeparator,
                        kProperties};

Cell SelectedCode() {
    const int index = gintEditorCursor[0];
    // A cursor outside the program reads as an empty cell, so the menu can be built without a
    // valid selection.
    return index >= 0 && index < kCellCount ? gintLadderCells[index] : kEmptyCell;
}

const ItemRows& RowsOfCoil(Cell code) {
    if (code == OpenCode(ElementKind::C)) return kCounterCoil;
    if (code == OpenCode(ElementKind::T) || code == OpenCode(ElementKind::X)) return kTimerCoil;
    if (code == kEmptyCell) return kEmptyCoil;
    // Whatever is neither a counter, a timer, a message nor empty gets the output menu.
    return kOutputCoil;
}

const ItemRows& RowsOfSelection() {
    return gblnCoilSelected ? RowsOfCoil(SelectedCode()) : kContact;
}

CellMenuItem ItemOf(const ItemRow& row) {
    // Gives the starting state: visible, and enabled if the row has an act. The fill functions
    // then narrow it down by the cell's content.
    return {InLanguage(row.english, row.portuguese), row.act != Act::None, true};
}

void FillContactMenu(CellMenu& menu) {
    const Cell code = SelectedCode();
    const bool isElement = code != kEmptyCell && code != kJoiningLink;
    for (int i = 0; i < kCellMenuItems; ++i) menu[i] = ItemOf(*kContact[i]);
    // Item 3 stays enabled on an empty cell and on a link; only its caption follows the content.
    if (code == kEmptyCell) menu[3].caption = InLanguage("De&lete", "E&xcluir");
    if (code == kJoiningLink) menu[3].caption = InLanguage("De&lete Connection", "E&xcluir");
    // Open and closed make sense only for a real element, as a link or an empty cell has no such
    // pair of codes.
    menu[0].enabled = menu[1].enabled = isElement;
    // A cell that is already a link needs no second one, and column 0 is excluded because a link
    // carries current on from something to its left.
    menu[4].enabled = code != kJoiningLink && gintEditorCursor[0] % kCellsPerLine != 0;
    menu[9].enabled = HasBlockDialog(code);
    if (gblnSimRunning) {
        // Stops before item 9, so the properties of a block can still be opened while the
        // simulation runs.
        for (int i = 0; i < 9; ++i) menu[i].enabled = false;
    }
}

void FillCoilMenu(CellMenu& menu) {
    const Cell code = SelectedCode();
    const ItemRows& rows = RowsOfCoil(code);
    const bool message = code == OpenCode(ElementKind::X);
    for (int i = 0; i < kCellMenuItems; ++i) {
        // A missing row leaves the item at its defaults, invisible and disabled.
        if (!rows[i]) continue;
        menu[i] = ItemOf(*rows[i]);
        // Properties keeps the enabled state from ItemOf, so a running simulation blocks the edits
        // but not the dialog.
        if (rows[i]->act != Act::Properties) menu[i].enabled = rows[i]->act != Act::None && !gblnSimRunning;
    }
    if (code == OpenCode(ElementKind::T) || message) {
        // The message coil has no inputs of its own; Polish names the timer's trigger like the message's.
        if (message || gintLangOffset == Language::Polish)
            menu[0].caption = InLanguage("&Trigger Input", "Entrada de C&haveamento");
        if (message) menu[0].enabled = menu[1].enabled = false;
        // Index 8 is Properties in the timer table. During simulation it stays available for a
        // timer and is switched off for a message.
        menu[8].enabled = !(message && gblnSimRunning);
    }
}

}  // namespace

CellMenu BuildCellMenu() {
    CellMenu menu;
    if (gblnCoilSelected) {
        FillCoilMenu(menu);
    } else {
        FillContactMenu(menu);
    }
    return menu;
}

ClipboardCaptions CellClipboardCaptions() {
    if (gintLangOffset == Language::Polish) return {"Wytnij", "Kopiuj", "Wstaw"};
    return {InLanguage("Cu&t", "Recor&tar"), InLanguage("&Copy", "&Copiar"), InLanguage("&Paste", "Co&lar")};
}

ClipboardCaptions LineClipboardCaptions() {
    return {InLanguage("Cu&t Line", "Recortar Linha"), InLanguage("&Copy Line", "Copiar Linha"),
            InLanguage("&Paste Line", "Colar Linha")};
}

std::array<QString, 2> LineItemCaptions() {
    return {InLanguage("Line &Delete", "Excluir Linha"), InLanguage("Line &Insert", "Inserir Linha")};
}

void PerformCellItem(int index) {
    if (index < 0 || index >= kCellMenuItems) return;
    // The row is fetched before any edit. It refers to a constant table, so it stays valid even
    // when the act changes the cell that selected the table.
    const auto& row = RowsOfSelection()[index];
    // The menu is built afresh to test the item against the present cell and simulation state, so
    // a call for a disabled item does nothing.
    if (!row || !BuildCellMenu()[index].enabled) return;
    // Line edits and the view refresh may disturb the highlight; the slot saved here is selected
    // again after the switch.
    SaveCellSelection();
    switch (row->act) {
        case Act::None: break;
        case Act::Open:
            // SetNormallyOpen, SetNormallyClosed and SetJoiningLink record no undo step, so it is
            // taken here, before the cell changes. Deleting and setting a coil function take their
            // own, and a call here as well would record two steps for one command.
            RecordUndo();
            SetNormallyOpen();
            break;
        case Act::Closed:
            RecordUndo();
            SetNormallyClosed();
            break;
        case Act::Delete: DeleteSelectedElement(); break;
        case Act::Link:
            RecordUndo();
            SetJoiningLink();
            break;
        case Act::DeleteLine:
            DeleteLadderLine();
            // Drops the highlight of a whole line, leaving the selection of a single cell to be
            // restored below.
            SelectRung(-1);
            break;
        case Act::InsertLine:
            InsertLadderLine();
            SelectRung(-1);
            break;
        case Act::Properties: ShowBlockProperties(); break;
        case Act::Count: SetCoilFunction(CoilFunction::Count); break;
        case Act::Reset:
        // Both reset items write the same function code; they differ only in the caption that
        // suits a block input or a bistable output.
        case Act::ResetCoil: SetCoilFunction(CoilFunction::Reset); break;
        case Act::Direction: SetCoilFunction(CoilFunction::Direction); break;
        case Act::DirectCoil: SetCoilFunction(CoilFunction::Direct); break;
        case Act::PulseCoil: SetCoilFunction(CoilFunction::Pulse); break;
        case Act::SetCoil: SetCoilFunction(CoilFunction::Set); break;
        case Act::Trigger: SetCoilFunction(CoilFunction::Trigger); break;
    }
    RestoreCellSelection();
    UpdateBlockUsage();
}
