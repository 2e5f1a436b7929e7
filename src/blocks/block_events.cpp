/*
 * Hands out the one BlockEvents object, which is created on the first call.
 */
#include "blocks/block_events.h"

BlockEvents& TheBlockEvents() {
    static BlockEvents events;
    return events;
}
