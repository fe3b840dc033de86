// The local player's fingers in the battle: camera moves and the own hero's walk, aim and shot.
#include "base/Log.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/GameFrontLayerActions.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "protocol/battle/BattleMessages.h"

#include <cmath>

namespace {

/// A press that moves less than this stays a press; an aim released closer fires nothing.
constexpr float kStillDistance = 5.0f;
/// A still press beside the hero walks after this long.
constexpr float kWalkDelay = 0.3f;
/// The pinch never makes the battlefield smaller than this.
constexpr float kSmallestPinchScale = 0.65f;

float distance(b2Vec2 a, b2Vec2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

b2Vec2 toB2(eng::Vec2 v) {
    return b2Vec2(v.x, v.y);
}

// Index i stands for the same hero in every column, and count is taken from the same list, so a
// reader can pair them. The columns are appended to and never cleared, so the request passed in
// has to be a fresh one.
template <typename Request>
void fillHeroLists(Request& request, const std::vector<eng::Ptr<WHero>>& heroes) {
    request.count = static_cast<int32_t>(heroes.size());
    for (const eng::Ptr<WHero>& hero : heroes) {
        request.playerIds.push_back(hero->playerId);
        request.curPositionX.push_back(WBUtil::floatToInt(hero->pos.x));
        request.curPositionY.push_back(WBUtil::floatToInt(hero->pos.y));
    }
}

bool isOwn(const WHero* hero) {
    return hero && hero->ctrlType == WHero::OwnPlayer;
}

void walkOneStep(GameFrontLayer& layer, WHero& hero, int directionFlag) {
    // The layer sends the step when the fighter takes it.
    layer.SendMsgMoverPlayer(hero.playerId, hero.pos, directionFlag, 1, true);
}

} // namespace

// The start and launch come from the caller rather than from the hero, so the request carries the
// values read when the shot was fired. The positions of all heroes in m_heroes travel with it, the
// shooter's included.
void sendBattleShot(GameFrontLayer& layer, const WHero& hero, b2Vec2 start, b2Vec2 launch,
                    int facing) {
    auto shot = std::make_unique<BATTLE_Shoot>();
    shot->roomId = WBattleGlobal::shared().roomId;
    shot->playerId = hero.playerId;
    shot->velocityX = WBUtil::floatToInt(launch.x);
    shot->velocityY = WBUtil::floatToInt(launch.y);
    shot->facing = static_cast<uint8_t>(facing);
    shot->pointX = WBUtil::floatToInt(start.x);
    shot->pointY = WBUtil::floatToInt(start.y);
    fillHeroLists(*shot, layer.m_heroes);
    layer.sendRequest(std::move(shot));
}

// Gives other files a way to the step, since walkOneStep is local to this one.
void sendBattleMove(GameFrontLayer& layer, WHero& hero, int directionFlag) {
    walkOneStep(layer, hero, directionFlag);
}

namespace {

// Start, launch and facing are copied once, so the layer's own message and the server request
// carry the same numbers. A flight takes the first branch and returns: it sends no attribute
// report, does not touch m_acceptServerMessage and leaves the bar's opacity alone.
void fireOwnShot(GameFrontLayer& layer, WHero& hero) {
    WHud* bar = layer.hud();
    if (bar) bar->disableHud();
    const b2Vec2 start = hero.shootPos, launch = hero.shootVelocity;
    const int facing = hero.leftRight;
    if (hero.isFly) {
        layer.SendMsgFly(start, launch, facing);
        auto fly = std::make_unique<BATTLE_Fly>();
        fly->roomId = WBattleGlobal::shared().roomId;
        fly->playerId = hero.playerId;
        fly->velocityX = WBUtil::floatToInt(launch.x);
        fly->velocityY = WBUtil::floatToInt(launch.y);
        fly->facing = static_cast<uint8_t>(facing);
        fly->value6 = hero.isSkillFly ? 1 : 0;
        fly->pointX = WBUtil::floatToInt(start.x);
        fly->pointY = WBUtil::floatToInt(start.y);
        fillHeroLists(*fly, layer.m_heroes);
        layer.sendRequest(std::move(fly));
        return;
    }
    // The attribute report goes out ahead of the shot request. While m_acceptServerMessage is
    // false, replayQueuedMessage leaves the queued server messages where they are.
    layer.SendPlayerBattleAttribute();
    layer.m_acceptServerMessage = false;
    layer.SendMsgShoot(start, launch, facing);
    sendBattleShot(layer, hero, start, launch, facing);
    if (bar) bar->setAllIntersectHudOpacity();
}

} // namespace

// Chooses a gesture from the state of two fingers, and only while the mode is idle. Once a mode is
// set this method returns at its first line, and processTouch moves the gesture on until it sets
// the mode back to idle.
void GameFrontLayer::checkTouch() {
    if (m_touchMode != TouchIdle || !m_touches) return;
    WHero* hero = GetCurrentHero();
    WHud* bar = hud();
    const int first = m_touches->getPointStatus(0), second = m_touches->getPointStatus(1);
    eng::Touch* touch = m_touches->getTouch(0);
    const b2Vec2 point = toB2(m_touches->getPoint(0));

    // The heads-up display has the first say on a new press of the own hero's player.
    if (isOwn(hero) && first == WTouches::Pressed && second == WTouches::Free && bar &&
        bar->ProcessTouch(touch))
        m_hudTookTouch = true;
    if (!hero) return;

    // The pinch is tested first and does not ask m_hudTookTouch, so two held fingers zoom even
    // when the first press went to the heads-up display.
    if (first == WTouches::Held && second == WTouches::Held) {
        if (m_camera) {
            m_camera->StopScrollUpdate();
            m_camera->beginZoom(m_touches->getPoint(0), m_touches->getPoint(1));
        }
        m_touchMode = TouchZoom;
    } else if (first == WTouches::Held) {
        if (!m_hudTookTouch) {
            // The distance runs from the press, not from the last frame, so a slow drift still
            // becomes a scroll. A press at (100, 100) now held at (103, 104) is exactly 5 away,
            // which is no longer still.
            if (distance(point, m_pressPoint) < kStillDistance) {
                int beside = hero->TouchCheckBeginMove(touch);
                pq::logInfo("battle", "ZZZ : lpCurHero->getCtrlType() = ", hero->getCtrlType(),
                            ",lpCurHero->getRunStatus() = ", hero->getRunStatus(),
                            ", lpCurHero->TouchCheckBeginMove() = ", beside,
                            ",m_lpTouches->getTouch(0) = ", touch ? touch->id() : 0);
                if (hero->ctrlType == WHero::OwnPlayer && hero->runStatus == 0 && beside != 0) {
                    // Time adds up over frames: with frames of 0.125 s the sum is 0.125, 0.25,
                    // then 0.375, and the walk begins on the third. A frame that fails the test
                    // above pauses the count without clearing it; a walk, a scroll or a lifted
                    // finger clears it.
                    m_pressTime += m_frameTime;
                    if (m_pressTime > kWalkDelay) {
                        m_pressTime = 0;
                        m_touchMode = TouchWalk;
                    }
                }
            } else {
                m_pressTime = 0;
                m_touchMode = TouchScroll;
                if (m_camera) {
                    m_camera->recordScrollPoint(touch);
                    m_camera->beginScroll(touchInField(touch));
                }
                // processTouch moves the view only when the finger differs from this point, so it
                // has to start at the finger's present place.
                m_scrollPoint = point;
            }
        }
    } else if (first == WTouches::Pressed) {
        if (!m_hudTookTouch) {
            m_pressPoint = point;
            // Aiming begins on the press itself, without the wait a walk needs. If the hero does
            // not take the press, the mode stays idle and the next held frame decides between walk
            // and scroll.
            if (hero->ctrlType == WHero::OwnPlayer && hero->runStatus == 0 &&
                hero->TouchCheckBeginControl(touch)) {
                hero->TouchControlStart();
                m_touchMode = TouchAim;
                m_aimStart = point;
                m_aimCharaPos = toB2(hero->positionInPixels());
                // Remembered because the bar closes for the aim: processTouch opens it again when
                // the aim ends without a shot, but only if it was open before.
                m_barWasOpen = bar && bar->getIsOpen();
                if (m_barWasOpen) bar->closeBar();
            }
        }
    } else {
        m_pressTime = 0;
        m_hudTookTouch = false;
    }
    if (m_touchMode != TouchIdle && m_touchMode != TouchScroll && m_camera)
        m_camera->StopScrollUpdate();
}

// Carries the current mode one step further, and each case decides for itself when to leave.
// Unlike checkTouch it goes on without a current hero, so a scroll or pinch under way can still
// finish.
void GameFrontLayer::processTouch() {
    if (!m_touches) return;
    WHero* hero = GetCurrentHero();
    WHud* bar = hud();
    const int first = m_touches->getPointStatus(0), second = m_touches->getPointStatus(1);
    const bool bothHeld = first == WTouches::Held && second == WTouches::Held;

    switch (m_touchMode) {
    case TouchZoom:
        if (bothHeld) {
            if (m_camera) m_camera->moveZoom(m_touches->getPoint(0), m_touches->getPoint(1));
            // The limit is applied after the camera has moved, so a pinch that reaches 0.5 is put
            // back to 0.65 in the same call.
            if (scale() < kSmallestPinchScale) setScale(kSmallestPinchScale);
        } else if (first == WTouches::Held || second == WTouches::Held) {
            // One finger has left the pinch. The zoom is closed first, then the remaining finger k
            // starts a scroll from its own place, so the view does not jump to the finger that was
            // lifted.
            const int k = first == WTouches::Held ? 0 : 1;
            if (m_camera) {
                m_camera->endZoom(m_touches->getPoint(0), m_touches->getPoint(1));
                m_camera->recordScrollPoint(m_touches->getTouch(k));
                m_camera->beginScroll(touchInField(m_touches->getTouch(k)));
            }
            m_touchMode = TouchScroll;
            m_scrollPoint = toB2(m_touches->getPoint(k));
        } else {
            if (m_camera) m_camera->endZoom(m_touches->getPoint(0), m_touches->getPoint(1));
            if (bar) bar->setAllIntersectHudOpacity();
            m_touchMode = TouchIdle;
        }
        return;

    case TouchScroll: {
        const b2Vec2 p0 = toB2(m_touches->getPoint(0)), p1 = toB2(m_touches->getPoint(1));
        if (bothHeld) {
            m_touchMode = TouchZoom;
            if (m_camera) {
                m_camera->StopScrollUpdate();
                m_camera->beginZoom(m_touches->getPoint(0), m_touches->getPoint(1));
            }
        } else if (first == WTouches::Held &&
                   (p0.x != m_scrollPoint.x || p0.y != m_scrollPoint.y)) {
            m_scrollPoint = p0;
            eng::Touch* touch = m_touches->getTouch(0);
            if (m_camera) {
                m_camera->recordScrollPoint(touch);
                if (isOwn(hero)) m_camera->addBottomExpand();
                m_camera->moveScroll(touchInField(touch));
                // The bar stays open while the view shows the room below the map.
                if (isOwn(hero) && bar) {
                    // m_isOverBottom is read after moveScroll, so the bar follows the position
                    // this movement led to.
                    if (m_camera->m_isOverBottom)
                        bar->forceOpenBar();
                    else
                        bar->resetForceOpenBar();
                }
            }
        } else if (second == WTouches::Held &&
                   (p1.x != m_scrollPoint.x || p1.y != m_scrollPoint.y)) {
            // Reached when a pinch ended with the second finger still down. This branch only
            // scrolls; the room below the map and the forced bar belong to the first finger's
            // branch.
            m_scrollPoint = p1;
            eng::Touch* touch = m_touches->getTouch(1);
            if (m_camera) {
                m_camera->recordScrollPoint(touch);
                m_camera->moveScroll(touchInField(touch));
            }
        } else if (first == WTouches::Released) {
            m_touchMode = TouchIdle;
            if (m_camera) {
                m_camera->recordScrollPoint(m_touches->getTouch(0));
                m_camera->endScroll(touchInField(m_touches->getTouch(0)));
            }
            if (isOwn(hero) && bar) bar->setAllIntersectHudOpacity();
        } else if (second == WTouches::Released) {
            m_touchMode = TouchIdle;
            if (m_camera) m_camera->endScroll(touchInField(m_touches->getTouch(1)));
        }
        return;
    }

    case TouchWalk:
        if (first == WTouches::Held) {
            // The side is asked again in every call, so the hero turns when the finger passes to
            // his other side: -1 sends direction flag 1, any other nonzero answer sends 0. A walk
            // begins only at runStatus 0 but continues through 0 to 2. Without energy no step is
            // sent, and the mode still lasts until release.
            int beside = hero ? hero->TouchCheckBeginMove(m_touches->getTouch(0)) : 0;
            bool mayWalk = hero && hero->ctrlType == WHero::OwnPlayer && hero->runStatus >= 0 &&
                           hero->runStatus <= 2 && beside != 0 && hero->energy > 0;
            if (mayWalk) walkOneStep(*this, *hero, beside == -1 ? 1 : 0);
        } else if (first == WTouches::Released) {
            if (WBNotScaleLayer* hints = overlay()) hints->showFingerLeft(true);
            m_touchMode = TouchIdle;
            if (bar) bar->setAllIntersectHudOpacity();
        }
        return;

    case TouchAim:
        if (bothHeld) {
            // A second finger cancels the shot.
            m_touchMode = TouchIdle;
            // The mode is already idle here, so with both fingers still down the next checkTouch
            // can begin a zoom.
            if (isOwn(hero)) hero->TouchControlEnd(true);
            if (m_barWasOpen && bar) bar->openBar();
        } else if (first == WTouches::Held) {
            if (isOwn(hero) && hero->runStatus == 0) {
                hero->TouchControl(m_touches->getTouch(0));
                if (bar) bar->setAllIntersectHudOpacity();
            }
        } else if (first == WTouches::Released) {
            if (m_camera) m_camera->resetBottomExpand();
            if (WBNotScaleLayer* hints = overlay()) hints->showFingerLeft(false);
            m_touchMode = TouchIdle;
            if (isOwn(hero)) {
                // The control ends before the shot is decided, and fireOwnShot reads shootPos and
                // shootVelocity afterwards, so both must hold the launch once this call returns.
                // An aim from (200, 100) released at (203, 104) measures exactly 5 and fires
                // nothing.
                hero->TouchControlEnd(true);
                const b2Vec2 release = toB2(m_touches->getPoint(0));
                if (distance(release, m_aimStart) > kStillDistance && hero->runStatus == 0)
                    fireOwnShot(*this, *hero);
                else if (m_barWasOpen && bar)
                    bar->openBar();
            }
        }
        return;

    default: // idle, or locked after the game over
        return;
    }
}

// Reports the own hero of WBattleGlobal, whoever has the turn, and sends nothing while there is
// none. Attack, defence and value11 are written after fillAttributeReport, so these assignments
// have the last word.
void GameFrontLayer::SendPlayerBattleAttribute() {
    WHero* own = WBattleGlobal::shared().ownHero;
    if (!own) return;
    auto report = std::make_unique<BATTLE_SendPlayerBattleAttribute>();
    report->roomId = WBattleGlobal::shared().roomId;
    report->playerId = own->playerId;
    fillAttributeReport(*report, *own);
    report->attack = own->attack;
    report->defence = own->defence;
    report->value11 = own->statA;
    sendRequest(std::move(report));
}
