// The program's version as major.minor.revision. It is set in the top CMakeLists.txt.
#pragma once

#include <string_view>

inline constexpr std::string_view gstrAppVersion = ZORSOFT_VERSION;
