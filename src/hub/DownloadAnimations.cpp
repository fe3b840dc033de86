/*
 * Plays two endless shows built from child sprites that are made once and then merely shown,
 * hidden and moved. The letters run on a repeating action that calls tick, with counter_ telling
 * which letter is next. The attack scene runs on a timer that counts down in step, where each span
 * of remaining time sets which figures are visible. Both node functions return null when init
 * fails.
 */
#include "hub/DownloadAnimations.h"

#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

namespace {

constexpr const char* kLetterPicture = "gameResources/ui/loading/loading.png";
constexpr int kCellWidth = 56, kCellHeight = 80;
// Left edges of the letters, unevenly spaced because the drawn letters differ in width while the
// cells do not.
constexpr float kLetterX[DownloadAniLoading::kLetters] = {0,   65,  130, 195, 267,
                                                          307, 378, 428, 484, 540};
constexpr float kJumpHeight = 25;

// The figures of the attack show and the animations they play.
constexpr const char* kHeroSet = "teach2";
constexpr const char* kMonsterSet = "monster2";
constexpr const char* kEffectSet = "battleEfficients";
constexpr float kHeroScale = 1.5f, kBombScale = 0.6f, kMonsterScale = 0.5f;
const eng::Vec2 kBlastAt(-460, -60), kMonsterAt(-390, 15);

/// Where the bomb flies while the timer runs down: (timer above, position, rotation).
struct BombPoint {
    // Exclusive lower bound of the remaining time for which this point holds.
    float above;
    eng::Vec2 at;
    float rotation;
};
// Must stay sorted from the highest bound down, since step takes the first one that the timer
// exceeds. At 0.7 the 0.9 entry is passed over and the 0.6 entry puts the bomb at (-102, 140),
// turned by 50. The last bound of 0 catches the rest of the flight.
const BombPoint kBombPath[] = {{0.9f, {-50, 120}, 30},
                               {0.6f, {-102, 140}, 50},
                               {0.3f, {-187, 160}, 80},
                               {0.0f, {-280, 135}, 110}};

eng::Ptr<zrQoxSprite> figure(const char* set, const char* animation, float delay, float scale,
                             bool mirrored) {
    eng::Ptr<zrQoxSprite> sprite = WAnimationManagerQox::GetSampleAnimation(set, animation, delay);
    sprite->setScaleY(scale);
    // A negative horizontal scale flips the figure, so its size and its facing are set by the same
    // value.
    sprite->setScaleX(mirrored ? -scale : scale);
    return sprite;
}

} // namespace

// ---- the jumping letters ----------------------------------------------------------------------

eng::Ptr<DownloadAniLoading> DownloadAniLoading::node() {
    auto node = eng::Ptr<DownloadAniLoading>::adopt(new DownloadAniLoading());
    if (!node->init()) return nullptr;
    return node;
}

bool DownloadAniLoading::init() {
    for (int i = 0; i < kLetters; ++i) {
        // The atlas starts at the character 0, so digit i selects picture cell i. This holds for
        // ten letters at most, as the character after 9 is no digit.
        const char digit[2] = {char('0' + i), 0};
        letters_[size_t(i)] = eng::LabelAtlas::create(
            digit, WKVT_GLOBAL.getLocalResFile(kLetterPicture), kCellWidth, kCellHeight, U'0');
        if (!letters_[size_t(i)]) return false;
        letters_[size_t(i)]->setPosition(eng::Vec2(kLetterX[i], 0));
        letters_[size_t(i)]->setVisible(false);
        addChild(letters_[size_t(i)]);
    }
    // The last letter starts at 540 and is 56 wide, which makes the node 596 by 80.
    setContentSize(eng::Size(kLetterX[kLetters - 1] + kCellWidth, kCellHeight));
    runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::DelayTime::create(kTick), eng::CallFunc::create([this] { tick(); })})));
    return true;
}

void DownloadAniLoading::tick() {
    // The counter runs from 10 down to 1, which gives the indexes 0 to 9. The tick at 0 just hides
    // letters, so a full cycle takes 11 ticks of 0.4 seconds, or 4.4 seconds.
    if (counter_ > 0) {
        eng::LabelAtlas* letter = letters_[size_t(kLetters - counter_)].get();
        letter->setVisible(true);
        // The jump has no sideways distance and lasts one tick, so a letter lands where it started
        // as the next one sets off.
        letter->runAction(eng::JumpBy::create(kTick, eng::Vec2(0, 0), kJumpHeight, 1));
        --counter_;
        return;
    }
    counter_ = kLetters;
    for (int i = 1; i < kLetters; ++i)
        letters_[size_t(i)]->setVisible(false);
}

// The range is tested first, so an index outside the word answers false without touching the
// array.
bool DownloadAniLoading::letterShown(int i) const {
    return i >= 0 && i < kLetters && letters_[size_t(i)]->isVisible();
}

// ---- the hero and the monster -------------------------------------------------------------------

eng::Ptr<DownloadAniAttack> DownloadAniAttack::node() {
    auto node = eng::Ptr<DownloadAniAttack>::adopt(new DownloadAniAttack());
    if (!node->init()) return nullptr;
    return node;
}

bool DownloadAniAttack::init() {
    idle_ = figure(kHeroSet, "teach9", 0.1f, kHeroScale, true);
    attack_ = figure(kHeroSet, "teach10", 0.2f, kHeroScale, true);
    bomb_ = figure(kHeroSet, "teach8", 0.1f, kBombScale, false);
    blast_ = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(kEffectSet, "blasting", blast_.get(), 0,
                                                 {{"weapon", "weapon1c"}}, 0.1f);
    blast_->setAnimation(0);
    blast_->setPosition(kBlastAt);
    monster_ = figure(kMonsterSet, "stand", 0.1f, kMonsterScale, false);
    // The standing and the dying monster share one place, so swapping their visibility looks like
    // one figure changing its pose.
    monster_->setPosition(kMonsterAt);
    dying_ = figure(kMonsterSet, "die2", 0.1f, kMonsterScale, false);
    dying_->setPosition(kMonsterAt);
    for (zrQoxSprite* sprite :
         {monster_.get(), dying_.get(), idle_.get(), attack_.get(), bomb_.get(), blast_.get()})
        addChild(sprite);
    // These three keep playing while hidden; step switches their visibility and does not restart
    // them.
    idle_->playRepeat();
    monster_->playRepeat();
    dying_->playRepeat();
    for (zrQoxSprite* hidden : {attack_.get(), bomb_.get(), blast_.get(), dying_.get()})
        hidden->setVisible(false);
    scheduleUpdate();
    return true;
}

void DownloadAniAttack::step(float dt) {
    timer_ -= dt;
    const float t = timer_;
    // The first cycle starts at 2.0 and attacks almost at once. Later ones start at 2.8, which
    // leaves the blast and the dying monster on screen for about 0.8 seconds until this branch
    // clears them.
    if (t > 1.8f && t <= 2.0f) {
        monster_->setVisible(true);
        blast_->setVisible(false);
        dying_->setVisible(false);
        idle_->setVisible(false);
        // This span covers several frames, and the visibility test keeps playOnce from starting
        // again on each of them.
        if (!attack_->isVisible()) {
            attack_->setVisible(true);
            attack_->playOnce();
        }
    } else if (t > 1.0f && t <= 1.2f) {
        // Hiding the attack figure also arms the test above for the next cycle. Between 1.8 and
        // 1.2 no branch applies and the attack pose stays.
        attack_->setVisible(false);
        idle_->setVisible(true);
    } else if (t > 0 && t <= 1.0f) {
        for (const BombPoint& point : kBombPath) {
            if (t <= point.above) continue;
            bomb_->setPosition(point.at);
            bomb_->setRotation(point.rotation);
            break;
        }
        bomb_->setVisible(true);
    } else if (t < 0) {
        blast_->setVisible(true);
        blast_->playOnce();
        bomb_->setVisible(false);
        monster_->setVisible(false);
        dying_->setVisible(true);
        // Ends this branch after a single step, so the blast is started once a cycle. The timer is
        // set and not added to, so any overshoot below zero is dropped.
        timer_ = kRestart;
    }
}
