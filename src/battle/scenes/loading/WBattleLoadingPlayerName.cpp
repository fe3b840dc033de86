/*
 * Assembles a plate once, in build, from four separate pieces: the badge, the level digits, the
 * name and the bar with its background. A picture that cannot be had leaves out its own piece
 * while the others are still added. After that only the bar changes, through setLoadingPercent,
 * and both bar methods allow for a plate that has none.
 */
#include "battle/scenes/loading/WBattleLoadingPlayerName.h"

#include "base/Format.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "ui/Pictures.h"
#include "ui/WBNum.h"
#include "ui/WuiHelper.h"

namespace {

constexpr const char* kRankBack = "gameResources/ui/Rebirth/reincarnation_rank_back%d.png";
constexpr const char* kRankDigits = "gameResources/ui/Rebirth/reincarnation_rank_num%d.png";
constexpr const char* kBarBack = "gameResources/battle/loading/battle_loading_percentage_bg.png";
constexpr const char* kBar = "gameResources/battle/loading/battle_loading_percentage.png";
constexpr int kDigitCount = 10;
constexpr int kDigitWidth = 23, kDigitHeight = 29;
constexpr eng::Vec2 kBadgeAt{-50, 0};
constexpr eng::Vec2 kLevelAt{-50, 10};
constexpr eng::Vec2 kNameAt{-5, 0};
constexpr eng::Vec2 kBarAt{-5, -23};
constexpr float kNameSize = 26;
constexpr eng::Color3B kNameColour{255, 247, 161};

} // namespace

eng::Ptr<WBattleLoadingPlayerName> WBattleLoadingPlayerName::create(const std::string& name,
                                                                    int level, int rebirthRank) {
    auto plate = eng::Ptr<WBattleLoadingPlayerName>::adopt(new WBattleLoadingPlayerName());
    plate->build(name, level, rebirthRank);
    return plate;
}

void WBattleLoadingPlayerName::build(const std::string& name, int level, int rebirthRank) {
    name_ = name;
    if (eng::Ptr<eng::Node> badge = pq::plistSprite(Format(kRankBack, rebirthRank))) {
        badge->setPosition(kBadgeAt);
        addChild(badge);
    }
    // The sprite made here is dropped at once: it only probes whether the digit picture of this
    // rank exists. Without it the plate shows no level.
    if (eng::Sprite::create(Format(kRankDigits, rebirthRank))) {
        eng::Ptr<WBNum> digits(new WBNum(Format(kRankDigits, rebirthRank), kDigitCount, kDigitWidth,
                                         kDigitHeight, 0, 0));
        digits->setNum(level);
        digits->setPosition(kLevelAt);
        addChild(digits);
    }
    eng::Ptr<eng::Label> label = eng::Label::create(name, WuiHelper::kFont, kNameSize);
    // Anchored at a corner instead of the middle, the name starts at the same x whatever its
    // length.
    label->setAnchorPoint(eng::Vec2(0, 0));
    label->setPosition(kNameAt);
    label->setColor(kNameColour);
    addChild(label);
    if (eng::Ptr<eng::Node> back = pq::plistSprite(kBarBack)) {
        back->setAnchorPoint(eng::Vec2(0, 0));
        back->setPosition(kBarAt);
        addChild(back);
    }
    if (eng::Ptr<eng::Sprite> picture = pq::plistPicture(kBar)) {
        m_loadingBar = eng::ProgressTimer::create(picture.get());
        m_loadingBar->setType(eng::ProgressTimer::Type::Bar);
        m_loadingBar->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        m_loadingBar->setPercentage(0);
        m_loadingBar->setAnchorPoint(eng::Vec2(0, 0));
        // Same anchor and position as the background, and added after it, so the fill covers the
        // empty bar exactly.
        m_loadingBar->setPosition(kBarAt);
        addChild(m_loadingBar);
    }
    // The offsets above are scaled too: the bar's -23 becomes -16.1 in the parent's units.
    setScale(kScale);
}

void WBattleLoadingPlayerName::setLoadingPercent(int percent) {
    if (!m_loadingBar) return;
    // With the bar at 65, a late 40 or a second 65 changes nothing.
    if (float(percent) > m_loadingBar->percentage()) m_loadingBar->setPercentage(float(percent));
}

float WBattleLoadingPlayerName::loadingPercent() const {
    return m_loadingBar ? m_loadingBar->percentage() : 0;
}

std::string WBattleLoadingPlayerName::describe() const {
    return "WBattleLoadingPlayerName " + name_;
}
