// The script of the new-player battle, one handler a step. Each handler runs the current
// sub-step; `advance` moves to the next one, `nextStep` to the next step, and the banner and
// speech detours come back to the step after the one that started them.
#include "battle/bosses/WBoss5.h"
#include "battle/scenes/hud/teach_arraw.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Touch.h"
#include "protocol/system/SystemMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "tutorial/battle/GameFrontNewTeachLayer.h"
#include "tutorial/battle/PrintDialog.h"
#include "tutorial/battle/WTeachHud.h"
#include "widgets/NewerTaskGuide.h"

namespace {

// Values for showRoundMessage. A step that hands the turn over shows the banner of the side that
// acts next: step4 ends the monster's throw with kHeroRound, step5 ends the player's shot with
// kMonsterRound.
enum Banner : int { kActionStart = 0, kHeroRound = 1, kMonsterRound = 2 };
// Numbers passed to sendStep. They are not the handlers' own numbers: step5 sends 6, step9 sends
// 10 and step24 sends 26, while step4 and step21 happen to match. Adding or moving a handler
// therefore must not renumber these.
enum Report : int {
    kReportThrow = 4,
    kReportFirstShot = 6,
    kReportSecondBolt = 10,
    kReportItems = 13,
    kReportFireRain = 17,
    kReportBigSkill = 20,
    kReportDeath = 21,
    kReportWon = 26
};
constexpr int kWinSound = 21;
constexpr int kStageBeyondGuide = 2, kStageNoGuide = 0, kStageIsland = 20;
// The walk of step8: how far left of the hero's anchor a press must land, the x where the walk
// ends, the ground height the hero is put back on, and the speed in units per second.
constexpr float kWalkLeftOf = 15, kWalkStopX = 450, kWalkGround = 156, kWalkSpeed = 150;
constexpr int kWalkAnimation = 4;
/// The Japanese walk hint: the click mark rises this far and back, each way in this time; the
/// finger holds; the hold animation's frames change this slowly.
constexpr float kClickRise = 10, kClickBob = 0.3f;
constexpr int kHoldFinger = 2, kHoldHintTag = 10;
constexpr float kHoldHintDelay = 0.5f;
// The value of m_flyStep that step18 waits for before it orders the landing.
constexpr float kFlyState = WBoss5::FlySummoned;

// The result can be null, so the caller in step11 tests it before use.
WBItemSkill* record(int id) {
    return WBattleGlobal::shared().getItemSkillWithId(id);
}

} // namespace

// The -1 is none of the Banner values.
void GameFrontNewTeachLayer::step1() {
    showRoundMessage(-1);
}

void GameFrontNewTeachLayer::step2() {
    showDialog(nullptr, nullptr);
}

// The monster's throw, seen from both ends. A case that returns without advance leaves the
// sub-step as it is, so the next call tries the same case again; that is how the waits for the
// camera and the animations work without blocking.
void GameFrontNewTeachLayer::step4() {
    switch (subStep()) {
    case 0:
        if (!cameraTo(monsterAt(), 1.0f)) return;
        monsterOrder(WBoss5::SkThrow);
        // The layer's position is recorded only after cameraTo has reported arrival, so the shake
        // in the next case starts from the settled view and not from a point on the way to it.
        setSpring(position());
        sendStep(kReportThrow);
        return advance();
    case 1:
        // The shake does not begin until the monster's animation status is back to 0. With no
        // monster the step stays here.
        if (!m_monster || m_monster->getAnimationStatus() != 0) return;
        if (shakeScreen()) advance();
        return;
    case 2:
        if (!cameraTo(heroAt(), 1.0f)) return;
        hurtHero(true, true);
        return advance();
    case 3:
        if (heroBusy()) return;
        showRoundMessage(kHeroRound);
        // The sub-step counter is shared by the handlers. It goes back to 0 so that the next one
        // starts at its case 0; a handler such as step5, entered at 3, would go straight to its
        // default branch and skip arming the hero and setting up the HUD.
        return toSubStep0();
    default: return;
    }
}

// The first shot: the player picks slot 0, then aims and fires. Cases 0 to 2 prepare the HUD and
// the view; from sub-step 2 on, shotAndAnswer runs the rest through the default branch.
void GameFrontNewTeachLayer::step5() {
    WTeachHud* hud = m_hud.get();
    if (!hud || !m_hero) return;
    switch (subStep()) {
    case 0:
        if (!cameraTo(heroAt(), 1.0f) || m_hero->getAnimationStatus() != 0) return;
        hud->showSkillAndItem(0, true, true);
        armHero();
        hud->updateHud();
        hud->setHudEnable();
        hud->setBoxPos(0, true);
        hud->enableFly(false);
        guide("E_TEACH_DIALOG_GUIDE_1", eng::Vec2(220, 375));
        return advance();
    case 1:
        // Only a fresh press that the HUD answers with something other than 0 counts; other
        // touches leave the bubble and the slot as they are.
        if (pressStatus() != WTouches::Pressed || hud->ProcessTouch(pressTouch()) == 0) return;
        showArrow(eng::Vec2(0, -70), 8, false);
        hud->showSkillAndItem(0, false, false);
        guide("E_TEACH_DIALOG_GUIDE_2", eng::Vec2(180, 440));
        return advance();
    case 2:
        if (!cameraTo(heroAt() + eng::Vec2(250, 100), 0.8f)) return;
        // Once the camera has arrived, the same call goes on into shotAndAnswer. While the
        // sub-step is still 2, each call passes the camera test first; later sub-steps enter
        // default directly.
        [[fallthrough]];
    default:
        // The first argument is the sub-step at which this handler hands over, and the second is
        // the handler's own number. Step12 passes 0 and 12, step20 passes 4 and 20. Inserting a
        // case before this point means raising the first number too.
        if (!shotAndAnswer(2, 5, "E_TEACH_DIALOG_GUIDE_2", eng::Vec2(180, 440))) return;
        heroIdle(false);
        m_hero->PropertyRoundClear();
        showRoundMessage(kMonsterRound);
        toSubStep0();
        sendStep(kReportFirstShot);
        return;
    }
}

void GameFrontNewTeachLayer::step7() {
    switch (subStep()) {
    case 0:
        // monsterBusy is tested first, so the camera does not start moving until the monster has
        // finished. The reverse order, as in step10's case 1, lets the camera travel while the
        // monster still acts.
        if (monsterBusy() || !cameraTo(monsterAt(), 0.6f)) return;
        // The hero's x is read at the moment of the order. Step9 reads it again for the strike,
        // after the walk has moved the hero.
        monsterOrder(WBoss5::SkLightningWarn, eng::Vec2(heroAt().x, 0));
        return advance();
    case 1:
        if (monsterBusy()) return;
        if (m_goal) {
            m_goal->setPosition(eng::Vec2(400, 150));
            m_goal->setVisible(true);
        }
        showRoundMessage(kHeroRound);
        return toSubStep0();
    default: return;
    }
}

// The walk to the left. A press left of the hero starts it, holding moves him, and letting go
// early stops him and brings the bubble back, so the player may need several presses. Reaching
// kWalkStopX ends the walk, whether or not the finger is still down.
void GameFrontNewTeachLayer::step8() {
    if (!m_hero) return;
    WHero& h = *m_hero;
    const bool japanese = WKVT_GLOBAL.language == "ja";
    const eng::Vec2 hintAt = japanese ? eng::Vec2(105, 480) : eng::Vec2(105, 440);
    switch (subStep()) {
    case 0:
        if (!cameraTo(heroAt() + eng::Vec2(-150, 0), 0.8f)) return;
        h.energy = float(h.maxEnergy);
        guide("E_TEACH_DIALOG_GUIDE_3", hintAt);
        // guide comes before this, because addWalkHint attaches its nodes to the bubble that is
        // showing. The test for an empty list keeps the hints from being added twice.
        if (japanese && m_walkHint.empty()) addWalkHint();
        m_walking = false;
        return advance();
    case 1: {
        const int status = pressStatus();
        eng::Touch* touch = pressTouch();
        if (status == WTouches::Pressed && touch) {
            const eng::Vec2 p = h.convertToNodeSpace(touch->location()) - h.anchorPointInPixels();
            // Puts the touch in the hero's own space, measured from his anchor. With the anchor at
            // 60, a touch at 40 gives -20 and starts the walk; one at 50 gives -10, which is not
            // below -15, and is ignored.
            if (p.x < -kWalkLeftOf) {
                m_walking = true;
                h.SetLeftRight(0);
                h.setAnimation(kWalkAnimation);
                h.playRepeat();
                NewerTaskGuide::Clear();
            }
        } else if (status == WTouches::Held && m_walking) {
            // Scaled by the frame time, so the pace does not depend on the frame rate: at 60
            // frames a second the hero moves 2.5 units a frame, and 150 units take one second.
            h.pos.x -= kWalkSpeed * m_frameTime;
            // prevPos is set along with pos wherever this step moves the hero, so the two never
            // differ by a jump.
            h.prevPos = h.pos;
            h.setPosition(eng::Vec2(h.pos.x, h.pos.y));
            if (h.energy < 10) h.energy = float(h.maxEnergy);
            if (h.pos.x < kWalkStopX) {
                if (m_goal) m_goal->setVisible(false);
                // The last frame can overshoot, for example from 451 to 448.5, so x is put back to
                // exactly 450.
                h.pos.x = h.prevPos.x = kWalkStopX;
                m_walking = false;
                return advance();
            }
        } else if (status == WTouches::Released && m_walking) {
            m_walking = false;
            // Keeps the x reached so far and resets only the height to the ground line.
            h.pos = h.prevPos = b2Vec2(h.pos.x, kWalkGround);
            h.stopAllActions();
            heroIdle(false);
            guide("E_TEACH_DIALOG_GUIDE_3", hintAt);
        }
        return;
    }
    // Runs on the call after the stop line was crossed. It does the clean-up that the release
    // branch would have done, since the finger may still be down.
    case 2:
        h.pos = h.prevPos = b2Vec2(h.pos.x, kWalkGround);
        h.stopAllActions();
        heroIdle(true);
        NewerTaskGuide::Clear();
        showRoundMessage(kMonsterRound);
        return toSubStep0();
    default: return;
    }
}

// Each of the three hints is optional: one that can't be created is left out and the others are
// still added. With no bubble showing, nothing is added.
void GameFrontNewTeachLayer::addWalkHint() {
    // In Japanese the walk's bubble also shows where to hold: a bobbing click mark, a holding
    // finger and the hold animation below them.
    NewerTaskGuide* bubble = NewerTaskGuide::guide();
    if (!bubble) return;
    if (eng::Ptr<eng::Node> click = eng::Sprite::create("gameResources/ui/teach/click.png")) {
        click->setPosition(eng::Vec2(150, 210));
        // The two moves cancel out, so the mark goes from 210 to 220 and back in 0.6 seconds and
        // does not drift however long it repeats.
        click->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::MoveBy::create(kClickBob, eng::Vec2(0, kClickRise)),
                                   eng::MoveBy::create(kClickBob, eng::Vec2(0, -kClickRise))})));
        bubble->addChild(click, 1, 0);
        m_walkHint.push_back(click);
    }
    // The finger comes from a hook in the navigation table, which is tested because it may not be
    // set.
    if (const auto& finger = pq::navigation().tutorialFinger; finger.filled())
        if (eng::Ptr<eng::Node> hold = finger(kHoldFinger, eng::Vec2(1, -1))) {
            hold->setScale(0.5f);
            hold->setAnchorPoint(eng::Vec2(0, 0));
            hold->setPosition(eng::Vec2(150, 130));
            bubble->addChild(hold, 1, 0);
            m_walkHint.push_back(hold);
        }
    if (eng::Ptr<zrQoxSprite> hint =
            WAnimationManagerQox::GetSampleAnimation("teach3", "teach02", kHoldHintDelay)) {
        hint->setPosition(eng::Vec2(150, 110));
        hint->playRepeat();
        bubble->addChild(hint, 1, kHoldHintTag);
        m_walkHint.push_back(hint);
    }
}

// The strike is timed, not watched: the step goes on once three seconds of frame time have passed,
// whatever the monster is doing. Step10 therefore begins by waiting for monsterBusy to clear.
void GameFrontNewTeachLayer::step9() {
    switch (subStep()) {
    case 0:
        if (!cameraTo(monsterAt(), 0.6f)) return;
        monsterOrder(WBoss5::SkLightningStrike, eng::Vec2(heroAt().x, 0));
        m_timer = 3;
        return advance();
    case 1:
        m_timer -= m_frameTime;
        if (m_timer >= 0) return;
        sendStep(kReportSecondBolt);
        if (m_hero) m_hero->PropertyRoundClear();
        if (m_dialog && (WKVT_GLOBAL.language == "zh-Hans" || WKVT_GLOBAL.language == "zh-Hant"))
            m_dialog->setLabelWidth(610);
        showDialog("E_TEACH_DIALOG_43", "E_TEACH_DIALOG_44");
        return toSubStep0();
    default: return;
    }
}

// The second throw. Unlike in step4, the hero is hurt as soon as the shake ends, while the camera
// is still on the monster; case 3 then moves to him and waits until he is done.
void GameFrontNewTeachLayer::step10() {
    switch (subStep()) {
    case 0:
        if (monsterBusy() || !cameraTo(monsterAt(), 1.0f)) return;
        monsterOrder(WBoss5::SkThrow);
        return advance();
    case 1:
        if (!cameraTo(monsterAt(), 0.6f) || monsterBusy()) return;
        setSpring(position());
        return advance();
    case 2:
        if (!shakeScreen()) return;
        hurtHero(true, true);
        return advance();
    case 3:
        if (!cameraTo(heroAt(), 1.0f) || heroBusy()) return;
        showRoundMessage(kHeroRound);
        return toSubStep0();
    default: return;
    }
}

// The player uses slots 5, 1 and 2 in that fixed order. Each case waits for the answer of its own
// slot, then applies it, moves the box to the next slot and advances. A press on slot 2 while slot
// 5 is expected gives 2, fails the test and changes nothing here.
void GameFrontNewTeachLayer::step11() {
    WTeachHud* hud = m_hud.get();
    if (!hud || !m_hero) return;
    WHero& h = *m_hero;
    // Applies the record of the item in the slot, then sends the use message. If the id has no
    // record, the effect is skipped but the message still goes out, so the script carries on.
    auto use = [&](int slot, int kind, int sub) {
        if (WBItemSkill* r = record(h.itemSlots[size_t(slot)].itemId)) r->ProcessSkillOrItem(&h);
        h.SendMsgUseItem(kind, sub);
    };
    // Read once, ahead of the switch, so each press goes to the HUD exactly once per call, also in
    // the cases that don't look at the answer.
    const int answer = pressStatus() == WTouches::Pressed ? hud->ProcessTouch_2(pressTouch()) : -1;
    switch (subStep()) {
    case 0:
        if (h.getAnimationStatus() != 0) return;
        hud->setBoxPos(5, true);
        hud->showSkillAndItem(1, true, true);
        hud->showSkillAndItem(2, true, true);
        hud->showSkillAndItem(5, true, true);
        armHero();
        hud->updateHud();
        hud->setHudEnable();
        hud->setBoxPos(5, true);
        hud->enableFly(false);
        guide("E_TEACH_DIALOG_GUIDE_4", eng::Vec2(285, 315));
        return advance();
    case 1:
        if (answer != 5) return;
        hud->setBoxPos(1, true);
        hud->showSkillAndItem(1, true, true);
        hud->showSkillAndItem(2, true, true);
        hud->showSkillAndItem(5, false, false);
        use(5, 1, 1);
        h.hp = h.maxHp;
        // Here energy is filled after the use. For slots 1 and 2 it is filled before, so each of
        // those starts from a full bar.
        h.energy = float(h.maxEnergy);
        hud->updateHud();
        guide("E_TEACH_DIALOG_GUIDE_1", eng::Vec2(285, 375));
        return advance();
    case 2:
        if (answer != 1) return;
        hud->setBoxPos(2, true);
        hud->showSkillAndItem(1, false, false);
        hud->showSkillAndItem(2, true, true);
        h.energy = float(h.maxEnergy);
        use(1, 0, 1);
        guide("E_TEACH_DIALOG_GUIDE_1", eng::Vec2(360, 375));
        return advance();
    case 3:
        if (answer != 2) return;
        hud->setBoxPos(2, false);
        hud->showSkillAndItem(2, false, false);
        h.energy = float(h.maxEnergy);
        use(2, 0, 2);
        showArrow(eng::Vec2(0, -70), 8, false);
        hud->closeBar();
        NewerTaskGuide::Clear();
        return advance();
    case 4:
        if (!cameraTo(heroAt() + eng::Vec2(400, 100), 0.7f)) return;
        guide("E_TEACH_DIALOG_GUIDE_2", eng::Vec2(70, 430));
        toSubStep0();
        return nextStep();
    default: return;
    }
}

// Starts at sub-step 0 because step11 has already placed the camera and shown the bubble.
void GameFrontNewTeachLayer::step12() {
    if (!shotAndAnswer(0, 12, "E_TEACH_DIALOG_GUIDE_2", eng::Vec2(70, 430))) return;
    if (m_hero) m_hero->PropertyRoundClear();
    toSubStep0();
    nextStep();
    sendStep(kReportItems);
}

// The monster rises, and only when it is done does the HUD allow flying. The bubble shown here
// stays until step15 sees the hero in flight.
void GameFrontNewTeachLayer::step14() {
    WTeachHud* hud = m_hud.get();
    switch (subStep()) {
    case 0:
        if (!cameraTo(monsterAt(), 0.6f)) return;
        monsterOrder(WBoss5::SkRise);
        return advance();
    case 1:
        if (monsterBusy() || !hud) return;
        hud->updateHud();
        hud->setHudEnable();
        hud->enableFly(true);
        hud->openBar();
        guide("E_TEACH_DIALOG_GUIDE_5", eng::Vec2(600, 430));
        toSubStep0();
        return nextStep();
    default: return;
    }
}

void GameFrontNewTeachLayer::step15() {
    switch (subStep()) {
    case 0:
        // Waits for the flight itself and not for a press, so the step goes on only once isFly is
        // set.
        if (!m_hero || !m_hero->isFly) return;
        showArrow(eng::Vec2(60, -90), -30, true);
        if (m_goal) {
            m_goal->setPosition(eng::Vec2(640, 444));
            m_goal->setVisible(true);
        }
        NewerTaskGuide::Clear();
        return advance();
    case 1:
        if (!cameraTo(heroAt() + eng::Vec2(250, 100), 0.8f)) return;
        guide("E_TEACH_DIALOG_GUIDE_6", eng::Vec2(190, 430));
        return advance();
    case 2:
        if (aimPress()) advance();
        return;
    case 3:
        switch (aimRelease(15, "E_TEACH_DIALOG_GUIDE_6", eng::Vec2(190, 430))) {
        case 1: return advance();
        // A release that doesn't count as a shot goes back to sub-step 2, where aimPress waits for
        // a new press. The camera and the goal mark are left as they are.
        case -1: m_sub = {0, 2}; return;
        default: return;
        }
    case 4:
        if (heroBusy()) return;
        if (m_goal) m_goal->setVisible(false);
        if (m_hero) m_hero->PropertyRoundClear();
        showRoundMessage(kMonsterRound);
        return toSubStep0();
    default: return;
    }
}

void GameFrontNewTeachLayer::step16() {
    switch (subStep()) {
    case 0:
        if (!cameraTo(monsterAt(), 0.6f)) return;
        monsterOrder(WBoss5::SkFireRain, eng::Vec2(heroAt().x, 0));
        m_timer = 3;
        return advance();
    case 1:
        m_timer -= m_frameTime;
        if (m_timer >= 0) return;
        toSubStep0();
        nextStep();
        return sendStep(kReportFireRain);
    default: return;
    }
}

// A short exchange of speeches. cameraTo is called again on each call while a speech is up, which
// holds the view on the speaker. The flag of handleDialog is true for the lines spoken with the
// camera on the hero and false for the monster's.
void GameFrontNewTeachLayer::step17() {
    switch (subStep()) {
    case 0:
        if (!cameraTo(heroAt(), 1.0f)) return;
        if (handleDialog(lookupClientText("E_TEACH_DIALOG_46"), true)) advance();
        return;
    case 1:
        if (!cameraTo(monsterAt() + eng::Vec2(0, 100), 0.8f)) return;
        if (handleDialog(lookupClientText("E_TEACH_DIALOG_47"), false)) advance();
        return;
    case 2: toSubStep0(); return nextStep();
    default: return;
    }
}

void GameFrontNewTeachLayer::step18() {
    switch (subStep()) {
    case 0:
        // The view is aimed 600 below the monster, which is still in the air after its rise.
        if (!cameraTo(monsterAt() + eng::Vec2(0, -600), 0.6f)) return;
        if (!m_monster || m_monster->m_flyStep != int(kFlyState)) return;
        monsterOrder(WBoss5::SkLand);
        return advance();
    case 1:
        if (monsterBusy()) return;
        monsterOrder(WBoss5::SkThrow);
        setSpring(position());
        return advance();
    case 2:
        // The order of the tests matters: shakeScreen is not called until the monster's animation
        // status is 0, so the shake can't run ahead of the throw.
        if (!m_monster || m_monster->getAnimationStatus() != 0 || !shakeScreen()) return;
        // The hurt is given in two halves, the first at the impact and the second in the next
        // case, once the camera has reached the hero. Step4 and step10 give both at once.
        hurtHero(true, false);
        return advance();
    case 3:
        if (!cameraTo(heroAt(), 1.0f)) return;
        hurtHero(false, true);
        return advance();
    case 4:
        if (heroBusy()) return;
        showRoundMessage(kHeroRound);
        return toSubStep0();
    default: return;
    }
}

// No sub-steps are used, so there is nothing to reset before nextStep. The report goes out when
// the speech ends, before the big skill is fired.
void GameFrontNewTeachLayer::step19() {
    if (!cameraTo(heroAt(), 1.0f)) return;
    if (!handleDialog(lookupClientText("E_TEACH_DIALOG_48"), true)) return;
    sendStep(kReportBigSkill);
    nextStep();
}

void GameFrontNewTeachLayer::step20() {
    WTeachHud* hud = m_hud.get();
    if (!hud || !m_hero) return;
    switch (subStep()) {
    case 0:
        if (!cameraTo(heroAt(), 1.0f)) return;
        // Filled before updateHud, so the HUD is refreshed with the full value when the player is
        // asked to press.
        m_hero->angryValue = m_hero->maxAngryValue;
        hud->updateHud();
        hud->setHudEnable();
        hud->enableFly(false);
        guide("E_TEACH_DIALOG_GUIDE_7", eng::Vec2(450, 230), 4);
        // Must follow guide, since it turns over the bubble that guide has just shown.
        NewerTaskGuide::setFlipY(true);
        return advance();
    case 1:
        if (pressStatus() != WTouches::Pressed || hud->ProcessTouch(pressTouch()) == 0) return;
        NewerTaskGuide::Clear();
        return advance();
    case 2: showArrow(eng::Vec2(0, -70), 8, false); return advance();
    case 3:
        if (!cameraTo(heroAt() + eng::Vec2(250, 0), 0.8f)) return;
        guide("E_TEACH_DIALOG_GUIDE_2", eng::Vec2(150, 620));
        return advance();
    default:
        if (!shotAndAnswer(4, 20, "E_TEACH_DIALOG_GUIDE_2", eng::Vec2(150, 620))) return;
        heroIdle(false);
        m_hero->PropertyRoundClear();
        toSubStep0();
        nextStep();
        if (m_dialog && (WKVT_GLOBAL.language == "zh-Hans" || WKVT_GLOBAL.language == "zh-Hant"))
            m_dialog->setLabelWidth(550);
        return;
    }
}

// The death is sent once, because nextStep in the same call leaves this handler.
void GameFrontNewTeachLayer::step21() {
    if (!cameraTo(monsterAt(), 1.0f)) return;
    if (!handleDialog(lookupClientText("E_TEACH_DIALOG_49"), false)) return;
    if (m_monster) m_monster->SendMsgDeath();
    nextStep();
    sendStep(kReportDeath);
}

void GameFrontNewTeachLayer::step22() {
    if (!cameraTo(monsterAt(), 0.7f)) return;
    if (m_monster && m_monster->getAnimationStatus() == WBoss5::AnimBlasting) nextStep();
}

void GameFrontNewTeachLayer::step23() {
    if (!cameraTo(heroAt(), 1.0f)) return;
    if (handleDialog(lookupClientText("E_TEACH_DIALOG_50"), true)) nextStep();
}

// Does everything in one call and moves on at once; staying here would play the sound and send the
// report again on each call.
void GameFrontNewTeachLayer::step24() {
    if (WTeachHud* hud = m_hud.get()) hud->showWinLose(true);
    WMusic::shareMusic().PlaySound(kWinSound, false);
    sendStep(kReportWon);
    nextStep();
}

// The last step, which calls no nextStep; running it again just writes the same value. A teachMode
// of 2 gives teachStep 0; any other mode, or no island state at all, gives 20.
void GameFrontNewTeachLayer::step25() {
    const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
    WKVT_GLOBAL.teachStep =
        island && island->teachMode == kStageBeyondGuide ? kStageNoGuide : kStageIsland;
}
