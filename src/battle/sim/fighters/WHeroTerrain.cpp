// The hero's body on the terrain: the fall and the walking steps, the fly that launches the
// hero like a shell, and the treasure chests it picks up by touching them.
#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WHero.h"
#include "core/WMusic.h"
#include "net/AbstractData.h"
#include "protocol/room/RoomMessages.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSoundTreasure = 11;
}

// The step runs only while isFalling is set, so a caller that wants the hero moved, as stepBack
// does, must set the flag first; a resting hero gets a default-built result. The position is cut
// to whole numbers, 103.8 becoming 103, and the flag is read after the step.
WHero::CollisionStep WHero::checkCollision() {
    if (!isFalling) return {};
    herosteps::groundStep(*this);
    return {static_cast<int>(pos.x), static_cast<int>(pos.y), isFalling};
}

void WHero::st_fly() {
    checkCollisionInFly();
}

void WHero::checkCollisionInFly() {
    herosteps::flyStep(*this, [this](BattleField& f, bool out) {
        // The scripted tutorial gets neither message. Otherwise a flight that went out returns the
        // camera to where it began, while any other ending sends the next-round message; both end
        // the current message only after sending the new one.
        if (f.m_rules.scriptedTutorial()) return;
        if (out) {
            f.SendMsgCenterToHero();
            f.EndCurrentMsg();
            f.centerCameraOn(flyStart, 0, 0.1f);
        } else {
            f.SendMsgNextRound();
            f.EndCurrentMsg();
        }
    });
}

bool WHero::CircleRectOverLap(b2Vec2 point, float radius, WTreasure* target, float targetRadius) {
    return herosteps::circleMeetsTreasure(*this, point, radius, target, targetRadius);
}

WTreasure* WHero::checkCollisionTreasure() {
    return herosteps::touchedTreasure(*this);
}

void WHero::pickUpTreasure() {
    if (!herosteps::pickUpTreasure(*this)) return;
    pq::logInfo("battle", "touch Treasure true");
    pq::logInfo("battle", "zzz TurnLaunchTreasureCount = 1");
}

void WHero::launchTreasure(WTreasure* treasure, WMover* picker) {
    if (!treasure) return;
    WMusic::shareMusic().PlaySound(kSoundTreasure);

    WBItemSkill record;
    record.name = treasure->name;
    record.treasureValue = treasure->value1;
    record.treasureValue2 = treasure->value2;
    record.kind = treasure->itemKind;
    // A null picker means that this hero took the chest itself.
    record.ProcessTreasure(this, picker ? picker : this);

    ShowSpecialEffect(treasure->itemKind == 1   ? EffectBlood
                      : treasure->itemKind == 4 ? EffectFrozen
                                                : EffectUse);

    const WBattleGlobal& global = WBattleGlobal::shared();
    const bool own = global.pairOk && playerId == global.pairOk->selfPlayerId;
    // Only the client whose own player is this hero reports the chest; the others play the same
    // pickup without reporting it here. While pairOk is null, own is false and nothing is
    // reported.
    if (own && treasure->isReported()) {
        if (BattleField* f = field())
            f->report(fieldreport::ChestTouched{global.roomId, playerId, treasure->id});
    }
}
