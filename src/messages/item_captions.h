// The short descriptions that the message editor shows over each embedded item: "C  05 :- PV", "T  12 :- SP OFF",
// "V  04", " Date :". A freshly inserted item reads a little differently from one loaded from the program.
#pragma once

#include <QString>

#include "core/message_items.h"

// Of an item loaded from the stored message.
QString LoadedItemCaption(const MessageItem& item);

// Of an item just placed from the token's characters: kind digit, number and field as the cells hold them.
QString InsertedItemCaption(ItemKind kind, int number, Byte field);
