// The program in detail on paper: ten ladder lines a page, the pages chosen in the page chooser. The editor scrolls
// to each page as it prints, shows no selection meanwhile, and comes back as it was however the printout ends.
#include <QPointer>
#include <QPrinter>

#include <exception>

#include "core/ladder_program.h"
#include "editor/editor_view.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/ladder_grid.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/user.h"
#include "printing/ui/detail_page.h"
#include "printing/ui/page_chooser.h"
#include "printing/ui/printer_session.h"
#include "printing/ui/printouts.h"
#include "shell/failure_text.h"

namespace {

// The picture of a page stands this far below the top of the printable area.
constexpr double kPageTopOffset = 200;
// Pauses that let the editor show the page being printed.
constexpr Duration kBeforePages = 500ms;
constexpr Duration kBeforePage = 5ms;
constexpr double kDetailMargin = 10;  // millimetres

// Keeps the editor's view and selection while the printout scrolls it, and gives them back. Meanwhile the editor takes
// no input, since the pauses between pages let events through.
class EditorViewKeeper {
public:
    EditorViewKeeper()
        : topLine_(gintTopLine),
          selectedLine_(gintSelectedLine),
          selectionShown_(gblnSelectionShown),
          editor_(TheEditorWindow()),
          editorEnabled_(editor_ && editor_->isEnabled()),
          keys_(editor_ ? editor_->window()->focusWidget() : nullptr) {
        gintSelectedLine = -1;
        gblnSelectionShown = false;
        if (editor_) editor_->setEnabled(false);
        emit TheEditorEvents().SelectionChanged();
    }
    ~EditorViewKeeper() {
        if (editor_) editor_->setEnabled(editorEnabled_);
        // Disabling the editor took the keyboard from it; it comes back to where the user had it.
        if (keys_ && keys_->isEnabled() && keys_->isVisible()) keys_->setFocus(Qt::OtherFocusReason);
        gintTopLine = topLine_;
        emit TheEditorEvents().TopLineChanged(topLine_);
        gintSelectedLine = selectedLine_;
        gblnSelectionShown = selectionShown_;
        RefreshLadderView(Check::No);
        emit TheEditorEvents().SelectionChanged();
    }
    EditorViewKeeper(const EditorViewKeeper&) = delete;
    EditorViewKeeper& operator=(const EditorViewKeeper&) = delete;

    static void ShowPage(int page) {
        gintTopLine = page * kVisibleRows;
        emit TheEditorEvents().TopLineChanged(gintTopLine);
        RefreshLadderView(Check::No);
    }

private:
    int topLine_;
    int selectedLine_;
    bool selectionShown_;
    QPointer<EditorWindow> editor_;
    bool editorEnabled_;
    QPointer<QWidget> keys_;
};

SymbolStyle EditorSymbols() {
    const EditorWindow* editor = TheEditorWindow();
    return editor ? editor->Grid()->Symbols() : SymbolStyle::Letters;
}

// The page's picture, scaled to the printable area below its top offset, keeping its proportions.
void PrintPage(TwipsPainter& out, const LadderGrid& grid, SymbolStyle symbols, const QString& pageText) {
    const QSizeF area = out.PageSize() - QSizeF(0, kPageTopOffset);
    const double scale = std::min(area.width() / kDetailPageSize.width(), area.height() / kDetailPageSize.height());
    QPainter& painter = out.Painter();
    painter.save();
    painter.translate(0, kPageTopOffset);
    painter.scale(scale, scale);
    PaintDetailPage(painter, grid, symbols, pageText);
    painter.restore();
}

}  // namespace

void PrintProgramDetail() {
    const int pageCount = DetailPageCount();
    if (!HasSomethingToPrint()) return;
    QPrinter printer(QPrinter::HighResolution);
    if (!SelectPrinter(printer, PrintoutKind::Detail, QPageLayout::Landscape, kDetailMargin)) return;
    try {
        EditorViewKeeper keeper;
        const auto pages = ChooseDetailPages(pageCount);
        if (!pages || pages->empty()) return;
        Wait(kBeforePages);
        const SymbolStyle symbols = EditorSymbols();
        LadderGrid grid;
        TwipsPainter out(printer);
        for (std::size_t i = 0; i < pages->size(); ++i) {
            const int page = (*pages)[i];
            if (i > 0) out.NewPage();
            EditorViewKeeper::ShowPage(page);
            // The footer keeps the text of the last page printed, as the editor's page box shows it.
            gstrFooter[FooterField::PageNumber] = ToCodePage(DetailPageText(page, pageCount));
            Wait(kBeforePage);
            PrintPage(out, grid, symbols, DetailPageText(page, pageCount));
        }
        out.EndDoc();
    } catch (const std::exception& fault) {
        ShowFailure(fault);
    }
}
