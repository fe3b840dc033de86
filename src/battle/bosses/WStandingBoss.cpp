// The standing bosses' relayed phase codes, their death with a spray of blasts and their ice.
#include "battle/bosses/WStandingBoss.h"

#include "battle/bosses/BossKit.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/shells/WBPreExplodes.h"
#include "core/WMusic.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"

namespace {

constexpr int kSoundGone = 14;
constexpr int kIceAnim = 1;

} // namespace

void WStandingBoss::SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) {
    SendEventToQueue(WBEvent::make(EvBuildGuai, SummonEntry{point, battleId, typeCode}));
}

// Returns false when relayedCode gives 0, leaving the event to the caller; true means that the
// code has been dealt with here, even if the boss didn't know it.
bool WStandingBoss::playRelayedCode(WBEvent& event, int least) {
    const int code = bosskit::relayedCode(event, least);
    if (code == 0) return false;
    runStatus = code;
    // A code the boss does not know would stay current for ever.
    if (!ProcessMessage(code)) endAndQueueNormal();
    return true;
}

// Starts the death and leaves its end to onBossDead, which runs after the given seconds.
void WStandingBoss::startStandingDeath(const char* lineKey, int x, int y, float seconds,
                                       bool hideBody, bool repeatDeath) {
    storyTalk(lineKey, x, y, false, true, true);
    if (layer) layer->EndCurrentMsg();
    if (BossField* field = bossField()) field->SendMsgZoomOut();
    const eng::Size size = contentSize();
    // Built once and kept as a child, so a repeated call only places and shows it again.
    if (!m_fireworks) {
        m_fireworks =
            WBPreExplodes::fireWorksWithBounderInPixel(eng::Size(size.width / 2, size.height / 2));
        if (m_fireworks) addChild(m_fireworks.get());
    }
    if (m_fireworks) {
        // Centred across the body, a quarter of the way up: a 200 wide spray on a 400 wide body
        // sits at x 100.
        m_fireworks->setPosition((size.width - m_fireworks->contentSize().width) * 0.5f,
                                 size.height * 0.25f);
        m_fireworks->setVisible(true);
    }
    setAnimation(AnimDie1);
    if (repeatDeath)
        playRepeat();
    else
        playOnce();
    // Dead from this moment, though the body stays visible until onBossDead, which reads hideBody
    // from the field.
    isDead = true;
    hidesOnDeath = hideBody;
    // The callback holds its own reference, so the boss outlives the delay even if its other
    // owners let go.
    eng::Ptr<WStandingBoss> self(this);
    runAction(eng::Sequence::create({eng::DelayTime::create(seconds),
                                     eng::CallFunc::create([self] { self->onBossDead(); })})
                  .get());
}

void WStandingBoss::onBossDead() {
    WMusic::shareMusic().PlaySound(kSoundGone);
    if (m_fireworks) m_fireworks->setVisible(false);
    if (hidesOnDeath) setVisible(false);
}

void WStandingBoss::prepareIce(const char* set, const char* animation, float delay, float scale) {
    // The ice is made once; later calls keep the first set, delay and scale.
    if (frozenSprite) return;
    frozenSprite = zrQoxSprite::node();
    WAnimationManagerQox::addAnimationToCharater(set, animation, frozenSprite.get(), kIceAnim,
                                                 zrQoxEquipMap(), delay);
    frozenSprite->setVisible(false);
    frozenSprite->setScale(scale);
    // Added to the field and not to the boss, so it doesn't inherit the boss's scale, rotation or
    // visibility.
    if (layer && layer->fieldNode()) layer->fieldNode()->addChild(frozenSprite.get());
}
