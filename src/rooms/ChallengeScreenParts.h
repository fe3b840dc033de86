#pragma once
/// What the challenge screen's files share: its pictures, sounds and the small calls every part
/// of it makes. Only the screen's own sources include it.
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "protocol/account/AccountMessages.h"

#include <string>
#include <string_view>

namespace pq::challenge {

constexpr int kButtonSound = 3;
constexpr const char* kChallengeUi = "gameResources/ui/challenge/";
/// Where the pages' own coordinates start on the screen: the pages are laid out on a canvas
/// larger than the window, whose middle part the screen shows.
constexpr float kPageOriginX = -450, kPageOriginY = -230;

inline std::string ui(std::string_view name) {
    return kChallengeUi + std::string(name);
}

inline void click() {
    WMusic::shareMusic().PlaySound(kButtonSound);
}

inline void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

inline void fade(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

inline int32_t ownId() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->playerId : 0;
}

} // namespace pq::challenge
