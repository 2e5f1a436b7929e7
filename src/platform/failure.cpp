/*
 * Describes an exception by the installed wording first, falling back to its own what() text, read
 * as UTF-8.
 */
#include "platform/failure.h"

namespace {

FailureWording wordingInUse = nullptr;

}  // namespace

QString DescriptionOf(const std::exception& fault) {
    if (wordingInUse) {
        if (QString words = wordingInUse(fault); !words.isNull()) return words;
    }
    return QString::fromUtf8(fault.what());
}

void SetFailureWording(FailureWording wording) {
    wordingInUse = wording;
}
