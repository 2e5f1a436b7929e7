// The toolbox's drawings. They are lines in the icons' dark ink; on a dark desktop that ink is drawn light, so that
// the category buttons and module pictures stay readable. Their coloured parts stay as they are.
#pragma once

#include <QIcon>
#include <QPixmap>

// resources/icons/<name>.svg
QIcon ToolboxIcon(const QString& name);

// resources/pictures/<name>.svg at the size given.
QPixmap ToolboxPicture(const QString& name, QSize size);
