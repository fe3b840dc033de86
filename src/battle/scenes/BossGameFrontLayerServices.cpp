// What the boss-map layer does for its monsters and bosses: the story bubbles and the bosses'
// set lines, the aim under the layer's gravity and wind, the drop points, and the twin bosses'
// power-up, shield and swap, which the layer stages.
#include "base/Log.h"
#include "base/Random.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/BossBattleScene.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/sim/BallisticAim.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMover.h"
#include "battle/sim/fighters/WBossHero.h"
#include "core/ClientTexts.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"

#include <algorithm>

#include <cmath>

namespace {

// Gives the bosses their speech, aim, landing points and the twins' staged skills. The bubbles go
// through talk, which keeps one bubble in each of two slots. The power-up is a chain:
// castBoss3Skill notes when a roll is due, a won roll reaches Boss3GettingAnim, its camera event
// leads to castBoss31Skill_PowerUp(true), the beams fly to the twins, and the second
// Boss3GetPowerEnd brings the boss camera back. Rolls and landing points come from the turn's
// numbers in the shared record, while bubble sides and shot angles are drawn locally.
constexpr float kProbeRadius = 50;
/// Columns tried on each side of the drawn one before a drop point falls back to the middle.
constexpr int kDropColumns = 40;
// In pixels; 40 steps of 25 let the search reach 1000 to either side of the drawn column.
constexpr int kDropColumnStep = 25;
constexpr const char* kEffectSet = "monsterEfficient";
constexpr float kEffectDelay = 0.1f;
// Flight time of the beams; getPowerAnimCallBack runs when it is over.
constexpr float kBeamSeconds = 3.0f;
/// The twins' shield: a monster set of its own, built on first use.
constexpr const char* kShieldSet = "boss3shield";
constexpr int kShieldBossKind = 6;
constexpr const char* kShieldName = "护盾";

WBattleGlobal& record() {
    return WBattleGlobal::shared();
}

// Character positions here are in pixels and node positions in points; dividing by this factor
// turns the first into the second. Pixel 600 at factor 2 is point 300.
float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

/// The truncating remainder, 0 for a zero divisor.
int rem(int a, int b) {
    // The result takes the sign of a, so callers that add it to a centre get points on both sides:
    // rem(-700, 500) is -200. The zero case arises when a halved map size truncates to nothing.
    return b == 0 ? 0 : a % b;
}

/// A boss's set line, when the turn's character is that boss and its flag is still up.
struct OpeningLine {
    int bossKind;
    // Selects which pending flag guards the line, m_firstTalkPending2 instead of
    // m_firstTalkPending. It does not select the bubble: the opening lines use the first one.
    bool second;
    const char* key;
    // Map pixels; talk adds 250 to a y other than 0.
    float x, y;
    bool layoutA;
};
constexpr OpeningLine kOpeningLines[] = {
    {4, false, "E_STORYTALK_3_2", 293, 580, true},
    {5, true, "E_STORYTALK_3_1", 1223, 580, false},
    {1, false, "E_STORYTALK_1_1", 950, 344, true},
    {2, false, "E_STORYTALK_2_1", 1220, 864, false},
    {7, false, "E_STORYTALK_4_1", 1109, 540, false},
    {8, false, "E_STORYTALK_5_1", 788, 345, false},
    {9, false, "E_STORYTALK_6_1", 1050, 600, false},
};

/// A boss's closing line when the players lose, by boss kind.
struct ClosingLine {
    int bossKind;
    // Here the flag does select the bubble, so a line of each sort can be on screen together.
    bool second;
    const char* key;
    // airborneY replaces y for a boss in the air; for kind 8 that means 655 instead of 345.
    float x, y, airborneY;
};
constexpr ClosingLine kClosingLines[] = {
    {1, false, "E_STORYTALK_1_6", 500, 344, 344},  {2, true, "E_STORYTALK_2_7", 1220, 864, 864},
    {3, true, "E_STORYTALK_2_7", 1220, 864, 864},  {4, false, "E_STORYTALK_3_13", 1223, 580, 580},
    {7, false, "E_STORYTALK_4_7", 1109, 540, 540}, {8, false, "E_STORYTALK_5_10", 788, 345, 655},
    {9, false, "E_STORYTALK_6_9", 1050, 600, 600},
};

} // namespace

// Story bubbles --------------------------------------------------------------------------------

void BossGameFrontLayer::talk(bool second, const std::string& text, float x, float y, bool layoutA,
                              bool layoutB, bool fixed) {
    // The slot is emptied and its time restarted before the checks below, so a call that ends up
    // saying nothing still removes the old bubble.
    second ? storyTalkDisappear2() : storyTalkDisappear();
    (second ? m_bubbleTime2 : m_bubbleTime) = kBubbleTime;
    WChara* current = GetCurrentChara();
    // A bubble that is not fixed is placed beside the speaker and cannot do without one.
    if (!fixed && !current) return;
    std::string shown = text;
    // A waiting line replaces the text passed in and is used up by it; this applies to the first
    // bubble only.
    if (!second && !m_pendingTalk.empty()) {
        shown = m_pendingTalk;
        m_pendingTalk.clear();
    }
    // A bubble event with no line waiting says nothing.
    if (shown.empty()) return;

    eng::Ptr<WDialog> bubble = WDialog::node();
    const std::string& language = pq::ui::language();
    if (language == "en") bubble->setStoryMode(true);
    bubble->setFontSize(language == "pt" ? 13 : 16);
    bubble->pushString(shown);

    const b2Vec2 at = current ? current->pos : b2Vec2(0, 0);
    // A y of 0 means "above the speaker", 300 over its position; any other y is raised by 250, so
    // 344 becomes 594.
    const float bubbleY = y != 0 ? y + 250 : at.y + 300;
    float bubbleX = x;
    if (fixed) {
        if (x == 0) bubbleX = at.x + 50;
    } else {
        const bool roomRight = at.x <= m_map.pixelSize.x - 300;
        // A coin toss picks the side, but the map's edges overrule it. On a map 1600 wide, a
        // speaker at 1400 has no room on the right and the bubble goes to x 1000; one at 200 gets
        // the right side in any case, at 250.
        const bool right = ((pq::random().lrand48() & 1) == 0 && roomRight) || at.x <= 300;
        if (x == 0) bubbleX = right ? at.x + 50 : at.x - 400;
        // Without a fixed place the caller's layout arguments are replaced, since the layout has
        // to match the side just chosen.
        layoutA = right;
        layoutB = true;
    }
    const float csf = contentScale();
    bubble->setDialogPosition(eng::Vec2(bubbleX / csf, bubbleY / csf));
    bubble->autoAdaptDialog(layoutA, layoutB);
    bubble->setBgScaleX(1.2f);
    // A long line in a large font needs more than the picture's own height.
    bubble->holdTextInBody(kBubbleMargin);
    // Over the name plates: the overlay follows this layer, so the place is the same there.
    eng::Node* parent = overlay();
    (parent ? parent : this)->addChild(bubble.get(), kBubbleZOrder);
    (second ? m_storyBubble2 : m_storyBubble) = bubble;
}

// Measures the bubble's picture in window space, works out the shift that brings it into the free
// band and applies it to the bubble. A bubble already inside is left alone.
void BossGameFrontLayer::keepBubbleInSight(eng::Node* node) {
    auto* bubble = dynamic_cast<WDialog*>(node);
    eng::Node* parent = bubble ? bubble->parent() : nullptr;
    const eng::Sprite* picture = bubble ? bubble->picture() : nullptr;
    if (!parent || !picture || !bubble->isVisible()) return;
    // The band of the window that the HUD leaves free, in design points.
    constexpr float kSide = 8, kBottom = 100, kTop = 548;
    // Two opposite corners are converted and sorted again by min and max, which holds even if a
    // parent mirrors the picture.
    const eng::Rect box = picture->boundingBox();
    const eng::Vec2 a = picture->parent()->convertToWorldSpace(eng::Vec2(box.minX(), box.minY()));
    const eng::Vec2 b = picture->parent()->convertToWorldSpace(eng::Vec2(box.maxX(), box.maxY()));
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    const float width = eng::Director::instance().winSize().width;
    eng::Vec2 shift(0, 0);
    // The left edge is tested first, so a bubble too wide for the band keeps its left side in
    // sight; a left edge at 3 gives a shift of 5.
    if (left < kSide)
        shift.x = kSide - left;
    else if (right > width - kSide)
        shift.x = width - kSide - right;
    // Likewise the top wins when a bubble is too tall: a top at 560 moves it down by 12.
    if (top > kTop)
        shift.y = kTop - top;
    else if (bottom < kBottom)
        shift.y = kBottom - bottom;
    if (shift.x == 0 && shift.y == 0) return;
    // The same move in the parent's space, which the camera scales.
    const eng::Vec2 from = parent->convertToNodeSpace(eng::Vec2(0, 0));
    // Converting both the origin and the shift and subtracting cancels the parent's position and
    // leaves its scale. Under a parent scaled to 0.5, a shift of 5 in the window becomes 10 here.
    const eng::Vec2 to = parent->convertToNodeSpace(shift);
    bubble->setPosition(bubble->position() + (to - from));
}

void BossGameFrontLayer::storyTalk(const std::string& text, float x, float y, bool layoutA,
                                   bool layoutB, bool fixed) {
    talk(false, text, x, y, layoutA, layoutB, fixed);
}

void BossGameFrontLayer::storyTalk2(const std::string& text, float x, float y, bool layoutA,
                                    bool layoutB, bool fixed) {
    talk(true, text, x, y, layoutA, layoutB, fixed);
}

void BossGameFrontLayer::speakOpeningLines() {
    // Lines are spoken only while the camera is on its way to the boss.
    if (m_screenState != ScreenBossCamera) return;
    WChara* current = GetCurrentChara();
    auto* boss = dynamic_cast<WBossGuai*>(current);
    if (!boss) return;
    // Set whether or not a line is left to say.
    boss->storyLayer = this;
    for (const OpeningLine& line : kOpeningLines) {
        // A table row counts when the boss found for its kind is the very character whose turn it
        // is.
        if (getBossOfKind(line.bossKind) != current) continue;
        bool& pending = line.second ? m_firstTalkPending2 : m_firstTalkPending;
        if (!pending) continue;
        // Lowered before speaking, so repeated calls during the same camera move say the line
        // once.
        pending = false;
        storyTalk(lookupClientText(line.key), line.x, line.y, line.layoutA, true, true);
        break;
    }
    // Boss 5 says one more line when it is nearly beaten.
    if (current == getBoss5() && m_firstTalkPending2 && boss->hp <= boss->maxHp * 0.1) {
        // This flag also guards the kind 5 line in the table, so whichever of the two is spoken
        // first uses it up. With maxHp 1000 this line comes at 100 hit points or fewer.
        m_firstTalkPending2 = false;
        storyTalk(lookupClientText("E_STORYTALK_5_6"), 788, boss->isAirborne() ? 655 : 345, false,
                  true, true);
    }
}

// Goes through the monsters present and speaks at most one line for each. Two lines for the same
// slot do not add up: talk removes the earlier bubble.
void BossGameFrontLayer::speakClosingLines() {
    for (const eng::Ptr<WChara>& monster : record().guais) {
        if (!monster || monster->battleId == -1) continue;
        for (const ClosingLine& line : kClosingLines) {
            if (line.bossKind != monster->bossKind) continue;
            const auto* boss = dynamic_cast<const WBossGuai*>(monster.get());
            const float y = boss && boss->isAirborne() ? line.airborneY : line.y;
            // The place is passed as fixed, so the line can appear even when there is no current
            // character.
            talk(line.second, lookupClientText(line.key), line.x, y, false, true, true);
            break;
        }
    }
}

// Aiming ------------------------------------------------------------------------------------------

bool BossGameFrontLayer::getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start,
                                                           b2Vec2 target, float& power) const {
    // Gravity and wind act as one constant acceleration; the direction has to be worked out with
    // the same sum, or the power found would not fit the arc.
    return ballistic::solvePower(direction, start, target, m_shellGravity + m_wind, power);
}

bool BossGameFrontLayer::getStartSpeedNormal(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const {
    // Either 2 or 3, from a local draw, so two calls with the same points can aim differently.
    const int divisor = static_cast<int>(pq::random().lrand48() % 2) + 2;
    direction = ballistic::aimDirection(start, target, m_shellGravity + m_wind, divisor);
    return true;
}

bool BossGameFrontLayer::getStartSpeedNormal2(b2Vec2 start, b2Vec2 target,
                                              b2Vec2& direction) const {
    const int divisor = static_cast<int>(pq::random().lrand48() % 2) + 2;
    const b2Vec2 accel = m_shellGravity + m_wind;
    const b2Vec2 d = ballistic::unit(target - start);
    const b2Vec2 u = ballistic::unit(b2Vec2(-accel.x, -accel.y));
    const float k = static_cast<float>(divisor);
    // Blends the direction against the acceleration, u, with the direction to the target, d. For a
    // target straight to the right and gravity straight down, divisor 2 gives about (0.71, 0.71)
    // and divisor 3 the steeper (0.45, 0.89).
    direction = ballistic::unit(b2Vec2(u.x + (d.x - u.x) / k, u.y + (d.y - u.y) / k));
    return true;
}

// Drop points ---------------------------------------------------------------------------------

b2Vec2 BossGameFrontLayer::getRandPosition(int seed) const {
    const int width = static_cast<int>(contentSize().width);
    const int height = static_cast<int>(contentSize().height);
    const int half = width / 2;
    const int top = height - 200;
    // Keeps the column within the middle half of the map. At width 2000 the centre is 1000 and the
    // divisor 500: seed 1730 gives 1000 + 230 = 1230, and seed 300 gives 1000 - 200 = 800.
    const int x0 = half + rem(seed - half, half / 2);
    // The probe falls from above the map in the drawn column; a column whose top is buried or
    // that has no ground gives way to its neighbours, alternately right and left, and with none
    // left the middle of the map is the point (every client scans the same columns).
    WMover probe;
    probe.shape = WMover::Circle;
    probe.radius = kProbeRadius;
    const auto collides = [&](int x, int y) {
        // The previous position is set equal to the new one, so the check sees a probe at rest and
        // not one that swept across the map.
        probe.prevPos = probe.pos = b2Vec2(static_cast<float>(x), static_cast<float>(y));
        // Without a byte map nothing collides, and the search ends at the middle of the map.
        return m_byteMap && m_byteMap->CheckCollision(probe, nullptr, nullptr, nullptr, false);
    };
    for (int k = 0; k <= 2 * kDropColumns; ++k) {
        // For k = 0, 1, 2, 3, 4 the offsets are 0, 25, -25, 50 and -50, so the nearest column with
        // ground wins.
        const int offset = (k + 1) / 2 * kDropColumnStep * (k % 2 == 1 ? 1 : -1);
        const int x = x0 + offset;
        if (x < 0 || x > width || collides(x, top)) continue;
        // Steps down one pixel at a time. The point returned is the probe's centre at its first
        // touch, so it lies above the ground by up to the probe's radius.
        for (int y = top; y > 0; --y)
            if (collides(x, y)) return b2Vec2(static_cast<float>(x), static_cast<float>(y));
    }
    return b2Vec2(static_cast<float>(half), static_cast<float>(height / 2));
}

// The twin bosses ----------------------------------------------------------------------------

bool BossGameFrontLayer::powerUpRolls() const {
    // Applies on the first twin's turn only, and needs the turn's numbers: without them there is
    // no power-up.
    const WBattleGlobal& rec = record();
    if (rec.numberList2.empty()) return false;
    const WChara* current = GetCurrentChara();
    if (!current || current != getBoss31()) return false;
    const int roll = rec.lastNumber2(0) % 100;
    // The accepted values are 1 to 51 inclusive, 51 chances in 100; 0 and 52 to 99 fail. A running
    // power-up blocks a new one.
    return roll >= 1 && roll <= 51 && !m_powerUpActive;
}

void BossGameFrontLayer::castBoss3Skill() {
    // Notes after how many server arrivals the roll is due, all those queued so far if
    // m_factArrivals is negative. The roll then reads the actor and numbers as they stand once
    // those messages have been taken.
    m_powerChecksDue.push_back(m_factArrivals >= 0 ? m_factArrivals : m_queuedArrivals);
    runPowerUpChecks();
}

void BossGameFrontLayer::Boss3GettingAnim() {
    EndCurrentMsg();
    // The power-up takes the place of the twin's camera after its shot, running or still
    // queued: that camera would end the turn before the power-up plays. The end of the
    // gathering brings the camera back, and it ends the turn then, on every client alike.
    if (m_screenState == ScreenBossCamera) m_screenState = ScreenIdle;
    std::erase_if(m_eventQueue, [](const std::unique_ptr<WBEvent>& event) {
        return event && event->type == EvBossCamera;
    });
    SendEventToQueue(std::make_unique<WBEvent>(EvPowerUpCamera, WBEvent::Main));
    // Stays up for the whole power-up; advancePowerCycle hides it when the power goes down.
    if (BossBattleScene* scene = battleScene(); scene && scene->m_dimLayer2)
        scene->m_dimLayer2->setVisible(true);
}

void BossGameFrontLayer::castBoss31Skill_PowerUp(bool on) {
    // Built on the first call and reused later. Entry 0 is the source over the map; entries 1 and
    // 2 are the beams for the two twins.
    if (!m_powerEffects[0]) {
        const char* looks[3] = {"boss3Efficient2", "boss3Efficient6", "boss3Efficient6"};
        for (size_t i = 0; i < m_powerEffects.size(); ++i) {
            m_powerEffects[i] = zrQoxSprite::node();
            WAnimationManagerQox::addAnimationToCharater(
                kEffectSet, looks[i], m_powerEffects[i].get(), 0, zrQoxEquipMap{}, kEffectDelay);
            m_powerEffects[i]->setVisible(false);
            addChild(m_powerEffects[i].get());
        }
        const eng::Vec2 anchor = anchorPoint();
        m_powerEffects[0]->setPosition(
            eng::Vec2(anchor.x * contentSize().width, anchor.y * contentSize().height * 1.5f));
    }
    // Sent when switching off as well as on; the matching true comes from getPowerAnimCallBack
    // when the beams have landed.
    for (WChara* twin : {getBoss31(), getBoss32()})
        if (auto* boss = dynamic_cast<WBossGuai*>(twin)) boss->SendMsgGettingPower(false);

    zrQoxSprite& source = *m_powerEffects[0];
    source.setVisible(on);
    if (on) {
        // advancePowerCycle counts from this round to decide when the power ends.
        m_powerUpRound = m_roundNumber;
        m_powerUpActive = true;
        source.setAnimation(0);
        source.playRepeat();
    } else {
        m_powerUpActive = false;
        source.stopPlay();
    }
    if (on) storyTalk(lookupClientText("E_STORYTALK_3_5"), 0, 0, true, true, false);
    const float csf = contentScale();
    for (size_t i = 1; i < m_powerEffects.size(); ++i) {
        zrQoxSprite& beam = *m_powerEffects[i];
        // A move left over from an earlier cast would otherwise keep pulling the beam along and
        // could still fire its callback.
        beam.stopAllActions();
        beam.setVisible(on);
        if (!on) {
            beam.stopPlay();
            continue;
        }
        beam.setAnimation(0);
        beam.playRepeat();
        beam.setPosition(source.position());
        WChara* twin = i == 1 ? getBoss31() : getBoss32();
        if (!twin) continue;
        // Aims at 80 percent of the twin's height; the height is in pixels and is divided to match
        // the position in points.
        const eng::Vec2 to(twin->position().x,
                           twin->position().y + twin->contentSize().height * 0.8f / csf);
        eng::Ptr<eng::MoveTo> move = eng::MoveTo::create(kBeamSeconds, to);
        // Both beams fly for the same time, so one callback is enough to clear them both. With one
        // on each beam the twins would be told twice.
        if (i == 1) {
            eng::Ptr<BossGameFrontLayer> self(this);
            beam.runAction(eng::Sequence::create({move, eng::CallFunc::create([self] {
                                                      self->getPowerAnimCallBack();
                                                  })})
                               .get());
        } else {
            beam.runAction(move.get());
        }
    }
}

void BossGameFrontLayer::getPowerAnimCallBack() {
    for (size_t i = 1; i < m_powerEffects.size(); ++i)
        if (m_powerEffects[i]) {
            m_powerEffects[i]->stopPlay();
            m_powerEffects[i]->setVisible(false);
        }
    for (WChara* twin : {getBoss31(), getBoss32()})
        if (auto* boss = dynamic_cast<WBossGuai*>(twin)) boss->SendMsgGettingPower(true);
}

// Does nothing but count on the first call; the second resets the counter for the next power-up
// and lets the turn go on. Ending the message on the first call would cut off the twin still
// gathering.
void BossGameFrontLayer::Boss3GetPowerEnd() {
    if (++m_powerEndCount < 2) return;
    m_powerEndCount = 0;
    EndCurrentMsg();
    SendEventToQueue(std::make_unique<WBEvent>(EvBossCamera, WBEvent::Main));
}

// Builds the shield as a monster with a single hit point. If the set cannot be made, m_boss3Shield
// stays empty and the next showBoss3Shield tries again.
void BossGameFrontLayer::BuildBoss3Shield() {
    eng::Ptr<WBossGuai> shield = guai::make(kShieldSet, "");
    if (!shield) return;
    shield->charaType = WChara::Monster;
    // Not -1, which the loops over the monsters take as a mark to skip the entry.
    shield->battleId = 0;
    shield->bossKind = kShieldBossKind;
    shield->typeCode = -1;
    shield->name = kShieldName;
    shield->camp = 1;
    shield->hp = shield->maxHp = 1;
    // Keeps the shield out of the melee phase, where it would be asked to act.
    shield->aiMode = WBossGuai::AiNone;
    shield->attack = 0;
    shield->defence = 0;
    shield->energy = 0;
    shield->maxEnergy = 0;
    shield->angryValue = shield->maxAngryValue = 0;
    const eng::Vec2 anchor = anchorPoint();
    const b2Vec2 at(anchor.x * contentSize().width, anchor.y * contentSize().height);
    shield->pos = shield->prevPos = at;
    shield->setPositionInPixels(eng::Vec2(at.x, at.y));
    m_boss3Shield = shield;
}

// The first call builds the shield and adds it to the monsters even when it is to be hidden. After
// that it stays in the list and is only switched.
void BossGameFrontLayer::showBoss3Shield(bool visible) {
    if (!m_boss3Shield) {
        BuildBoss3Shield();
        if (!m_boss3Shield) return;
        record().guais.push_back(m_boss3Shield);
        addChild(m_boss3Shield.get());
        m_boss3Shield->ctrlType = WChara::CtrlRemote;
        m_boss3Shield->layer = this;
        m_boss3Shield->start();
    }
    WChara& shield = *m_boss3Shield;
    shield.setVisible(visible);
    // The flag follows visibility, so loops that pass over the dead ignore a hidden shield
    // although it is still in the list.
    shield.isDead = !visible;
    if (!visible) return;
    // A shield shown again is whole, whatever happened to it before.
    shield.hp = shield.maxHp;
    const WBattleGlobal& rec = record();
    // Without the turn's numbers the shield stays where it stood.
    if (rec.numberList2.empty()) return;
    // The round picks the number and wraps at the end of the list: round 7 with 5 numbers uses
    // index 2.
    const int s = rec.number2At(m_roundNumber % static_cast<int>(rec.numberList2.size()));
    const int hw = static_cast<int>(contentSize().width * 0.5f);
    const int hh = static_cast<int>(contentSize().height * 0.5f);
    // On a map 2000 by 1200 the number 1730 gives x = 1000 + 730 % 500 = 1230 and y = 1730 % 480 +
    // 600 = 890. A number of 0 or more therefore keeps the shield in the upper half.
    const b2Vec2 at(static_cast<float>(hw + rem(s - hw, static_cast<int>(hw * 0.5f))),
                    static_cast<float>(rem(s, static_cast<int>(hh * 0.8f)) + hh));
    shield.pos = shield.prevPos = at;
    shield.setPositionInPixels(eng::Vec2(at.x, at.y));
}

void BossGameFrontLayer::castBoss32Skill_ChangePos(const std::vector<WBossHero*>& heroes) {
    storyTalk(lookupClientText("E_STORYTALK_3_4"), 0, 0, true, true, false);
    const WBattleGlobal& rec = record();
    // The swap draws its points from the turn's numbers: without them nobody is moved.
    if (rec.numberList2.empty()) return;
    const int64_t n = static_cast<int64_t>(rec.numberList2.size());
    // The index counts null entries too, so each hero's number depends on its place in the list.
    // With 3 numbers the fourth hero wraps to the first number and gets the same point as the
    // first.
    for (size_t i = 0; i < heroes.size(); ++i)
        if (heroes[i])
            heroes[i]->SendMsgChangePos(
                getRandPosition(rec.number2At(static_cast<int64_t>(i) % n)));
}

// Camera services -------------------------------------------------------------------------------

bool BossGameFrontLayer::centerOnPoint(b2Vec2 point, float factor) {
    return cameraStep(point, factor);
}

bool BossGameFrontLayer::zoomToScaleAndPoint(float scale, b2Vec2 point, float rate) {
    // Without a camera the move counts as done, so a screen state waiting for its arrival does not
    // hang.
    if (!m_camera) return true;
    return m_camera->zoomToScaleAndPoint(scale, eng::Vec2(point.x, point.y), rate);
}
