#pragma once
/// The base of the big bosses that stand at one place and act by phase codes: the controlling
/// client queues a code on its own copy and sends it to the others, whose copies receive it in a
/// melee event's second number and play the same phase. It also holds their death with a spray
/// of blasts and their own look of the frozen state.
#include "battle/bosses/WBossGuai.h"
#include "battle/sim/shells/WBPreExplodes.h"

class WStandingBoss : public WBossGuai {
public:
    /// Queues a phase code without payload on the main queue.
    void SendMsgToEvent(int code) { queue(code); }
    /// Sends a phase code to the other clients (71/47).
    void synchroClients(int code) const { sendNearAttack(code); }
    /// The end of the death sequence.
    virtual void onBossDead();
    /// A standing boss summons nothing by default: the event only keeps the queue in step.
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;

    eng::Ptr<WBPreExplodes> m_fireworks;

protected:
    WStandingBoss() = default;

    /// A melee event whose second number is at least `least` carries a relayed phase code: the
    /// run status becomes it and the hook plays it. True when the event was such a code.
    bool playRelayedCode(WBEvent& event, int least);
    /// The death: the line, the layer's zoom-out, the spray of blasts over the body, the death
    /// animation repeating, then after `seconds` `onBossDead` (sound, the spray hidden, and the
    /// body too when `hideBody`).
    void startStandingDeath(const char* lineKey, int x, int y, float seconds, bool hideBody,
                            bool repeatDeath);
    /// Builds the ice sprite with the boss's own look before the common freeze shows it.
    void prepareIce(const char* set, const char* animation, float delay, float scale);

    bool hidesOnDeath = true;
};
