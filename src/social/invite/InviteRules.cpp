#include "social/invite/InviteRules.h"

#include "ui/TipsGrid.h"

#include <algorithm>

namespace pq::invite {

namespace {
constexpr size_t kScreenPlaces = 4;
constexpr float kScreenRowY = -110;
} // namespace

std::vector<eng::Vec2> screenRewardPlaces(size_t count) {
    // One row of the reward grid's spacing, lower on the screen.
    std::vector<eng::Vec2> places;
    const size_t shown = std::min(count, kScreenPlaces);
    for (size_t i = 0; i < shown; ++i)
        places.emplace_back(pq::tipsGridOffset(i, shown).x, kScreenRowY);
    return places;
}

std::vector<eng::Vec2> popupRewardPlaces(size_t count) {
    // The pop-up is a reward grid like the reward lists'.
    std::vector<eng::Vec2> places;
    const size_t shown = std::min(count, pq::kTipsGridSlots);
    for (size_t i = 0; i < shown; ++i)
        places.push_back(pq::tipsGridOffset(i, shown));
    return places;
}

float ownCodeX(const std::string& language) {
    if (language == "ja") return 160;
    if (language == "pt") return 200;
    if (language == "en") return 180;
    return 130;
}

bool isOwnCode(const std::string& typed, const std::string& ownCode) {
    std::string upper = typed;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper == ownCode;
}

} // namespace pq::invite
