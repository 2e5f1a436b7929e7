// The cell popup menu for each content of the selected cell, and what its items do.
#include "editor/cell_menu.h"

#include <QDirIterator>
#include <QRegularExpression>

#include "editor_fixture.h"
#include "platform/folders.h"
#include "shell/texts.h"

namespace {

// Builds the popup menu for a selected cell and checks captions, enabled and visible flags, then
// performs items and looks at the cells they change. An item is known by its index, and the same
// index means different things for a contact, a coil or an empty cell. The menu is worked out from
// the global cells, selection and simulation flag, so these are set first. Further tests compare
// the help topics with the menu's captions, switch the language of the clipboard captions and
// check the cleaning up of old undo folders.
struct MenuCase {
    const char* name;
    std::string element;  // "" for an empty cell
    CellKind kind;
    int slot;
    bool simulating;
    std::vector<std::pair<int, const char*>> captions;
    std::vector<int> enabled;
    std::vector<int> hidden;
};

class CellMenuFor : public EditorTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(CellMenuFor, ShowsTheItemsOfItsContent) {
    const MenuCase& c = GetParam();
    if (!c.element.empty()) {
        const NamedElement element = ElementNamed(c.element);
        const int index = CellOfSlot({c.kind, c.slot});
        // The cells are written directly, without Place, so no wires, undo steps or scrolling come
        // with the element. For a coil the function sits in the cell just before the element and
        // has to be filled as well.
        gintLadderCells[index] = element.element;
        gintLadderCells[index + 1] = element.operand;
        if (c.kind == CellKind::Coil) gintLadderCells[index - 1] = Code(CoilFunction::Direct);
    }
    Select(c.kind, c.slot);
    gblnSimRunning = c.simulating;
    const CellMenu menu = BuildCellMenu();
    for (const auto& [item, caption] : c.captions) EXPECT_EQ(menu[item].caption, caption) << item;
    // Every item is checked, so an index missing from the enabled list must be disabled, and one
    // missing from the hidden list must be visible.
    for (int item = 0; item < kCellMenuItems; ++item) {
        const bool enabled = std::ranges::find(c.enabled, item) != c.enabled.end();
        const bool hidden = std::ranges::find(c.hidden, item) != c.hidden.end();
        EXPECT_EQ(menu[item].enabled, enabled) << "item " << item;
        EXPECT_EQ(menu[item].visible, !hidden) << "item " << item;
    }
}

// Item 4 makes a joining link of a contact, which is why it is enabled for the empty contact in
// slot 1 but not for I1 in slot 0, where no link is allowed. While simulating, a timer keeps just
// its properties item, and a message coil has nothing enabled.
INSTANTIATE_TEST_SUITE_P(
    Items, CellMenuFor,
    testing::Values(
        MenuCase{"EmptyContact",
                 "",
                 CellKind::Contact,
                 1,
                 false,
                 {{0, "Normall&y Open "}, {3, "De&lete"}},
                 {3, 4, 6, 7},
                 {}},
        MenuCase{"JoiningLink", "-", CellKind::Contact, 1, false, {{3, "De&lete Connection"}}, {3, 6, 7}, {}},
        MenuCase{
            "InputInTheFirstColumn", "I1", CellKind::Contact, 0, false, {{3, "De&lete Contact"}}, {0, 1, 3, 6, 7}, {}},
        MenuCase{"TimerWhileSimulating", "T2", CellKind::Contact, 1, true, {{9, "Pr&operties"}}, {9}, {}},
        MenuCase{"CounterCoil",
                 "C1",
                 CellKind::Coil,
                 0,
                 false,
                 {{0, "Co&unting Input"}, {2, "Di&rection Input"}},
                 {0, 1, 2, 4, 6, 7, 9},
                 {}},
        MenuCase{"OutputCoil",
                 "Q1",
                 CellKind::Coil,
                 0,
                 false,
                 {{3, "Bistable: R&eset"}, {5, "De&lete Coil"}},
                 {0, 1, 2, 3, 5, 7, 8},
                 {9}},
        MenuCase{"MessageCoilWhileSimulating", "X1", CellKind::Coil, 0, true, {{0, "&Trigger Input"}}, {}, {9}},
        MenuCase{"EmptyCoil",
                 "",
                 CellKind::Coil,
                 0,
                 false,
                 {{0, "Line &Delete"}, {1, "Line &Insert"}},
                 {0, 1},
                 {2, 3, 4, 5, 6, 7, 8, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, CoilItemsSetTheFunctionAndDisabledItemsDoNothing) {
    Load({Rung("I1").Coil("T1")});
    Select(CellKind::Coil, 0);
    PerformCellItem(1);  // Reset Input
    EXPECT_EQ(At(0, kCoilFunctionColumn), Code(CoilFunction::Reset));
    Load({Rung("I1").Coil("X1")});
    Select(CellKind::Coil, 0);
    // The item is disabled for a message, so performing it must change nothing even when called
    // without the menu.
    PerformCellItem(1);
    EXPECT_EQ(At(0, kCoilFunctionColumn), Code(CoilFunction::Direct)) << "a message has no reset input";
}

TEST_F(EditorTest, ContactItemsSwitchAndLink) {
    Load({Rung("I1").And("I2")});
    Select(CellKind::Contact, 1);
    PerformCellItem(1);
    // Slot 1 is the second contact, at column 3. Item 4 then replaces the contact itself by a
    // link.
    EXPECT_EQ(At(0, 3), ClosedCode(ElementKind::I));
    PerformCellItem(4);
    EXPECT_EQ(At(0, 3), kJoiningLink);
    EXPECT_TRUE(TheUndoStore().CanUndoMore());
}

// The manual tells the user which item of a contact's menu to choose by the caption that the menu shows.
TEST_F(EditorTest, TheManualNamesTheContactsItemsAsTheMenuShowsThem) {
    const NamedElement input = ElementNamed("I2");
    const int index = CellOfSlot({CellKind::Contact, 1});
    gintLadderCells[index] = input.element;
    gintLadderCells[index + 1] = input.operand;
    Select(CellKind::Contact, 1);
    QStringList shown;
    // Captions carry an & for the shortcut key and sometimes a trailing space: "Normall&y Open "
    // has to become "Normally Open" to match the manual's prose.
    for (const CellMenuItem& item : BuildCellMenu()) shown << QString(item.caption).remove('&').trimmed();

    // The captured caption runs up to the next full stop, semicolon or colon, so the manual's
    // sentence must end or pause right after the caption.
    const QRegularExpression choice(R"(right-click (?:the contact|I\d) and choose ([^.;:]+))");
    int choices = 0;
    for (QDirIterator file(":/help", {"*.md"}, QDir::Files); file.hasNext();) {
        QFile topic(file.next());
        ASSERT_TRUE(topic.open(QIODevice::ReadOnly));
        // simplified() turns line breaks into single spaces, so a phrase wrapped over two lines is
        // still found.
        const QString text = QString::fromUtf8(topic.readAll()).simplified();
        for (const auto& found : choice.globalMatch(text)) {
            ++choices;
            EXPECT_TRUE(shown.contains(found.captured(1)))
                << topic.fileName().toStdString() << ": " << found.captured(1).toStdString();
        }
    }
    // Without a minimum, rewording the manual so that nothing matches would let the test pass
    // unnoticed.
    EXPECT_GE(choices, 2);
}

TEST(ClipboardCaptions, FollowTheLanguage) {
    gintLangOffset = Language::Portuguese;
    EXPECT_EQ(CellClipboardCaptions().cut, "Recor&tar");
    EXPECT_EQ(LineClipboardCaptions().copy, "Copiar Linha");
    gintLangOffset = Language::Polish;
    EXPECT_EQ(CellClipboardCaptions().paste, "Wstaw");
    EXPECT_EQ(LineClipboardCaptions().cut, "Cu&t Line");
    // The language is global and this test has no fixture, so English is put back for the tests
    // that follow.
    gintLangOffset = Language::English;
}

TEST_F(EditorTest, SnapshotsOfCopiesThatNoLongerRunAreRemoved) {
    const QDir store(DataFile("Undo"));
    const QString abandoned = store.filePath("Undo-999999");
    ASSERT_TRUE(QDir().mkpath(abandoned));
    // The temporary QFile creates an empty file and closes it at once. The lock file below is made
    // likewise, so no running program holds it.
    QFile(abandoned + "/_0_.undoredo").open(QIODevice::WriteOnly);
    QFile(store.filePath("999999.lock")).open(QIODevice::WriteOnly);
    // Constructing a store is what triggers the cleaning; the new store must then use a folder of
    // its own.
    UndoStore another;
    EXPECT_FALSE(QDir(abandoned).exists());
    EXPECT_NE(another.UndoFolder(), abandoned);
}

}  // namespace
