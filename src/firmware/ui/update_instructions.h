// The instructions that the firmware update window shows below its controls when Help is pressed.
#pragma once

#include <QString>

// Rich text, in the current language.
QString UpdateInstructions();
