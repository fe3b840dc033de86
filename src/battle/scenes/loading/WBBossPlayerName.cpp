/*
 * Builds a character's name plate from the shared overlay parts, keeps its name label and health
 * bar, and measures the room it takes. The character is held weakly, so the plate can outlive it.
 */
#include "battle/scenes/loading/WBBossPlayerName.h"

#include "battle/scenes/loading/OverlayFrame.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"

namespace {

constexpr const char* kBloodBlue = "gameResources/battle/hud/battle_hud_battleblood_blue.png";
constexpr const char* kBloodRed = "gameResources/battle/hud/battle_hud_battleblood_red.png";
constexpr int kMixedBattleType = 3;

} // namespace

// Camp 0 is never red; camp 1 is red except in battle type 3.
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
    // Everything the plate draws: the badge about its level, both name labels and the bar.
    eng::Rect box;
    // The first part replaces the empty box instead of joining it, which would pull the plate's
    // origin into the result.
    bool any = false;
    for (const auto& child : children()) {
        const eng::Rect part = child->boundingBox();
        if (part.size.width <= 0 || part.size.height <= 0) continue;
        box = any ? box.unionWith(part) : part;
        any = true;
    }
    if (any) return box;
    // Without its pictures the plate still claims the room of a badge and a bar.
    constexpr float kLeft = -78, kBottom = -30, kRight = 107, kTop = 26;
    // This makes a box 185 wide and 56 high.
    return eng::Rect(kLeft, kBottom, kRight - kLeft, kTop - kBottom);
}

WBBossPlayerName::~WBBossPlayerName() = default;

void WBBossPlayerName::build(int level, int rebirthRank) {
    level_ = level;
    rebirthRank_ = rebirthRank;
    WChara* chara = m_chara.get();
    // Without a character the plate keeps its numbers but gets no parts, so the bar stays null.
    if (!chara) return;
    const eng::Color3B colour =
        redName(chara->camp, WBattleGlobal::shared().battleType) ? kRed : kBlue;
    // The bar's picture goes by camp alone: in battle type 3, camp 1 has a blue name with a red
    // bar.
    overlay::PlateParts parts = overlay::buildPlate(*this, rebirthRank, level, chara->name, colour,
                                                    chara->camp != 0 ? kBloodRed : kBloodBlue);
    name_ = parts.name;
    m_bloodBar = parts.bar;
}

void WBBossPlayerName::setLoadingPercent(float percent) {
    // Takes a percentage, not a fraction: the overlay passes 25 for 150 of 600 health.
    if (m_bloodBar) m_bloodBar->setPercentage(percent);
}
