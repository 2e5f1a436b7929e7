#include "support/temp_home.h"

TempHome::TempHome() : previous_(qgetenv("ZORSOFT_HOME")) {
    qputenv("ZORSOFT_HOME", folder_.path().toLocal8Bit());
}

TempHome::~TempHome() {
    if (previous_.isEmpty()) {
        qunsetenv("ZORSOFT_HOME");
    } else {
        qputenv("ZORSOFT_HOME", previous_);
    }
}
