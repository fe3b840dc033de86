/*
 * Answers what the widgets ask of the client: language and texts are looked up, the other answers
 * are fixed.
 */
#include "ui/WidgetState.h"

#include "core/ClientTexts.h"
#include "core/WUtil.h"

namespace pq {

bool guideRunning() {
    return false;
}

bool takeReturnedFromBackground() {
    return false;
}

std::string widgetLanguage() {
    return WUtil::getLanguage();
}

std::string widgetText(const std::string& key) {
    return lookupClientText(key);
}

void openSoftKeyboard() {}

bool fullScreenEditing() {
    return false;
}

} // namespace pq
