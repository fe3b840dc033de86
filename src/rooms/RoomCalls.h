#pragma once
/// The small calls every room screen makes: the click sound, the fading notice, the end of the
/// loading notice, the player's own id and VIP level, the running scene, and opening the
/// view-player popup over it. Only the rooms' own sources include it, and take them in with
/// `using namespace pq::rooms::calls`.
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"

#include <cstdint>
#include <string>

namespace pq::rooms::calls {

/// Every button of the rooms plays this before it acts.
constexpr int kButtonSound = 3;
/// The view-player popup opened over a screen, and where it stands.
constexpr int kViewPopupEntrance = 10001;
constexpr int kViewPopupZ = 30;

inline void click() {
    WMusic::shareMusic().PlaySound(kButtonSound);
}

inline void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

inline void fade(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kFadingText);
}

/// The player's role id, 0 before the role record arrives.
inline int32_t ownId() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->playerId : 0;
}

inline int ownVip() {
    const auto& info = WKVT_GLOBAL.account.actorInfo;
    return info ? info->vipLevel : 0;
}

inline eng::Scene* running() {
    return eng::Director::instance().runningScene();
}

/// The view-player popup for a player over the running scene. From inside a room its social
/// shortcuts stay hidden: they would lead out of the room.
inline void viewPlayer(int32_t id, bool shortcutsAllowed) {
    pq::ViewPlayerRequest request;
    request.playerId = id;
    request.entrance = kViewPopupEntrance;
    request.shortcutsAllowed = shortcutsAllowed;
    if (auto view = pq::navigation().viewPlayerPopup(request))
        if (eng::Scene* scene = running()) scene->addChild(view, kViewPopupZ);
}

} // namespace pq::rooms::calls
