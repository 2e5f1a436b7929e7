/*
 * Keeps one process-wide pointer to the current user, through which the message helpers ask their
 * questions.
 */
#include "platform/user.h"

#include <stdexcept>
#include <utility>

namespace {

User* currentUser = nullptr;

}  // namespace

// Neither user is deleted here, so the caller can put the returned one back later.
User* SetUser(User* user) {
    return std::exchange(currentUser, user);
}

User& TheUser() {
    if (!currentUser) throw std::logic_error("SetUser has not been called");
    return *currentUser;
}

Answer ShowMessage(const QString& text, Icon icon, Buttons buttons, HelpTopic help) {
    return TheUser().Show({.text = text, .icon = icon, .buttons = buttons, .help = help});
}

bool AskYesNo(const QString& text, Icon icon) {
    return ShowMessage(text, icon, Buttons::YesNo) == Answer::Yes;
}
