#include "battle/scenes/loading/WBBossPlayerName.h"

#include "battle/scenes/loading/OverlayFrame.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"

#include <algorithm>

namespace {

constexpr const char* kBloodBlue = "gameResources/battle/hud/battle_hud_battleblood_blue.png";
constexpr const char* kBloodRed = "gameResources/battle/hud/battle_hud_battleblood_red.png";
constexpr int kMixedBattleType = 3;

} // namespace

bool WBBossPlayerName::redName(int camp, int battleType) {
    return camp != 0 && battleType != kMixedBattleType;
}

eng::Ptr<WBBossPlayerName> WBBossPlayerName::create(WChara* chara, int level, int rebirthRank) {
    auto plate = eng::Ptr<WBBossPlayerName>::adopt(new WBBossPlayerName(chara));
    plate->build(level, rebirthRank);
    return plate;
}

WBBossPlayerName::WBBossPlayerName(WChara* chara) : m_chara(chara) {}

eng::Rect WBBossPlayerName::extent() const {
    // The badge is centred 50 left of the origin, the name and the bar start 5 left of it.
    constexpr float kLeft = -74, kBottom = -20, kTop = 22;
    const float nameWidth = name_ ? name_->contentSize().width : 0;
    return eng::Rect(kLeft, kBottom, std::max(nameWidth, 100.0f) - 5 - kLeft, kTop - kBottom);
}

WBBossPlayerName::~WBBossPlayerName() = default;

void WBBossPlayerName::build(int level, int rebirthRank) {
    level_ = level;
    rebirthRank_ = rebirthRank;
    WChara* chara = m_chara.get();
    if (!chara) return;
    const eng::Color3B colour =
        redName(chara->camp, WBattleGlobal::shared().battleType) ? kRed : kBlue;
    overlay::PlateParts parts = overlay::buildPlate(*this, rebirthRank, level, chara->name, colour,
                                                    chara->camp != 0 ? kBloodRed : kBloodBlue);
    name_ = parts.name;
    m_bloodBar = parts.bar;
}

void WBBossPlayerName::setLoadingPercent(float percent) {
    if (m_bloodBar) m_bloodBar->setPercentage(percent);
}
