#include "ui/WidgetState.h"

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

} // namespace pq
