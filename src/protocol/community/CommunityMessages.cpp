#include "protocol/community/CommunityMessages.h"

#include "base/Log.h"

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
    const bool locked = row < requiredLevels.size() && communityLevel < requiredLevels[row];
    return locked ? pq::greyCommunitySkillIcon(icons[row]) : icons[row];
}
