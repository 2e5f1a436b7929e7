/*
 * Keeps the progress values within their range and signals each update, but only while shown is
 * set.
 */
#include "comm/comm_events.h"

#include <algorithm>

// Created at first use and not deleted, so it stays usable while static objects are destroyed.
CommEvents& TheCommEvents() {
    static auto* events = new CommEvents;
    return *events;
}

void InitProgress(int minimum, int maximum) {
    if (!gTransferProgress.shown) return;
    gTransferProgress.minimum = minimum;
    // The clamp below needs a minimum no greater than its maximum.
    gTransferProgress.maximum = std::max(minimum, maximum);
    gTransferProgress.value = std::clamp(gTransferProgress.value, minimum, gTransferProgress.maximum);
    emit TheCommEvents().ProgressChanged();
}

void StepProgress(int step) {
    if (!gTransferProgress.shown) return;
    TransferProgress& bar = gTransferProgress;
    bar.value = std::clamp(bar.value, bar.minimum, bar.maximum);
    bar.value = bar.value + step <= bar.maximum ? bar.value + step : bar.maximum;
    emit TheCommEvents().ProgressChanged();
}
