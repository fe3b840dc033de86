#include "social/invite/InviteRules.h"

#include <algorithm>

namespace pq::invite {

namespace {
constexpr float kStep = 150;

/// `count` places in a row centred on x = 0, `kStep` apart.
void row(std::vector<eng::Vec2>& places, size_t count, float y) {
    const float first = -(static_cast<float>(count) - 1) * kStep / 2;
    for (size_t i = 0; i < count; ++i)
        places.emplace_back(first + static_cast<float>(i) * kStep, y);
}
} // namespace

std::vector<eng::Vec2> screenRewardPlaces(size_t count) {
    std::vector<eng::Vec2> places;
    row(places, std::min<size_t>(count, 4), -110);
    return places;
}

std::vector<eng::Vec2> popupRewardPlaces(size_t count) {
    std::vector<eng::Vec2> places;
    const size_t shown = std::min<size_t>(count, 10);
    if (shown <= 5) {
        row(places, shown, -20);
        return places;
    }
    const size_t upper = shown <= 7 ? 3 : shown <= 9 ? 4 : 5;
    row(places, upper, 60);
    row(places, shown - upper, -90);
    return places;
}

bool isOwnCode(const std::string& typed, const std::string& ownCode) {
    std::string upper = typed;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper == ownCode;
}

} // namespace pq::invite
