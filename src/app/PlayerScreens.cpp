/*
 * Supplies the navigation table with factories for the player's panels, lists and popups. Plain
 * entries just return a node, while the panel, the worn-item tip and the item bag first pass the
 * caller's arguments to the new object. Callers thus work with base node pointers and need no
 * player header. Recovery is the one entry here that yields a scene and takes a tag.
 */
#include "app/PlayerScreens.h"

#include "core/Navigation.h"
#include "engine/Scene.h"
#include "player/DesignationSelectLayer.h"
#include "player/PlayerItemsInfo.h"
#include "player/PlayerItemsScrollMenu.h"
#include "player/RankingsLayer.h"
#include "player/RecoveryLayer.h"
#include "player/SelfInfoLayer.h"
#include "player/SkillPropSetting.h"
#include "social/friends/FriendInfoTip.h"
#include "social/players/OnlinePlayer.h"

namespace pq {

void fillPlayerScreens() {
    Navigation& nav = navigation();
    nav.selfInfoPanel.fill([](int playerId) -> eng::Ptr<eng::Node> {
        eng::Ptr<SelfInfoLayer> panel = SelfInfoLayer::node();
        // A null panel goes back to the caller as null; otherwise it knows its player before it
        // can be shown.
        if (panel) panel->setPlayerId(playerId);
        return panel;
    });
    nav.titles.fill([]() -> eng::Ptr<eng::Node> { return DesignationSelectLayer::node(); });
    nav.rankings.fill([]() -> eng::Ptr<eng::Node> { return RankingsLayer::node(); });
    nav.onlinePlayers.fill([]() -> eng::Ptr<eng::Node> { return OnlinePlayer::node(); });
    nav.selfInfoBag.fill([]() -> eng::Ptr<eng::Node> { return PlayerItemsScrollMenu::node(); });
    // The panel's worn-item rows come in the panel's own order; the tip reads them as such.
    nav.wornItemTip.fill(
        [](const std::vector<std::string>& row, bool weapon) -> eng::Ptr<eng::Node> {
            eng::Ptr<FriendInfoTip> tip = FriendInfoTip::node();
            if (tip) tip->initPanelTip(row, weapon);
            return tip;
        });
    nav.itemBag.fill([](eng::Node* viewPlayer, int entrance) -> eng::Ptr<eng::Node> {
        eng::Ptr<playerItemsInfo> popup = playerItemsInfo::node();
        // Both setters run before the popup is handed out, so the caller receives it already
        // configured.
        popup->setEntrance(entrance);
        popup->setfriendinfoLayerNew(viewPlayer);
        return popup;
    });
    nav.recovery.fill([](int tag) { return RecoveryLayer::scene(tag); });
    nav.skillPropSetting.fill([]() -> eng::Ptr<eng::Node> { return SkillPropSetting::node(); });
}

} // namespace pq
