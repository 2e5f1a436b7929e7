/*
 * Hands the toolbox's drawing names on to the shell's artwork loaders.
 */
#include "editor/ui/toolbox_artwork.h"

#include "shell/ui/artwork.h"

QIcon ToolboxIcon(const QString& name) {
    return LoadIcon(name);
}

QPixmap ToolboxPicture(const QString& name, QSize size) {
    return LoadPictureForDesktop(name, size);
}
