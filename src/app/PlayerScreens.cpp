#include "app/PlayerScreens.h"

#include "player/DesignationSelectLayer.h"
#include "player/RankingsLayer.h"
#include "player/SelfInfoLayer.h"
#include "player/SkillPropSetting.h"
#include "social/players/OnlinePlayer.h"
#include "ui/Navigation.h"

namespace pq {

void fillPlayerScreens() {
    Navigation& nav = navigation();
    nav.selfInfoPanel.fill([](int playerId) -> eng::Ptr<eng::Node> {
        eng::Ptr<SelfInfoLayer> panel = SelfInfoLayer::node();
        if (panel) panel->setPlayerId(playerId);
        return panel;
    });
    nav.titles.fill([]() -> eng::Ptr<eng::Node> { return DesignationSelectLayer::node(); });
    nav.rankings.fill([]() -> eng::Ptr<eng::Node> { return RankingsLayer::node(); });
    nav.onlinePlayers.fill([]() -> eng::Ptr<eng::Node> { return OnlinePlayer::node(); });
    nav.skillPropSetting.fill([]() -> eng::Ptr<eng::Node> { return SkillPropSetting::node(); });
}

} // namespace pq
