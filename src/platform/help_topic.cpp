/*
 * Stores topics as dynamic properties and looks them up along the parent chain.
 */
#include "platform/help_topic.h"

#include <QObject>
#include <QVariant>

namespace {

constexpr auto kHelpTopic = "helpTopic";

}  // namespace

void SetHelpTopic(QObject* object, HelpTopic topic) {
    object->setProperty(kHelpTopic, static_cast<int>(topic));
}

HelpTopic HelpTopicOf(const QObject* object) {
    for (; object; object = object->parent()) {
        // An unset property reads as 0, like None, so the climb goes on.
        if (const int topic = object->property(kHelpTopic).toInt()) return HelpTopic{topic};
    }
    return HelpTopic::Introduction;
}
