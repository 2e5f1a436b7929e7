#include "shell/ui/program_style.h"

#include "shell/ui/artwork.h"

QIcon ProgramStyle::standardIcon(StandardPixmap picture, const QStyleOption* option, const QWidget* widget) const {
    // The arrows of a toolbar too narrow for its buttons. The style's own are bitmaps, whose reading would load
    // every picture-format reader into the start of the program.
    if (picture == SP_ToolBarHorizontalExtensionButton) return LoadIcon("toolbar-more-right");
    if (picture == SP_ToolBarVerticalExtensionButton) return LoadIcon("toolbar-more-down");
    return QProxyStyle::standardIcon(picture, option, widget);
}
