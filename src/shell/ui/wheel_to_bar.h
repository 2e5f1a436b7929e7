// A view that moves by scroll bars beside it, rather than a scrolled view, hands the wheel on to them, so that the
// wheel moves it as it moves any scrolled view.
#pragma once

class QScrollBar;
class QWheelEvent;

// Gives the bar a turn of its own, as if made over it. True when the bar took it; a turn past its end, or across it,
// is left for the view to pass on.
bool TurnBarByWheel(QScrollBar* bar, const QWheelEvent& event);
