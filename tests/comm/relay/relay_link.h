// Points the program's device link at a stand-in relay on COM1, with the link's settings and flags as after a first
// start, and lets it go again. Every test that talks to a stand-in relay begins and ends this way.
#pragma once

#include "relay/stand_in_relay.h"

void ConnectLinkToRelay(const StandInRelay& relay);
// Closes the port while the relay is still there, and forgets its name.
void ReleaseLinkFromRelay();
