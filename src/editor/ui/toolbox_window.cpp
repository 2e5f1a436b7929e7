/*
 * Builds the tool selector and keeps it in step with the editor: a bar of categories beside a
 * panel with modules, a list of elements and their comments. The choice itself is kept outside the
 * window; clicks change it through calls such as SelectIOCategory, SelectIOModule and
 * ChooseToolRow, and Refresh then redraws the rows from it. Signals from the editor and the
 * program lead to Refresh too, directly or by way of ShowModelInfo and OpenToolBar. While Refresh
 * fills the comment boxes, filling_ keeps their change signals from being taken for typing.
 */
#include "editor/ui/toolbox_window.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/ladder_program.h"
#include "core/program_events.h"
#include "editor/cell_edits.h"
#include "editor/editor_view.h"
#include "editor/ui/cell_painter.h"
#include "editor/ui/toolbox_artwork.h"
#include "shell/ui/artwork.h"
#include "shell/ui/controls.h"
#include "shell/ui/text_filters.h"
#include "shell/ui/wheel_to_bar.h"
#include "shell/ui/windows.h"

namespace {

// Null until a ToolboxWindow has been constructed, so TheToolboxWindow() can return null before
// that.
ToolboxWindow* gToolbox = nullptr;

constexpr int kRowHeight = 18;

// The two names tested are already in lower case with hyphens: "Vodiz Outputs" becomes
// "vodiz-outputs" and gives "toolbox-outputs", while a key such as "Two Words" would give
// "toolbox-two-words".
QString IconOf(const char* key) {
    QString name = QString(key).toLower().replace(' ', '-');
    if (name == "vodiz-outputs") return "toolbox-outputs";
    if (name == "auxilury-vodiz") return "toolbox-relays";
    return "toolbox-" + name;
}

const std::array<const char*, 4> kModuleCaptions{"Base", "Ext. Mod.A", "Ext. Mod.B", "Ext. Mod.C"};

}  // namespace

ToolboxWindow* TheToolboxWindow() {
    return gToolbox;
}

ToolboxWindow::ToolboxWindow(QWidget* parent) : QWidget(parent) {
    gToolbox = this;
    setObjectName("Form2");
    setWindowTitle("I/O Function Selector");
    SetHelpTopic(this, HelpTopic::Toolbox);

    bar_ = Named<QToolBar>("toolBarIOFunction");
    bar_->setOrientation(Qt::Vertical);
    bar_->setIconSize(QSize(28, 28));
    auto* group = new QActionGroup(this);
    for (const ToolCategoryInfo& info : ToolCategories()) {
        QAction* action = bar_->addAction(ToolboxIcon(IconOf(info.key)), QString());
        // CategoryAction finds the action again by this name, so the keys must differ from each
        // other and from "Show" and "Hide", which the details action on the same bar uses.
        action->setObjectName(info.key);
        SetToolTip(action, info.toolTip);
        action->setCheckable(true);
        group->addAction(action);
        const ToolCategory category = info.category;
        // triggered comes from a click but not from setChecked, so ShowCategory can set the mark
        // without calling itself again.
        connect(action, &QAction::triggered, this, [this, category] {
            ShowCategory(category);
            if (!DetailsShown()) ShowDetails(true);
        });
    }
    bar_->addSeparator();
    details_ = bar_->addAction(ToolboxIcon("toolbox-show"), QString());
    details_->setObjectName("Show");
    connect(details_, &QAction::triggered, this, [this] { ShowDetails(!DetailsShown()); });

    panel_ = new QWidget;
    auto* panel = new QVBoxLayout(panel_);
    panel->setContentsMargins(4, 4, 4, 4);
    model_ = Named<QLabel>("Label7");
    model_->hide();
    panel->addWidget(model_);
    BuildModules(panel);
    BuildList(panel);
    auto* cancel = Captioned<QToolButton>(Text::CancelSelection, "Command1");
    cancel->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cancel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(cancel, &QToolButton::clicked, this, [this] {
        CancelToolSelection();
        Refresh();
    });
    panel->addWidget(cancel);
    auto* noteRow = new QHBoxLayout;
    noteIcon_ = Named<QLabel>("picNote");
    noteIcon_->setPixmap(LoadPicture("note", QSize(24, 24)));
    noteIcon_->setAlignment(Qt::AlignTop);
    note_ = Named<QLabel>("lblNote");
    note_->setWordWrap(true);
    noteRow->addWidget(noteIcon_);
    noteRow->addWidget(note_, 1);
    panel->addLayout(noteRow);
    panel->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(panel_);

    connect(&TheEditorEvents(), &EditorEvents::ViewChanged, this, &ToolboxWindow::Refresh);
    connect(&TheProgramEvents(), &ProgramEvents::ProgramChecked, this, &ToolboxWindow::Refresh);
    connect(&TheProgramEvents(), &ProgramEvents::ProgramCleared, this, &ToolboxWindow::Refresh);
    connect(&TheProgramEvents(), &ProgramEvents::ModelShown, this, &ToolboxWindow::ShowModelInfo);
    connect(&TheProgramEvents(), &ProgramEvents::ModelChosen, this, &ToolboxWindow::OpenToolBar);
    // These calls reach into the bar, the modules, the rows and the page bar, so they must follow
    // the building of all of them. ShowModelInfo may open the details again if the chosen page is
    // not offered.
    ShowDetails(false);
    ShowCategory(ToolCategory::Inputs);
    ShowModelInfo();
}

void ToolboxWindow::BuildModules(QVBoxLayout* panel) {
    modulePanel_ = Named<QWidget>("Picture6");
    auto* grid = new QGridLayout(modulePanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int module = 0; module < 4; ++module) {
        auto* button = Named<QToolButton>(Indexed("Picture5", module));
        button->setIcon(QIcon(ToolboxPicture(module == 0 ? "module-base" : "module-extension", QSize(33, 33))));
        button->setIconSize(QSize(33, 33));
        button->setText(kModuleCaptions[module]);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        // Exclusive among the buttons of the same parent, which is why all four go into
        // modulePanel_.
        button->setAutoExclusive(true);
        SetToolTip(button, module == 0 ? Text::MainUnit : Text::ExtensionModules);
        // clicked does not come from setChecked. Code that marks a button must therefore call
        // SelectIOModule itself, as OpenToolBar does.
        connect(button, &QToolButton::clicked, this, [this, module] {
            SelectIOModule(module);
            Refresh();
        });
        // Two buttons to a row: module 3 lands in row 3 / 2 = 1, column 3 % 2 = 1.
        grid->addWidget(button, module / 2, module % 2);
        modules_[module] = button;
    }
    modules_[0]->setChecked(true);
    panel->addWidget(modulePanel_);
}

// The heading fills grid row 0, so tool row n lies in grid row n + 1. The columns are the used
// mark, the element, its comment and the page bar.
void ToolboxWindow::BuildList(QVBoxLayout* panel) {
    list_ = Named<QWidget>("Picture8");
    auto* grid = new QGridLayout(list_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    auto* heading = Captioned<QLabel>(Text::Comments);
    heading->setAlignment(Qt::AlignCenter);
    QPalette headingColours = heading->palette();
    headingColours.setColor(QPalette::Window, QColor(0x80, 0x00, 0x00));
    headingColours.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(headingColours);
    heading->setAutoFillBackground(true);
    grid->addWidget(heading, 0, 0, 1, 4);
    QFont font("Times New Roman");
    font.setPointSize(8);
    font.setBold(true);
    // Palettes rather than style sheets, which would give every row's label a style of its own.
    QPalette labelColours = palette();
    labelColours.setColor(QPalette::WindowText, QColor(0xC0, 0x40, 0x00));
    const QCursor properties(LoadPicture("pointer-properties", QSize(24, 24)), 2, 2);
    for (int row = 0; row < kToolRows; ++row) {
        marks_[row] = Named<QLabel>(Indexed("CheckMark", row));
        marks_[row]->setFixedSize(25, kRowHeight);
        rows_[row] = Named<QWidget>(Indexed("Picture2", row));
        rows_[row]->setAutoFillBackground(true);
        rows_[row]->setFixedHeight(kRowHeight);
        rows_[row]->installEventFilter(this);
        labels_[row] = Named<QLabel>(Indexed("lblElement", row), rows_[row]);
        labels_[row]->setFont(font);
        labels_[row]->setPalette(labelColours);
        labels_[row]->setGeometry(2, 0, 44, kRowHeight);
        // The label covers most of its row and gets the mouse press first, so it needs the filter
        // as well as the row.
        labels_[row]->installEventFilter(this);
        labels_[row]->setCursor(properties);
        comments_[row] = Named<QLineEdit>(Indexed("Text1", row));
        comments_[row]->setFixedHeight(kRowHeight);
        // Wide enough for the comment of a typical element; longer ones scroll inside the box.
        comments_[row]->setMinimumWidth(comments_[row]->fontMetrics().averageCharWidth() * 24);
        comments_[row]->setContextMenuPolicy(Qt::NoContextMenu);
        FilterComment(comments_[row]);
        // textChanged comes for setText as well as for typing; only typing may write a comment to
        // the program.
        connect(comments_[row], &QLineEdit::textChanged, this, [this, row](const QString& text) {
            if (!filling_) SetToolComment(row, text);
        });
        grid->addWidget(marks_[row], row + 1, 0);
        grid->addWidget(rows_[row], row + 1, 1);
        grid->addWidget(comments_[row], row + 1, 2);
    }
    // A grid column is as wide as its widest cell, so one row sets the width for all. The labels
    // end at 2 + 44 = 46, within these 50.
    rows_[0]->setMinimumWidth(50);
    grid->setColumnStretch(2, 1);
    pages_ = Named<QScrollBar>("VScroll1", Qt::Vertical);
    pages_->setRange(0, kRelayPages - 1);
    pages_->setPageStep(1);
    // The page bar keeps its room while hidden, so the toolbox keeps its width from one category to the next.
    QSizePolicy keepRoom = pages_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    pages_->setSizePolicy(keepRoom);
    // Also runs when code moves the bar, as ShowCategory does with setValue(0), but not when the
    // value stays the same.
    connect(pages_, &QScrollBar::valueChanged, this, [this](int page) {
        SelectRelayPage(page);
        Refresh();
    });
    grid->addWidget(pages_, 1, 3, kToolRows, 1);
    // The wheel over the rows, their labels and comment boxes turns the pages, as the list's own scroll bar would.
    list_->installEventFilter(this);
    panel->addWidget(list_);
}

// Null if no action bears the category's key; the callers use the result without a test, so each
// category they pass needs its entry in ToolCategories().
QAction* ToolboxWindow::CategoryAction(ToolCategory category) const {
    return bar_->findChild<QAction*>(InfoOf(category).key);
}

// The category is selected first, because the page reset and Refresh below work on the selected
// one. A null note hides both the text and its icon.
void ToolboxWindow::ShowCategory(ToolCategory category) {
    SelectIOCategory(category);
    const ToolCategoryInfo& info = InfoOf(category);
    CategoryAction(category)->setChecked(true);
    SetHelpTopic(this, info.help);
    note_->setText(info.note ? info.note : "");
    note_->setVisible(info.note != nullptr);
    noteIcon_->setVisible(info.note != nullptr);
    modulePanel_->setVisible(info.byModule);
    if (!info.byModule) modules_[0]->setChecked(true);
    // If another page was showing, this already selects relay page 0 and refreshes through the
    // bar's signal.
    if (category != ToolCategory::AuxiliaryRelays) pages_->setValue(0);
    Refresh();
}

void ToolboxWindow::Refresh() {
    // Button 0 is the base unit and is left visible. The extensions count from 0 in
    // IsModuleFitted, so button 1 asks for module 0.
    for (int module = 1; module < 4; ++module) modules_[module]->setVisible(IsModuleFitted(module - 1));
    pages_->setVisible(gintIOCategory == ToolCategory::AuxiliaryRelays);
    // Loaded on the first call and then shared by all later ones.
    static const QPixmap check = LoadPicture("check", QSize(16, 16));
    filling_ = true;
    const int count = ToolRowCount();
    // Rows past the count stay in place but lose label, mark and highlight, and their boxes are
    // disabled. The hidden label is also how eventFilter knows that a row is not in use.
    for (int row = 0; row < kToolRows; ++row) {
        const bool shown = row < count;
        const bool chosen = shown && gintSelTool == row;
        rows_[row]->setPalette(QPalette(chosen ? FromColorRef(kSelectionBack) : QColor(Qt::white)));
        labels_[row]->setVisible(shown);
        labels_[row]->setText(shown ? ToolRowLabel(row) : QString());
        const QString comment = ToolComment(row);
        // The text is set only if it differs. Otherwise a refresh during typing would send the
        // cursor to the start after each character.
        if (comments_[row]->text() != comment) {
            comments_[row]->setText(comment);
            // A long comment shows its beginning, not its end; the tip shows it whole.
            comments_[row]->setCursorPosition(0);
            comments_[row]->setToolTip(comment);
        }
        comments_[row]->setEnabled(shown);
        marks_[row]->setPixmap(shown && IsToolRowUsed(row) ? check : QPixmap());
    }
    filling_ = false;
}

void ToolboxWindow::ShowModelInfo() {
    model_->setText(ModelInfoText());
    CategoryAction(ToolCategory::AnalogFunctions)->setEnabled(HasAnalogFunctions());
    // A program from the device or the device simulator may lack the analog functions or the module shown.
    if (!ToolPageOffered()) OpenToolBar();
    Refresh();
}

// ShowCategory refreshes before the module is changed, so the last Refresh is needed to list the
// rows of module 0.
void ToolboxWindow::OpenToolBar() {
    ShowCategory(ToolCategory::Inputs);
    SelectIOModule(0);
    modules_[0]->setChecked(true);
    ShowDetails(true);
    Refresh();
}

void ToolboxWindow::ShowDetails(bool show) {
    panel_->setVisible(show);
    // The name and the icon tell what the next click will do, not the present state.
    details_->setObjectName(show ? "Hide" : "Show");
    details_->setIcon(ToolboxIcon(show ? "toolbox-hide" : "toolbox-show"));
    // Without this the window would keep its old width after the panel is hidden.
    adjustSize();
    emit DetailsToggled(show);
}

// isVisibleTo ignores whether the toolbox itself is on screen. With isVisible the details would
// count as closed whenever the toolbox is hidden, and the toggle would go wrong.
bool ToolboxWindow::DetailsShown() const {
    return panel_->isVisibleTo(this);
}

bool ToolboxWindow::eventFilter(QObject* watched, QEvent* event) {
    // A wheel turn that a row, label or box does not accept travels up to list_, so one filter
    // there is enough. Returning false lets the turn go on.
    if (event->type() == QEvent::Wheel && watched == list_) return TurnPagesByWheel(*static_cast<QWheelEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress) {
        for (int row = 0; row < kToolRows; ++row) {
            // Any mouse button chooses the row. The press ends here, while one on an unused row
            // goes on as usual.
            if ((watched == rows_[row] || watched == labels_[row]) && labels_[row]->isVisible()) {
                ChooseToolRow(row);
                Refresh();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The page bar moves a page a notch and stops at the first and the last page. A turn it leaves, past its end or
// sideways, goes on up from the list as any other turn does.
bool ToolboxWindow::TurnPagesByWheel(const QWheelEvent& event) {
    // The bar is visible only for the auxiliary relays; in other categories the wheel must not
    // move the hidden bar, which would select a relay page.
    return pages_->isVisibleTo(this) && TurnBarByWheel(pages_, event);
}

// Changes that sent none of the signals connected in the constructor show here at the latest.
void ToolboxWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}
