#include "battle/scenes/loading/WBBossPlayerName.h"

#include "base/Format.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "ui/WBNum.h"
#include "ui/WuiHelper.h"

#include <algorithm>

namespace {

// Boss-map plates load their pictures as image files, not as sprite frames.
constexpr const char* kRankBack = "gameResources/ui/Rebirth/reincarnation_rank_back%d.png";
constexpr const char* kRankDigits = "gameResources/ui/Rebirth/reincarnation_rank_num%d.png";
constexpr const char* kBloodBack = "gameResources/battle/hud/battle_hud_battleblood_back.png";
constexpr const char* kBloodBlue = "gameResources/battle/hud/battle_hud_battleblood_blue.png";
constexpr const char* kBloodRed = "gameResources/battle/hud/battle_hud_battleblood_red.png";
constexpr int kMixedBattleType = 3;

eng::Ptr<eng::Label> plateLabel(const std::string& text, eng::Color3B colour, eng::Vec2 at) {
    const float size = eng::Director::instance().contentScaleFactor() == 2 ? 13 : 26;
    eng::Ptr<eng::Label> label = eng::Label::create(text, WuiHelper::kFont, size);
    label->setColor(colour);
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setPosition(at);
    return label;
}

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
    if (eng::Ptr<eng::Sprite> badge = eng::Sprite::create(Format(kRankBack, rebirthRank))) {
        badge->setPosition(eng::Vec2(-50, -2));
        addChild(badge, 0, 0);
    }
    if (eng::Sprite::create(Format(kRankDigits, rebirthRank))) {
        auto* digits = new WBNum(Format(kRankDigits, rebirthRank), 10, 23, 29, 0, 0);
        digits->setNum(level);
        digits->setPosition(eng::Vec2(-50, 8));
        addChild(digits, 0, 0);
    }
    const eng::Color3B colour =
        redName(chara->camp, WBattleGlobal::shared().battleType) ? kRed : kBlue;
    addChild(plateLabel(chara->name, colour, eng::Vec2(-4, -1)), 0, 0);
    name_ = plateLabel(chara->name, colour, eng::Vec2(-5, 0));
    addChild(name_, 0, 0);
    if (eng::Ptr<eng::Sprite> back = eng::Sprite::create(kBloodBack)) {
        back->setAnchorPoint(eng::Vec2(0, 0));
        back->setPosition(eng::Vec2(-5, -18));
        addChild(back, 0, 0);
    }
    m_bloodBar = eng::ProgressTimer::create(chara->camp != 0 ? kBloodRed : kBloodBlue);
    if (m_bloodBar) {
        m_bloodBar->setType(eng::ProgressTimer::Type::Bar);
        m_bloodBar->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        m_bloodBar->setPercentage(100);
        m_bloodBar->setAnchorPoint(eng::Vec2(0, 0));
        m_bloodBar->setPosition(eng::Vec2(-5, -18));
        addChild(m_bloodBar, 0, 0);
    }
}

void WBBossPlayerName::setLoadingPercent(float percent) {
    if (m_bloodBar) m_bloodBar->setPercentage(percent);
}
