// The little dragon: its hop towards the kept target and its bite, in mid-hop too.
#include "battle/bosses/WBossLittleDragon.h"

#include "battle/sim/WBRect.h"
#include "battle/sim/fighters/WBossHero.h"

#include <algorithm>
#include <cmath>

WBossLittleDragon::WBossLittleDragon() {
    setScale(kScale);
}

eng::Ptr<WBossGuai> WBossLittleDragon::BuildGuai(const std::string& setName,
                                                 const std::string& partMap) {
    eng::Ptr<WBossLittleDragon> dragon =
        eng::Ptr<WBossLittleDragon>::adopt(new WBossLittleDragon());
    buildGeneric(*dragon, setName, partMap);
    dragon->SetLeftRight(FaceLeft);
    dragon->anchored = true;
    dragon->setAnimation(AnimStand);
    dragon->playRepeat();
    dragon->isBuilt = true;
    return dragon;
}

void WBossLittleDragon::SendMsgMove(b2Vec2 position, int direction, int steps) {
    SendEventToQueue(WBEvent::make(EvHop, MovePayload{position, steps}));
    SetLeftRight(direction);
    hopAttacked = false;
}

b2Vec2 WBossLittleDragon::hopDestination(b2Vec2 from, b2Vec2 target) {
    // The differences are truncated, not the coordinates.
    const int dx = int(target.x - from.x), dy = int(target.y - from.y);
    int dist = int(std::sqrt(float(dx * dx + dy * dy)));
    if (dist == 0) dist = 1;
    const float step = float(std::min(dist, kMaxHop));
    return b2Vec2(from.x + float(dx) / float(dist) * step, from.y + float(dy) / float(dist) * step);
}

void WBossLittleDragon::AiCtrl() {
    if (isDead || isLeft || runStatus != EvNormal || aiMode != AiMelee) return;
    if (!isActing || decisionMade) return;
    if (meleeIfInReach()) return;
    WBossHero* target = keepWalkTarget();
    if (!target) {
        isActing = false;
        decisionMade = true;
        return;
    }
    const b2Vec2 to = target->pos;
    const b2Vec2 destination = hopDestination(pos, to);
    const int direction = int(to.x - pos.x) > 0 ? FaceRight : FaceLeft;
    SendMsgMove(destination, direction, 0);
    sendMove(0, direction, destination);
}

bool WBossLittleDragon::ProcessMessage(int code) {
    if (code != EvWalkLeft && code != EvWalkRight && code != EvHop) return false;
    if (getAnimationStatus() != AnimMove) {
        setAnimation(AnimMove);
        playRepeat();
    }
    const MovePayload* hop = curEvent->dataAs<MovePayload>();
    hopTarget = hop && wb::finite(hop->point) ? hop->point : pos;
    hopDisplacement = hopTarget - pos;
    hopTimeLeft = kHopTime;
    return true;
}

bool WBossLittleDragon::ProcessStatusPre() {
    if (runStatus != EvWalkLeft && runStatus != EvWalkRight && runStatus != EvHop) return false;
    move();
    return true;
}

void WBossLittleDragon::move() {
    if (!curEvent || curEvent->isEnd()) return;
    if (hopAttacked) {
        isActing = false;
        endAndQueueNormal();
        return;
    }
    for (int side : {SideLeft, SideRight}) {
        if (!getCouldBeMeleeAttackHero(side)) continue;
        // The controlling client bites; the others get the bite from the relay.
        if (ctrlType != CtrlRemote) {
            SendMsgMeleeAttack(0, side);
            sendNearAttack(side);
        }
        keptTarget.reset();
        decisionMade = true;
        hopAttacked = true;
        return;
    }
    // The hop lasts whole frames: a second of frame times summed in float leaves a hair of time
    // above 0, which would carry the body one step past its target for a frame, where a hero
    // coming into reach would stop it on one client and not on another. The last step lands
    // on the target.
    if (hopTimeLeft > frameTime * 0.5f) {
        hopTimeLeft -= frameTime;
        accel.SetZero();
        if (hopTimeLeft > frameTime * 0.5f) {
            velocity = frameTime * hopDisplacement;
            updatePostion();
        } else {
            velocity.SetZero();
            prevPos = pos;
            pos = hopTarget;
        }
        setPosition(eng::Vec2(pos.x, pos.y));
        return;
    }
    pos = prevPos = hopTarget;
    setPosition(eng::Vec2(pos.x, pos.y));
    isActing = false;
    endAndQueueNormal();
}
