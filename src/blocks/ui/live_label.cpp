/*
 * Builds a centred, boxed label whose minimum width is measured from a sample text, so shorter
 * values do not shrink it.
 */
#include "blocks/ui/live_label.h"

#include "shell/ui/controls.h"

QLabel* LiveValueBox(const QString& name, const QString& widest) {
    auto* label = Named<QLabel>(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setStyleSheet("QLabel { background: white; color: #1565C0; }");
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 16);
    return label;
}
