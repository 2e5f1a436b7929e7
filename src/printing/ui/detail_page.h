// One page of the detailed printout: the editor in print arrangement, drawn with the editor's own cell painter. A
// header names the model and the date, the ten lines of the page stand with their numbers, column headers and line
// comments, and the footer panel names the project and the page. Units are the editor's pixels at 96 dots per inch.
#pragma once

#include <QPainter>
#include <QString>

#include "editor/ui/cell_painter.h"

class LadderGrid;

inline constexpr QSize kDetailPageSize{901, 622};

// "Model: 12-24 V DC - ZOR-M12DC          Date: 01-05-2026    "
QString DetailHeaderText();

// "3 of 12"
QString DetailPageText(int page, int pageCount);

// The number of pages of the program: ten lines a page.
int DetailPageCount();

// Paints the visible lines of the editor (gintTopLine on) as a page, through a ladder grid that is never shown. The
// comment labels must have been refreshed for that top line.
void PaintDetailPage(QPainter& painter, const LadderGrid& grid, SymbolStyle symbols, const QString& pageText);
