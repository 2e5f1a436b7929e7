// The token through which the embedded-data dialog hands its choice to the message editor: the backquote, a kind
// digit and the item's number and field as characters, such as "`2 31" for counter C3's present value. The editor
// turns it into item cells; it is never stored as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/message_items.h"

using EmbeddedDataToken = std::string;  // empty: nothing chosen

EmbeddedDataToken CounterToken(int number, Byte field);
EmbeddedDataToken TimerToken(int number, Byte field);
EmbeddedDataToken AnalogToken(int channel);
EmbeddedDataToken DateToken();
EmbeddedDataToken TimeToken();

// The item that a kind digit and, for the date and the time, a field digit name, as tokens and the editor's cells
// spell them; nothing for a kind the editor does not write. Its width is the cells it claims.
std::optional<MessageItem> SpelledItem(char kindDigit, char dateTimeField);

// The cells that inserting the token claims: counter 6, timer 5, analog 5, date 8, time 5; 0 for a token that names
// no kind.
int TokenWidth(std::string_view token);
