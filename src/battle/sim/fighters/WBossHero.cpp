// The boss-map hero's creation, frame, per-turn reset, pet, shots and body on the terrain.
#include "battle/sim/fighters/WBossHero.h"

#include "base/Format.h"
#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroLooks.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WBossBullet.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "net/AbstractData.h"
#include "protocol/account/AccountMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WImage.h"

// Builds the boss-map hero and runs its frame; most methods hand the hero to shared herosteps
// functions, which work on its fields. BuildHero assembles the sprites and sets isBuilt, and from
// then on update plays the hero: processEventQueue starts the next queued event and ProcessStatus
// calls the step of the running one, including the shooting and flying steps defined here. The
// layer may be null, so several methods test it before they report, draw or send. The assertion
// stops the build when the hero no longer offers what the herosteps functions require.
static_assert(herosteps::SteppedHero<WBossHero>);

namespace {

constexpr int kSoundShoot = 13, kSoundTreasure = 11;
constexpr const char* kShieldSet = "monsterEfficient";
constexpr const char* kShieldAnimation = "boss3Efficient4";

} // namespace

WBossHero::WBossHero() {
    setTag(kTag);
    charaType = Player;
    // The method is virtual, but a call from a constructor reaches this class's version and not
    // that of a class derived from it.
    PropertyRoundClear();
}

WBossHero::~WBossHero() {
    // The portrait and the pet go with their handles; the rest is the base's.
    unscheduleUpdate();
}

eng::Ptr<WBossHero> WBossHero::BuildHero(const std::vector<std::string>& parts, int sex,
                                         int attackStyle) {
    eng::Ptr<WBossHero> hero = eng::Ptr<WBossHero>::adopt(new WBossHero());
    hero->attackStyle = attackStyle;
    HeroLooks looks = HeroLooks::build(*hero, parts, sex, attackStyle, false);
    hero->flyAnim = std::move(looks.flyAnim);
    hero->bigFlyAnim = std::move(looks.bigFlyAnim);
    hero->blastAnim = std::move(looks.blastAnim);
    hero->frozenAnim = std::move(looks.frozenAnim);
    hero->burnImage = std::move(looks.craterBurn);
    hero->craterMask = std::move(looks.craterMask);
    hero->portrait = std::move(looks.portrait);
    hero->plainAvatar = std::move(looks.plainAvatar);
    hero->effectSprite = std::move(looks.effectSprite);
    hero->angrySprite = std::move(looks.angrySprite);
    // The blast reach goes into hitRadius and the direct-hit radius into halfRadius, so halfRadius
    // is not half of anything. The radius set below is a third value that does not come from the
    // looks.
    hero->hitRadius = looks.blastReachRadius;
    hero->halfRadius = looks.directHitRadius;
    hero->centreOffset = b2Vec2(0, 20);
    hero->radius = 10;

    // The twins' shield over the hero, hidden until they give it.
    hero->shieldSprite = zrQoxSprite::node();
    // Registers the animation under the id EffectShield, the same id ShowSpecialEffect selects on
    // this sprite when the shield is given.
    WAnimationManagerQox::addAnimationToCharater(kShieldSet, kShieldAnimation,
                                                 hero->shieldSprite.get(), EffectShield,
                                                 zrQoxEquipMap{}, 0.1f, false);
    hero->shieldSprite->setVisible(false);
    // Children are placed from the hero's lower left corner, so size times anchor puts the shield
    // on the hero's own anchor. A size of 100 by 80 with an anchor of 0.5, 0.5 gives 50, 40.
    const eng::Size size = hero->contentSize();
    hero->shieldSprite->setPosition(size.width * hero->anchorPoint().x,
                                    size.height * hero->anchorPoint().y);
    hero->addChild(hero->shieldSprite.get());

    // The scale applies to children too, so the shield shrinks together with the body.
    hero->setScale(kScale);
    // Comes last because update returns at once until this is set; a half-assembled hero therefore
    // plays no events.
    hero->isBuilt = true;
    return hero;
}

int WBossHero::loggedInRoleId() {
    const auto& actor = WKVT_GLOBAL.account.actorInfo;
    return actor ? actor->playerId : -1;
}

BossField* WBossHero::bossField() const {
    return layer ? layer->bossField() : nullptr;
}

void WBossHero::onEnter() {
    zrQoxSprite::onEnter();
    // Events queued before the hero enters the scene are dropped here, so anything that must be
    // played has to be sent afterwards. The round reset runs again because maxEnergy is filled in
    // only after the constructor's own reset.
    ClearEventQueue();
    PropertyRoundClear();
}

// The order matters: the frame time is stored before the steps run, and the queue goes before
// ProcessStatus so that an event started in this frame can also take its first step in it.
void WBossHero::update(float dt) {
    if (!isBuilt) return;
    frameTime = dt;
    herosteps::updateRageBadge(*this);
    if (charaType == Player) pickUpTreasure();
    processEventQueue();
    ProcessStatus();
}

void WBossHero::draw(eng::Renderer& renderer) {
    zrQoxSprite::draw(renderer);
    // The preview dots are handled from draw, so they follow drawn frames and are not held back by
    // isBuilt.
    herosteps::flowDots(*this);
}

// Puts the next attack back to one plain, uncritical bullet and refills the energy. Items and
// skills that change these fields must act after the reset, or their effect on the shot is lost.
void WBossHero::PropertyRoundClear() {
    // The own weapon-skill state is the layer's per-turn tick's to clear.
    energy = static_cast<float>(maxEnergy);
    isCritical = false;
    attackMultiple = 1;
    attackTimes = 1;
    bulletNum = 1;
    isBigSkill = false;
    bulletKind = BulletPlain;
    isSkillFly = false;
    isFly = false;
}

bool WBossHero::isSettling() const {
    return herosteps::stillSettling(*this);
}

// Hides the hero and its pet without detaching them or touching the event queue; the two flags are
// what tells other code that the player is out.
void WBossHero::setPlayerLose() {
    isLeft = true;
    isPlayerLose = true;
    setVisible(false);
    if (isHavePet() && pet) pet->setVisible(false);
}

void WBossHero::refreshHud() {
    if (!layer || layer->m_rules.scriptedTutorial()) return;
    layer->updateHud();
}

void WBossHero::buildAiCombination() {
    herosteps::buildAiCombination(*this);
}

// Pet --------------------------------------------------------------------------------------

void WBossHero::buildPet() {
    // petKind starts at -1 and means a pet only from 1 up. Both petKind and petType must be set
    // before this call; a type outside the three cases leaves pet null, which is why users of pet
    // test the pointer.
    if (!isHavePet()) return;
    switch (petType) {
    case WPetBody::Melee: pet = WBossAttackPet::buildPet(this); break;
    case WPetBody::Plane: pet = WBossPlanePet::buildPet(this); break;
    case WPetBody::Shooting: pet = WBossShootPet::buildPet(this); break;
    default: break;
    }
}

void WBossHero::initPetData(WBossPet* target) {
    // weaponKind carries the hero's attack damage here, as it does for the shells, so the pet
    // receives a damage number and not a weapon id.
    if (target) herosteps::initPetData(*this, *target, weaponKind);
}

b2Vec2 WBossHero::getPetPosition() const {
    return herosteps::petPosition(*this);
}

void WBossHero::updatePetPosition() {
    herosteps::updatePetPosition(*this);
}

void WBossHero::updatePetOpacity() {
    herosteps::updatePetOpacity(*this);
}

// Aiming -----------------------------------------------------------------------------------

int WBossHero::TouchCheckBeginMove(eng::Touch* touch) {
    return herosteps::touchBeginMove(*this, touch);
}

bool WBossHero::TouchCheckBeginControl(eng::Touch* touch) {
    return herosteps::touchBeginControl(*this, touch);
}

void WBossHero::TouchControlStart() {
    herosteps::touchControlStart(*this);
}

void WBossHero::TouchControl(eng::Touch* touch) {
    herosteps::touchControl(*this, touch);
}

void WBossHero::TouchControlEnd(bool flag) {
    (void)flag;
    herosteps::touchControlEnd(*this);
}

// Shooting ---------------------------------------------------------------------------------

void WBossHero::st_shoot() {
    herosteps::stShoot(*this);
}

void WBossHero::st_shoot_calc() {
    BattleField* f = layer;
    // The pairing's attack is the damage, its float attack the blast radius.
    const int damage = weaponKind;
    // The cast drops any fraction, so 60.8 becomes 60. The pairing fills attack from an integer
    // column, and such a value passes unchanged.
    const int blast = static_cast<int>(attack);
    // The lambda holds the locals by reference, so fireVolley has to finish with it before this
    // method returns.
    auto fire = [&](b2Vec2 velocity) {
        auto shell =
            WBossBullet::buildBullet(shootPos, velocity, f, this, damage, blast, isBigSkill);
        if (shell) {
            // One number selects between two shell fields: kinds up to Guided go to shellKind and
            // higher ones to specialKind. A negative kind leaves both as buildBullet set them.
            if (bulletKind >= 0) {
                if (bulletKind <= WBossBullet::Guided)
                    shell->shellKind = bulletKind;
                else
                    shell->specialKind = bulletKind;
            }
            // The shells of a fan fly above the others.
            if (f && f->fieldNode())
                f->fieldNode()->addChild(shell.get(), bulletNum > 1 ? 1 : 0, WBossBullet::kTag);
        }
        // Stands outside the shell test, so the sound plays once for each call of fire.
        WMusic::shareMusic().PlaySound(kSoundShoot);
    };
    herosteps::fireVolley(*this, fire);
}

// Reached in two ways: directly from startEvent when no cut-in can be shown, or from the callback
// that ProcessStatus hands to the cut-in.
void WBossHero::onStartBigSkillShoot() {
    setAnimation(AnimBigStart);
    playOnce();
    if (layer && !layer->m_rules.scriptedTutorial()) layer->showBlackColorBackGround();
}

// The body on the terrain and treasures ----------------------------------------------------

void WBossHero::checkCollision() {
    if (!isFalling) return;
    // Kept because groundStep changes pos in place. The log text depends on x alone, so a straight
    // drop from 100, 50 to 100, 44 is logged as a stop.
    const b2Vec2 before = pos;
    herosteps::groundStep(*this);
    const char* line = pos.x != before.x ? "moveTo: x = %f , y = %f ,pre: x = %f , y = %f"
                                         : "stopmove: x = %f , y = %f ,pre: x = %f , y = %f";
    pq::logInfo("battle", Format(line, pos.x, pos.y, before.x, before.y));
}

void WBossHero::st_fly() {
    checkCollisionInFly();
}

void WBossHero::checkCollisionInFly() {
    // The callback decides what the layer does when the flight is over. Leaving the field turns
    // the view back to the hero and the take-off point, while a landing passes the turn on. In
    // both cases the follow-up message is sent before the current one is ended, so it is already
    // waiting. The scripted tutorial gets neither.
    herosteps::flyStep(*this, [this](BattleField& f, bool out) {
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

bool WBossHero::CircleRectOverLap(b2Vec2 point, float radius, WTreasure* target,
                                  float targetRadius) {
    const bool hit = herosteps::circleMeetsTreasure(*this, point, radius, target, targetRadius);
    if (hit && target && target->bodyShape != WTreasure::kRectBody)
        pq::logInfo("battle", "zzz circleOverlap = true");
    return hit;
}

WTreasure* WBossHero::checkCollisionTreasure() {
    return herosteps::touchedTreasure(*this);
}

void WBossHero::pickUpTreasure() {
    // Called each frame for a player hero, so the method stops here unless a chest was really
    // picked up.
    if (!herosteps::pickUpTreasure(*this)) return;
    pq::logInfo("battle", "touch Treasure true");
    pq::logInfo("battle", Format("zzz TurnLaunchTreasureCount2 = %d",
                                 layer && layer->m_treasurePermit ? 1 : 0));
}

void WBossHero::launchTreasure(WTreasure* treasure, WMover* picker) {
    if (!treasure) return;
    WMusic::shareMusic().PlaySound(kSoundTreasure);

    // The chest is dressed up as an item record so that ProcessTreasure can apply it to this hero.
    // The picker may be another body; without one the hero counts as its own picker.
    WBItemSkill record;
    record.name = treasure->name;
    record.treasureValue = treasure->value1;
    record.treasureValue2 = treasure->value2;
    record.kind = treasure->itemKind;
    record.ProcessTreasure(static_cast<WChara*>(this), picker ? picker : this);

    // Kind 1 shows the healing overlay, kind 4 the frozen one and other kinds the general one. A
    // hero already frozen at this point shows none, because ShowSpecialEffect then returns at
    // once.
    ShowSpecialEffect(treasure->itemKind == 1   ? EffectBlood
                      : treasure->itemKind == 4 ? EffectFrozen
                                                : EffectUse);

    // Only the player who owns this hero tells the server.
    const WBattleGlobal& global = WBattleGlobal::shared();
    if (battleId == loggedInRoleId() && treasure->isReported()) {
        if (layer) layer->report(fieldreport::ChestTouched{global.roomId, battleId, treasure->id});
    }
}
