// How long a message chosen by hand stays on the device screen: 10 s after the last step the screen goes back to the
// message of highest priority. The timer outlives the device screen, so a tick after a simulation only sets the flag.
#pragma once

#include "platform/clock.h"

inline constexpr Duration kMessageScrollTimeout = 10s;

// Set when nobody stepped through the messages for 10 s; the next refresh then shows the first message.
inline bool gblnMsgScrollTimeout = false;

// `TimerSoftTextBox`: started by every change of the message position.
Timer& MessageScrollTimer();
