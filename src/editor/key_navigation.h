// The editor's keys that move the view and the selection: the arrows walk the cells of the kind selected and scroll
// at the edges, the page keys move the view alone.
#pragma once

enum class NavigationKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };

// Home and End act only with Ctrl. Nothing happens while a line comment is typed or the footer is shown; the caller
// checks that.
void NavigateByKey(NavigationKey key, bool control);
