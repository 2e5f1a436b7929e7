// The device windows that the rules of comm open: installs them once, at start-up.
#pragma once

void InstallCommDialogs();
