// The local player's fingers on a boss map: camera moves and the own hero's walk, aim, shot and
// fly. The own hero's actions are played at once and sent with every body's position, so that
// the other clients replay them from the same placement.
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <algorithm>
#include <cmath>

namespace {

/// A press that moves less than this stays a press.
constexpr float kStillDistance = 3.0f;
/// An aim released closer than this to its start fires nothing.
constexpr float kAimSlop = 5.0f;
/// A still press beside the hero walks after this long.
constexpr float kWalkDelay = 0.3f;
/// The pinch never makes the battlefield smaller than this.
constexpr float kSmallestPinchScale = 0.65f;

float distance(b2Vec2 a, b2Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

b2Vec2 toB2(eng::Vec2 v) {
    return b2Vec2(v.x, v.y);
}

// Exact equality is enough here, because it only asks whether a finger still reports the very
// point stored in m_scrollPoint. A tolerance would swallow slow drags.
bool samePoint(b2Vec2 a, b2Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace

// Fills the placement part that the shoot and fly requests share. It appends, so the request must
// come in with empty lists. Both counts are read from the finished lists, so skipped entries can't
// make them disagree with the columns.
template <typename Request>
void BossGameFrontLayer::fillPositionLists(Request& request) const {
    const WBattleGlobal& rec = WBattleGlobal::shared();
    for (const eng::Ptr<WBossHero>& hero : rec.bossHeroes) {
        if (!hero) continue;
        request.playerIds.push_back(hero->battleId);
        request.curPositionX.push_back(WBUtil::floatToInt(hero->pos.x));
        request.curPositionY.push_back(WBUtil::floatToInt(hero->pos.y));
    }
    request.count = static_cast<int32_t>(request.playerIds.size());
    for (const eng::Ptr<WChara>& monster : rec.guais) {
        // A battleId of -1 names no monster on the wire. The check comes before the three pushes,
        // so the id, x and y columns stay the same length.
        if (!monster || monster->battleId == -1) continue;
        request.guaiBattleIds.push_back(monster->battleId);
        request.guaiCurPositionX.push_back(WBUtil::floatToInt(monster->pos.x));
        request.guaiCurPositionY.push_back(WBUtil::floatToInt(monster->pos.y));
    }
    request.guaiCount = static_cast<int32_t>(request.guaiBattleIds.size());
}

// Queues one step from where the hero stands. Holding the finger makes a longer walk out of
// repeated calls from processTouch. Nothing goes to the server from here; reportStep builds that
// message.
void BossGameFrontLayer::walkOwnHero(WBossHero& hero, int directionFlag) {
    SendMsgMoverPlayer(hero.charaType, hero.battleId, hero.pos, directionFlag, 1, true);
}

// Sends hero.pos as it is at the time of the call, together with the step count and direction of
// the move, so the caller decides which placement the other clients get.
void BossGameFrontLayer::reportStep(const WChara& hero, const MovePayload& move) {
    auto step = std::make_unique<BOSSMAPBATTLE_PlayerMove>();
    step->roomId = hero.roomId;
    step->charaType = hero.charaType;
    step->charaId = hero.battleId;
    step->stepCount = move.steps;
    // The step count and one direction byte, whatever the count.
    step->directions = {static_cast<uint8_t>(move.directionFlag)};
    step->x = WBUtil::floatToInt(hero.pos.x);
    step->y = WBUtil::floatToInt(hero.pos.y);
    sendRequest(std::move(step));
}

// Plays the own hero's launch locally and sends the same launch to the server. hero.isFly decides
// between a fly and a shot, and only the shot stops the intake of server messages. The HUD is
// disabled first in both cases.
void BossGameFrontLayer::fireOwnShot(WBossHero& hero) {
    BossHudView* bar = hud();
    if (bar) bar->disableHud();
    // Copied up front, so the local event and the request carry the same launch even if the hero's
    // fields change while the event is being queued.
    const b2Vec2 start = hero.shootPos, launch = hero.shootVelocity;
    const int facing = hero.leftRight;
    // A generic lambda, because the fly and shoot requests are separate types that merely have
    // these field names in common.
    const auto fill = [&](auto& request) {
        request.roomId = hero.roomId;
        request.charaType = hero.charaType;
        request.charaId = hero.battleId;
        request.velocityX = WBUtil::floatToInt(launch.x);
        request.velocityY = WBUtil::floatToInt(launch.y);
        request.facing = static_cast<uint8_t>(facing);
        request.pointX = WBUtil::floatToInt(start.x);
        request.pointY = WBUtil::floatToInt(start.y);
        fillPositionLists(request);
    };
    if (hero.isFly) {
        SendMsgFly(start, launch, facing);
        auto fly = std::make_unique<BOSSMAPBATTLE_Fly>();
        fill(*fly);
        fly->value7 = hero.isSkillFly ? 1 : 0;
        sendRequest(std::move(fly));
        return;
    }
    // Cleared before the shot is queued, so the messages that follow wait for this shot to be
    // played out. The replay does the same for a remote shot.
    m_acceptServerMessage = false;
    SendMsgShoot(start, launch, facing);
    auto shot = std::make_unique<BOSSMAPBATTLE_Shoot>();
    fill(*shot);
    sendRequest(std::move(shot));
    if (bar) bar->setAllIntersectHudOpacity();
}

// Chooses the mode of a new gesture and acts only while no mode is running; processTouch then
// carries the mode on and brings it back to idle. The branch order matters: two held fingers win
// over one held finger, and that wins over a fresh press.
void BossGameFrontLayer::checkTouch() {
    WChara* current = GetCurrentChara();
    if (m_touchMode != FingersIdle || !m_touches || !current) return;
    WBossHero* own = ownHero();
    // Null while another character has the turn. The camera gestures below still work then, but
    // aiming and walking can't begin.
    WBossHero* hero = current == own ? own : nullptr;
    BossHudView* bar = hud();
    const int first = m_touches->getPointStatus(0), second = m_touches->getPointStatus(1);
    eng::Touch* touch = m_touches->getTouch(0);
    const b2Vec2 point = toB2(m_touches->getPoint(0));

    // The heads-up display has the first say on a new press of the own hero's player.
    if (hero && first == WTouches::Pressed && second == WTouches::Free && bar &&
        bar->ProcessTouch(touch))
        m_hudTookTouch = true;

    // This branch doesn't look at m_hudTookTouch, so two held fingers zoom even if the first press
    // went to the HUD.
    if (first == WTouches::Held && second == WTouches::Held) {
        beginPinch(*m_touches);
        m_touchMode = FingersZoom;
    } else if (first == WTouches::Held && !m_hudTookTouch) {
        // Measured from the press point and not from the last frame, so a slow drift adds up: two
        // moves of 2 to the same side make 4, which is no longer still, and the gesture becomes a
        // scroll.
        if (distance(point, m_pressPoint) < kStillDistance) {
            if (hero && hero->runStatus == 0 && hero->TouchCheckBeginMove(touch) != 0) {
                // Grows only in calls where the finger is still and beside a resting hero. With a
                // frame time of 0.125 the sums are 0.125, 0.25 and 0.375, so the third call starts
                // the walk.
                m_pressTime += m_frameTime;
                if (m_pressTime > kWalkDelay) {
                    m_pressTime = 0;
                    m_touchMode = FingersWalk;
                }
            }
        } else {
            m_pressTime = 0;
            m_touchMode = FingersScroll;
            beginScrollAt(*m_touches, 0);
            m_scrollPoint = point;
        }
    } else if (first == WTouches::Pressed && !m_hudTookTouch) {
        // Stored for each press the HUD left alone, even one that starts no aim, because the held
        // branch above measures its movement from this point.
        m_pressPoint = point;
        if (hero && hero->runStatus == 0 && hero->TouchCheckBeginControl(touch)) {
            hero->TouchControlStart();
            m_touchMode = FingersAim;
            m_aimStart = point;
            m_aimCharaPos = hero->pos;
            // Remembered so that processTouch can open the bar again when the aim is released
            // without a shot.
            m_barWasOpen = bar && bar->isBarOpen();
            if (m_barWasOpen) bar->closeBar();
        }
    } else if (first != WTouches::Held && first != WTouches::Pressed) {
        // The first finger is up, so the gesture is over. Without this reset a press once taken by
        // the HUD would keep later presses from aiming, walking or scrolling.
        m_pressTime = 0;
        m_hudTookTouch = false;
    }
    // The mode was idle on entry, so a different one was chosen just now. Zoom, walk and aim stop
    // the camera's own scroll update; a scroll leaves it running.
    if (m_touchMode != FingersIdle && m_touchMode != FingersScroll && m_camera)
        m_camera->StopScrollUpdate();
}

// Carries on the mode that checkTouch chose, one step per call. The hero is looked up afresh each
// time, so if the turn passes on during a walk or an aim, the hero is no longer driven, yet
// lifting the finger still returns the mode to idle.
void BossGameFrontLayer::processTouch() {
    if (!m_touches) return;
    WBossHero* own = ownHero();
    WBossHero* hero = GetCurrentChara() == own ? own : nullptr;
    BossHudView* bar = hud();
    const int first = m_touches->getPointStatus(0), second = m_touches->getPointStatus(1);
    const bool bothHeld = first == WTouches::Held && second == WTouches::Held;
    const auto fullOpacity = [bar] {
        if (bar) bar->setAllIntersectHudOpacity();
    };
    // Hands the camera to finger k. Its present point is stored as already handled, so the scroll
    // case waits for a real move before it shifts the view.
    const auto scrollFrom = [&](int k) {
        beginScrollAt(*m_touches, k);
        m_touchMode = FingersScroll;
        m_scrollPoint = toB2(m_touches->getPoint(k));
    };

    switch (m_touchMode) {
    case FingersZoom:
        if (bothHeld) {
            if (m_camera) m_camera->moveZoom(m_touches->getPoint(0), m_touches->getPoint(1));
            // Applied after each pinch step, since moveZoom may have gone below the limit: a scale
            // of 0.5 is put back to 0.65.
            if (scale() < kSmallestPinchScale) setScale(kSmallestPinchScale);
            return;
        }
        if (m_camera) m_camera->endZoom(m_touches->getPoint(0), m_touches->getPoint(1));
        // One finger stayed down, so the pinch goes on as a scroll with that finger. Both can't be
        // held here, as that case returned above.
        if (first == WTouches::Held || second == WTouches::Held) {
            scrollFrom(first == WTouches::Held ? 0 : 1);
        } else {
            fullOpacity();
            m_touchMode = FingersIdle;
        }
        return;

    case FingersScroll:
        if (bothHeld) {
            m_touchMode = FingersZoom;
            beginPinch(*m_touches);
            return;
        }
        // At most one finger moves the camera per call, with finger 0 asked first. A held finger
        // that hasn't moved is passed over, so the other one gets its chance.
        for (int k : {0, 1}) {
            const int status = k == 0 ? first : second;
            const b2Vec2 at = toB2(m_touches->getPoint(k));
            if (status != WTouches::Held || samePoint(at, m_scrollPoint)) continue;
            m_scrollPoint = at;
            moveScrollAt(*m_touches, k);
            return;
        }
        // Reached only when no held finger has moved in this call.
        for (int k : {0, 1}) {
            if ((k == 0 ? first : second) != WTouches::Released) continue;
            m_touchMode = FingersIdle;
            endScrollAt(*m_touches, k);
            if (k == 0 && hero) fullOpacity();
            return;
        }
        return;

    case FingersWalk:
        if (first == WTouches::Held) {
            // Asked again in each call, so the hero turns when the finger goes to his other side.
            // A result of -1 gives direction flag 1, another non-zero result gives 0, and 0 itself
            // means no step.
            const int beside = hero ? hero->TouchCheckBeginMove(m_touches->getTouch(0)) : 0;
            // Wider than the test in checkTouch: a walk begins only at runStatus 0 but goes on at
            // 1 and 2 as well.
            const bool mayWalk =
                hero && hero->runStatus >= 0 && hero->runStatus <= 2 && beside != 0;
            // A hero without energy left stands and sends nothing.
            if (mayWalk && hero->energy > 0) walkOwnHero(*hero, beside == -1 ? 1 : 0);
        } else if (first == WTouches::Released) {
            m_touchMode = FingersIdle;
            fullOpacity();
        }
        return;

    case FingersAim:
        if (bothHeld) {
            // A second finger cancels the shot.
            m_touchMode = FingersIdle;
            if (hero) hero->TouchControlEnd(true);
            fullOpacity();
        } else if (first == WTouches::Held) {
            if (hero && hero->runStatus == 0) hero->TouchControl(m_touches->getTouch(0));
        } else if (first == WTouches::Released) {
            // Set before the hero is tested, so the mode can't stay on aim when the turn has
            // passed on meanwhile.
            m_touchMode = FingersIdle;
            if (!hero) return;
            hero->TouchControlEnd(false);
            const b2Vec2 release = toB2(m_touches->getPoint(0));
            // A release 3 right and 4 down from the start is exactly 5 away, which is not more
            // than the slop, so nothing is fired and a bar that the aim had closed opens again.
            // The runStatus is read after TouchControlEnd, so the hero must still be at rest then.
            if (distance(release, m_aimStart) > kAimSlop && hero->runStatus == 0)
                fireOwnShot(*hero);
            else if (m_barWasOpen && bar)
                bar->openBar();
        }
        return;

    default: // idle, or locked after the game over
        return;
    }
}
