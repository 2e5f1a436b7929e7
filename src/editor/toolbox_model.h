// The function toolbox's rules: the element categories with their modules, rows and notes, the row chosen for the
// next placement, the used marks and the comments that the rows edit.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>

#include "core/element_kinds.h"
#include "platform/help_topic.h"
#include "shell/text_id.h"

// The values are those of the toolbox's category number; 6 is never shown.
enum class ToolCategory {
    Inputs = 0,
    Timers = 1,
    Counters = 2,
    Outputs = 3,
    AnalogFunctions = 4,
    TimeSwitches = 5,
    AuxiliaryRelays = 7,
    ZKeys = 8,
    Messages = 9,
    CompareCounters = 10,
};

inline constexpr int kToolRows = 16;
inline constexpr int kRelayPages = 4;

struct ToolCategoryInfo {
    ToolCategory category;
    const char* key;  // the toolbar button's key, and the name of its icon
    Text toolTip;
    ElementKind kinds[4];  // by module: base unit, extension A, B, C; the same four where modules do not matter
    bool byModule;
    HelpTopic help;
    const char* note;  // shown under the list, in every language; null for none
};

// In the order of the toolbar, top to bottom.
std::span<const ToolCategoryInfo> ToolCategories();
const ToolCategoryInfo& InfoOf(ToolCategory category);

inline ToolCategory gintIOCategory = ToolCategory::Inputs;
inline int gintIOModule = 0;   // 0 the base unit, 1-3 extension A-C
inline int gintRelayPage = 0;  // the page of the auxiliary relays, 0-3

// The kind of element that the toolbox lists now.
ElementKind ToolKind();
int ToolRowCount();
// "I-1", "M-51", or the time switch's sign, "-" and its number.
QString ToolRowLabel(int row);
// The 0-based element number of a row.
int ToolElementIndex(int row);
// Whether the program names the row's element in a contact, or in a coil of its normally-open code.
bool IsToolRowUsed(int row);

void SelectIOCategory(ToolCategory category);
void SelectIOModule(int module);
void SelectRelayPage(int page);

// Chooses the row's element for the next click on a contact or coil; the editor's cell is released.
void ChooseToolRow(int row);
// The "Cancel Selection" button.
void CancelToolSelection();

// The row's comment, filtered to the comment rule; true when it changed, which marks the program modified.
bool SetToolComment(int row, const QString& text);
QString ToolComment(int row);

// The base model as the status bar shows it, and whether analog functions exist on it.
QString ModelInfoText();
bool HasAnalogFunctions();
// Whether the base model and the fitted modules have the elements of the page that the toolbox shows.
bool ToolPageOffered();
