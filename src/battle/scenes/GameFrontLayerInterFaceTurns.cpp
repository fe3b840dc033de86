// The steps of the turn and camera machine that every battle layer takes alike: the round
// change, the wind, the camera's turn-start glide, its follow of a shell and its bounce, and the
// pet's attack. Each layer's screen table calls them with its own numbers.
#include "battle/scenes/GameFrontLayerInterFace.h"

#include "battle/scenes/loading/PanZoomController.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMover.h"
#include "battle/sim/fighters/WPet.h"
#include "core/WMusic.h"

#include <cmath>

namespace {

constexpr int kRoundSound = 10;
// followShellStep moves the camera for these two statuses alone; a shell of any other status
// leaves it where it is.
constexpr int kShellFlying = 0, kShellExploding = 1;
/// Pet orders by attack.
constexpr int kMeleePetOrder = 18, kShootingPetOrder = 4, kPlanePetOrder = 24;
constexpr int kPetAttackOver = 22;
// The default currentPetType of -1 matches none of these kinds, so queuePetAttack queues nothing
// for it.
constexpr int kMeleePet = 0, kPlanePet = 1, kShootingPet = 2;

} // namespace

// The round change ---------------------------------------------------------------------------

void GameFrontLayerInterFace::setWindLevel() {
    // The record's level must be stored before this runs. Level 6 reaches the shells as a wind of
    // (0.06, 0).
    const int level = WBattleGlobal::shared().windLevel;
    showWindLevel(level);
    applyWindLevel(level);
}

bool GameFrontLayerInterFace::beginRoundIfOpened() {
    WBattleGlobal& record = WBattleGlobal::shared();
    if (!record.roundFlag) return false;
    ++m_roundNumber;
    showRoundNumber(m_roundNumber);
    m_roundBannerPending = true;
    // Clearing the flag consumes the round: a second call before the next turn message returns
    // false and cannot count the round twice.
    record.roundFlag = 0;
    return true;
}

void GameFrontLayerInterFace::raiseRoundBanner() {
    if (!m_roundBannerPending) return;
    slideRoundBanner();
    WMusic::shareMusic().PlaySound(kRoundSound);
    m_roundBannerPending = false;
}

// The camera ---------------------------------------------------------------------------------

bool GameFrontLayerInterFace::cameraPauses(float seconds) {
    // Whoever starts a pause must set m_stateTime to 0, as enterCameraState does for the turn
    // camera. With frames of 0.25 s and a pause of 0.5 s, the calls give true, true (exactly 0.5
    // still pauses), then false.
    m_stateTime += m_frameTime;
    return m_stateTime <= seconds;
}

bool GameFrontLayerInterFace::turnCameraArrives(float targetScale, b2Vec2 point) {
    zoomStep(targetScale, m_frameTime);
    // The glide's result is taken before the scale test: inside the && it would be skipped while
    // the zoom is still 0.1 or more away, and the camera would zoom first and glide afterwards.
    const bool arrived = cameraStep(point, 5 * m_frameTime);
    return std::fabs(scale() - targetScale) < 0.1f && arrived;
}

void GameFrontLayerInterFace::followShellStep(b2Vec2 at, int status, float flownSeconds,
                                              float zoomTarget) {
    if (status != kShellFlying && status != kShellExploding) return;
    if (flownSeconds > 0.2f) zoomStep(zoomTarget, m_frameTime);
    cameraStep(at, 5 * m_frameTime);
    // The bounce starts after this frame's glide because startBounce takes the layer's position at
    // that moment as the centre of the shaking.
    if (status == kShellExploding) startBounce(at);
}

void GameFrontLayerInterFace::startBounce(b2Vec2 point) {
    const eng::Vec2 at = positionInPixels();
    // The spring refuses the point of its last bounce. Without that, a shell still exploding when
    // playBounce returns to following would start the same bounce again and again.
    if (!m_spring.start(point, b2Vec2(at.x, at.y))) return;
    m_screenState = machineCodes().bounceScreen;
}

void GameFrontLayerInterFace::playBounce() {
    const int followShells = machineCodes().followShellsScreen;
    if (!m_spring.running()) {
        m_screenState = followShells;
        return;
    }
    // Following goes first, since the position it leaves is overwritten below by the spring's; its
    // zoom is what remains.
    followFirstShell();
    b2Vec2 at = m_spring.step(m_frameTime);
    if (m_spring.running()) at = shakeBounce(at);
    setPositionInPixels(eng::Vec2(at.x, at.y));
    // The step above can end the bounce, so the state is left in the same frame; that last frame
    // takes the spring's position without shakeBounce.
    if (!m_spring.running()) m_screenState = followShells;
}

void GameFrontLayerInterFace::centreOnActor(const WMover* actor) {
    if (actor) cameraStep(actor->pos, 1.0f);
    // The event ends even without an actor; left open, it would hold back every later event of
    // channel 0.
    EndCurrentMsg();
}

void GameFrontLayerInterFace::zoomOutOverMap() {
    // Without a camera the limit is the current scale, so the zoom stands still. Otherwise a tenth
    // of the remaining gap closes per call, whatever the frame time: from 1.0 towards 0.5 the
    // scale goes to 0.95, then 0.905.
    const float limit = m_camera ? m_camera->m_zoomOutLimit : scale();
    setScale(scale() + (limit - scale()) * 0.1f);
    cameraStep(b2Vec2(contentSize().width / 2, contentSize().height / 2), 0.2f);
}

// The camera events and the end of a turn -----------------------------------------------------

void GameFrontLayerInterFace::enterCameraState(WBEvent& event) {
    const MachineCodes& codes = machineCodes();
    const int code = event.type;
    if (code == codes.toInput) {
        m_screenState = codes.inputScreen;
        m_touchMode = FingersIdle;
        event.End();
    } else if (code == codes.turnCamera) {
        m_screenState = codes.turnCameraScreen;
        m_stateTime = 0;
    } else if (code == codes.followShells) {
        m_screenState = codes.followShellsScreen;
    } else if (code == codes.followActor) {
        m_screenState = codes.followActorScreen;
    } else if (code == codes.centreOnActor) {
        m_screenState = codes.centreOnActorScreen;
    } else if (code == codes.zoomOut) {
        m_screenState = codes.zoomOutScreen;
        m_touchMode = FingersLocked;
    }
}

void GameFrontLayerInterFace::waitForShells(bool ownShot) {
    m_screenState = machineCodes().waitShellsScreen;
    m_shotFired = true;
    showTurnTimer(false);
    if (!ownShot) return;
    // Taken at the moment of the shot, before the camera leaves to follow the shells.
    m_ownShotScale = scale();
    if (m_camera) {
        const eng::Vec2 centre = m_camera->getCurScreanCenter();
        m_ownShotCentre = b2Vec2(centre.x, centre.y);
    }
}

// Two flags, shot fired and pet done, tell where the turn stands. Both false is a fresh turn:
// input opens. Shot fired with a pet to follow: the pet is queued and the flags become false and
// true. The next call then finds the pet done, reports the turn ended and clears both flags.
void GameFrontLayerInterFace::checkNextRound() {
    const MachineCodes& codes = machineCodes();
    if (!m_shotFired && !m_petAttackDone) {
        m_acceptServerMessage = true;
        SendEventToQueue(std::make_unique<WBEvent>(codes.toInput, WBEvent::Main));
        showTurnTimer(true);
        m_screenState = codes.idleScreen;
        return;
    }
    if (!m_petAttackDone && petAttackFollows()) {
        m_acceptServerMessage = false;
        queuePetAttack(currentPetType());
        m_screenState = codes.idleScreen;
        m_shotFired = false;
        // Without this mark the next call would see both flags false and open input again for a
        // turn already played.
        m_petAttackDone = true;
        return;
    }
    m_acceptServerMessage = true;
    SendMsgNextRound();
    m_shotFired = false;
    m_petAttackDone = false;
    showTurnEndFace();
}

// The pet's attack ---------------------------------------------------------------------------

void GameFrontLayerInterFace::queuePetAttack(int petType) {
    const MachineCodes& codes = machineCodes();
    switch (petType) {
    case kMeleePet:
        return SendEventToQueue(std::make_unique<WBEvent>(codes.petMelee, WBEvent::Main));
    case kPlanePet:
        return SendEventToQueue(std::make_unique<WBEvent>(codes.petPlane, WBEvent::Main));
    case kShootingPet:
        return SendEventToQueue(std::make_unique<WBEvent>(codes.petShoot, WBEvent::Main));
    default: return;
    }
}

// A code that is neither melee nor shooting counts as the plane attack, so the caller must pass
// one of the three pet codes.
void GameFrontLayerInterFace::enterPetAttack(int code) {
    const MachineCodes& codes = machineCodes();
    m_screenState = code == codes.petMelee   ? codes.petMeleeScreen
                    : code == codes.petShoot ? codes.petShootScreen
                                             : codes.petPlaneScreen;
}

void GameFrontLayerInterFace::orderPet(WPetBody& pet) {
    const MachineCodes& codes = machineCodes();
    // The order is chosen from the screen state, so it must be sent before the state changes
    // below. That change also keeps the pet from being ordered again in the next frame.
    pet.SendMsgToPet(m_screenState == codes.petMeleeScreen   ? kMeleePetOrder
                     : m_screenState == codes.petShootScreen ? kShootingPetOrder
                                                             : kPlanePetOrder);
    m_screenState = codes.waitPetScreen;
}

bool GameFrontLayerInterFace::takePetAttackOver(WPetBody& pet) {
    if (pet.petEventState() != kPetAttackOver) return false;
    // Resetting the state makes the report count once; later calls return false until the pet
    // reports again.
    pet.setPetEventState(0);
    return true;
}
