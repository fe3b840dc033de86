#include "protocol/community/CommunityMessages.h"

#include "base/Log.h"
#include "protocol/Columns.h"

#include <limits>

namespace {
/// The ending that the grey picture replaces, and what replaces it.
constexpr size_t kIconEndingLength = 5;
constexpr std::string_view kGreyEnding = "2.png";
} // namespace

std::string pq::greyCommunitySkillIcon(std::string_view icon) {
    if (icon.size() < kIconEndingLength) {
        pq::logWarn("protocol", "community skill icon \"", icon, "\" is too short for a grey form");
        return std::string(icon);
    }
    std::string grey(icon.substr(0, icon.size() - kIconEndingLength));
    grey += kGreyEnding;
    return grey;
}

std::string CommunityGetSkillOk::skillIcon(size_t row, int32_t communityLevel) const {
    if (row >= icons.size()) return {};
    // A skill without a required level is never grey.
    const int32_t required =
        pq::columnAt(requiredLevels, int64_t(row), std::numeric_limits<int32_t>::min());
    const bool locked = communityLevel < required;
    return locked ? pq::greyCommunitySkillIcon(icons[row]) : icons[row];
}
