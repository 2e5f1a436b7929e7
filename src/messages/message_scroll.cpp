#include "messages/message_scroll.h"

Timer& MessageScrollTimer() {
    // Never destroyed: it lives as long as the program, beyond every window and simulation.
    static Timer* const timer = new Timer([] { gblnMsgScrollTimeout = true; });
    return *timer;
}
