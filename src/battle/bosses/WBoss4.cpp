// The fourth boss's script: the strike on near heroes, the tornado it raises against heroes on
// high ground, its three sand columns, and the tornado's hurt and pull.
#include "battle/bosses/WBoss4.h"

#include "battle/bosses/BossKit.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WBossBulletKinds.h"
#include "core/WMusic.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kSet = "boss4";
constexpr const char* kWeapon = "weapon38a";
constexpr const char* kStrikeLine = "E_STORYTALK_4_3";
constexpr int kStrikeLineX = 1109, kStrikeLineY = 540;
constexpr const char* kDeathLine = "E_STORYTALK_4_5";
constexpr int kDeathLineX = 1109, kDeathLineY = 340;
constexpr float kBossScale = 1.5f;
/// Which skill value is the strike's damage, and which the tornado's.
constexpr size_t kStrikeSkill = 2, kTornadoSkill = 1;
/// The tornado is asked for a little left of and below the field's middle.
constexpr float kTornadoDx = -100, kTornadoDy = -110;
/// Where the columns start, by the side the boss shoots to.
constexpr float kLeftMuzzleX = -150, kLeftMuzzleY = -40;
// The two muzzles are not mirror images: a column to the left starts at (-150, -40) from the boss,
// one to the right at (150, -140). raiseTornado uses the left one whatever the side.
constexpr float kRightMuzzleX = 150, kRightMuzzleY = -140;
/// A pulled hero moves this far towards the middle and is lifted a little.
constexpr float kPull = 200, kLiftLow = 80, kLiftHigh = 60, kLiftLine = 600;

int32_t truncated(float v) {
    return int32_t(v);
}

} // namespace

// ---- The boss ---------------------------------------------------------------------------------

WBoss4::WBoss4() {
    bossKind = 7;
    anchored = true;
    setRotation(0);
    setScale(kBossScale);
    clearsShotListOnDeath = false;
}

eng::Ptr<WBossGuai> WBoss4::BuildGuai() {
    eng::Ptr<WBoss4> boss = eng::Ptr<WBoss4>::adopt(new WBoss4());
    buildGeneric(*boss, kSet, "");
    boss->partMap = kWeapon;
    // Its shots are its second and third ranged poses; it stands after them.
    boss->addAnimations(kSet, zrQoxEquipMap(),
                        {{AnimRanged1, "ranged_attack2", 0.1f},
                         {AnimRanged2, "ranged_attack3", 0.1f},
                         {AnimRanged3, "stand", 0.1f},
                         {AnimDefense, "defense", 0.2f}},
                        true);
    boss->iconSprite = eng::Sprite::create("gameResources/battle/guaiicon/boss4.png");
    boss->flyAnim = zrQoxAnimationPool::sharedAnimationPool().animation(
        kSet, "summon2", zrQoxEquipMap{{"weapon", kWeapon}}, true);
    if (boss->flyAnim) boss->flyAnim->setDelay(0.1f);
    boss->setAnimation(AnimStand);
    // The size is read once, after the standing pose is set, and the hit rectangle keeps it
    // through later poses. A size of 300 by 200 gives a rectangle from (5, 0) that is 225 wide and
    // 160 high.
    const eng::Size size = boss->contentSize();
    boss->setRects({eng::Rect(5, 0, size.width - 75, size.height - 40)});
    boss->centreOffset = b2Vec2(0, 20);
    boss->playRepeat();
    boss->SetLeftRight(FaceLeft);
    boss->isBuilt = true;
    return boss;
}

// The range counts from the boss's side, as half its scaled width is added. With a width of 200,
// the scale 1.5 and a range of 100 the reach is 100 + 150 = 250, and a hero 150 across and 200 up
// is exactly 250 away and counts as near.
std::vector<WBossHero*> WBoss4::getHeroNearBoss(int range) const {
    std::vector<WBossHero*> near;
    const int reach = range + int(contentSize().width * scale() * 0.5f);
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        const int dx = truncated(hero->pos.x) - truncated(pos.x);
        const int dy = truncated(hero->pos.y) - truncated(pos.y);
        if (int(std::sqrt(double(dx) * dx + double(dy) * dy)) <= reach) near.push_back(hero);
    }
    return near;
}

// One hero on the left is enough to turn the boss left, however many stand on the right. A hero at
// exactly the boss's x does not count as left.
bool WBoss4::hasHeroAtBossLeft() const {
    if (BossField* field = bossField())
        for (const eng::Ptr<WBossHero>& hero : field->bossHeroes())
            if (hero && hero->battleId != -1 && hero->pos.x < pos.x) return true;
    return false;
}

bool WBoss4::hasHeroInStone() const {
    for (WBossHero* hero : bosskit::livingHeroes(*this))
        if (hero->battleId != -1 && hero->pos.y > kHighGround) return true;
    return false;
}

// Only reports the tornado as gone; the body itself leaves in its own ProcessMessage on EvDeath.
// Does nothing when this side is not the AI controller or no child carries the tag, so callers
// need not check first.
void WBoss4::sendTornadoHurt() const {
    BossField* field = bossField();
    const WBattleGlobal& record = WBattleGlobal::shared();
    if (!field || !layer || !record.isAiController) return;
    auto* tornado = dynamic_cast<WChara*>(field->childByTag(kTornadoTag));
    if (!tornado) return;
    layer->report(fieldreport::MonstersGone{record.roomId, {tornado->battleId}});
}

// The order of the tests is the priority: a near hero is struck even when another stands on high
// ground. The strike and the columns first report a standing tornado as gone, while the middle
// branch keeps it. `decisionMade` is set after all three branches, also when a tornado already
// stands and nothing is sent.
void WBoss4::AiCtrl() {
    if (isDead || isLeft || runStatus != EvNormal || decisionMade) return;
    BossField* field = bossField();
    if (!field) return;
    if (!getHeroNearBoss(kStrikeRange).empty()) {
        sendTornadoHurt();
        const int facing = hasHeroAtBossLeft() ? FaceLeft : FaceRight;
        SendMsgMeleeAttack(0, facing);
        sendNearAttack(facing);
    } else if (hasHeroInStone()) {
        // One tornado at a time.
        if (!field->childByTag(kTornadoTag)) askForTornado();
    } else {
        sendTornadoHurt();
        shootPlayer();
    }
    decisionMade = true;
}

// For a field of 2000 by 1200 the place is (1000 - 100, 600 - 110) = (900, 490). The entry carries
// the boss's own type code, which the EvBuildGuai handler uses to find the reserve monster.
void WBoss4::askForTornado() {
    SetLeftRight(FaceLeft);
    const float width = layer ? layer->fieldWidth() : 0;
    const float height = layer ? layer->fieldHeight() : 0;
    sendSummons({{b2Vec2(width * 0.5f + kTornadoDx, height * 0.5f + kTornadoDy),
                  WBattleGlobal::shared().getGuaiBattleId(), typeCode}});
}

void WBoss4::shootPlayer() {
    BossField* field = bossField();
    if (!field) return;
    const bool left = hasHeroAtBossLeft();
    const b2Vec2 start = left ? b2Vec2(pos.x + kLeftMuzzleX, pos.y + kLeftMuzzleY)
                              : b2Vec2(pos.x + kRightMuzzleX, pos.y + kRightMuzzleY);
    const b2Vec2 vector(left ? -1.0f : 1.0f, 0);
    const int facing = left ? FaceLeft : FaceRight;
    SetLeftRight(facing);
    field->SendMsgShoot(start, vector, facing);
    sendShoot(start, vector, facing);
}

void WBoss4::SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) {
    WBossGuai::SendMsgShoot(start, vector, facing);
    // Set after the base call so that these values hold over whatever it stores in the same
    // fields. st_shoot_calc counts `attackTimes` down.
    attackTimes = kShotsPerTurn;
    attack = kShotAttack;
}

// Releases one column per call. With `attackTimes` at 3, the first two calls start the AnimRanged2
// pose again and leave 2 and 1; the third plays AnimRanged1, ends the event, queues the normal
// state and leaves 0. A column that could not be built still counts, so it cannot keep the volley
// going.
void WBoss4::st_shoot_calc() {
    eng::Ptr<WBossBulletSandColumn> column =
        WBossBulletSandColumn::buildBullet(shotPoint, layer, this, 0, int(blastRadius));
    if (column) {
        column->sparesMonsters = true;
        column->shellKind = WBossBullet::Guided;
        if (layer && layer->fieldNode()) layer->fieldNode()->addChild(column.get(), 1);
    }
    if (attackTimes > 1) {
        setAnimation(AnimRanged2);
        playOnce();
    } else {
        setAnimation(AnimRanged1);
        playOnce();
        if (curEvent) curEvent->End();
        isActing = false;
        SendMsgNormal();
    }
    --attackTimes;
}

void WBoss4::SendMsgBuildGuai(b2Vec2 point, int newBattleId, int code) {
    SendEventToQueue(WBEvent::make(EvBuildGuai, SummonEntry{point, newBattleId, code}));
}

// The boss adds only the column here; the reserve model and the new battle id are handed to it.
// Its `sparesMonsters` is off, unlike that of the shot columns. If no column can be built, nothing
// is raised and the caller still ends the event.
void WBoss4::raiseTornado(const SummonEntry& entry, WBossGuai& model) {
    eng::Ptr<WBossBulletSandColumn2> column = WBossBulletSandColumn2::buildBullet(
        b2Vec2(pos.x + kLeftMuzzleX, pos.y + kLeftMuzzleY), layer, this, 0, int(blastRadius), false,
        &model, entry.battleId);
    if (!column) return;
    column->sparesMonsters = false;
    column->shellKind = WBossBullet::Guided;
    column->tornadoOwnerId = battleId;
    if (layer && layer->fieldNode()) layer->fieldNode()->addChild(column.get(), 1);
}

bool WBoss4::ProcessMessage(int code) {
    switch (code) {
    case EvMelee:
        storyTalk(kStrikeLine, kStrikeLineX, kStrikeLineY, false, true, true);
        return false;
    case EvBuildGuai: {
        setAnimation(AnimRanged2);
        playOnce();
        const SummonEntry* entry = curEvent->dataAs<SummonEntry>();
        WBossGuai* model = entry ? reserveOfType(entry->typeCode) : nullptr;
        if (!model) return false;
        raiseTornado(*entry, *model);
        // Ends the event at once, but the boss goes back to normal only when ProcessStatusPre
        // finds the raising pose done.
        curEvent->End();
        return true;
    }
    case EvDeath:
        sendTornadoHurt();
        storyTalk(kDeathLine, kDeathLineX, kDeathLineY, false, true, true);
        return false;
    default: return false;
    }
}

bool WBoss4::ProcessStatusPre() {
    switch (runStatus) {
    case EvMelee:
        if (curEvent && !curEvent->isEnd() && isCurrentAnimationDone()) {
            // Ending the event first makes the blow land once, as the next step fails the isEnd
            // test. The hurt comes at the end of the swing, so distances are measured then, not
            // when the strike was chosen.
            curEvent->End();
            calcMeleeAttackHurt();
            isActing = false;
            SendMsgNormal();
        }
        return true;
    // The test for an empty queue is what makes it once: a queued normal event holds off further
    // ones until it has been taken.
    case EvBuildGuai:
        // The raising pose has played: back to standing, once.
        if (getAnimationStatus() == AnimRanged2 && isCurrentAnimationDone() && eventQueue.empty())
            endAndQueueNormal();
        return true;
    default: return false;
    }
}

void WBoss4::calcMeleeAttackHurt() {
    const int damage = skillValue(kStrikeSkill);
    bosskit::HurtReport report;
    for (WBossHero* hero : getHeroNearBoss(kStrikeRange))
        if (hero->camp != camp) bosskit::hurtHero(*this, *hero, damage, report);
    bosskit::sendHurt(*this, battleId, report);
}

// ---- The tornado ------------------------------------------------------------------------------

WBossTornado::WBossTornado() {
    // The tornado is hit by nothing: shells test its rectangles only, and it has none.
    usesRects = true;
    setRects({});
}

eng::Ptr<WBossGuai> WBossTornado::BuildGuai() {
    eng::Ptr<WBossTornado> tornado = eng::Ptr<WBossTornado>::adopt(new WBossTornado());
    tornado->setName = "tornado";
    WAnimationManagerQox::addAnimationToCharater(kSet, "bullet", tornado.get(), AnimStand,
                                                 zrQoxEquipMap(), 0.2f);
    tornado->setAnimation(AnimStand);
    tornado->playRepeat();
    tornado->displayFigure = WShopCharacter::shopCharaForGuai(kSet, zrQoxEquipMap());
    tornado->anchored = true;
    tornado->isBuilt = true;
    return tornado;
}

eng::Ptr<WChara> WBossTornado::Clone(int newBattleId) {
    eng::Ptr<WBossGuai> made = BuildGuai();
    static_cast<WBossTornado&>(*made).copyFrom(*this, newBattleId);
    return made;
}

// Handles only the tornado's damage and its events. calcHurt runs on the first frame and on each
// frame while the tornado is the current character; `hurtList` keeps a hero from being treated
// again on every one of them.
void WBossTornado::update(float dt) {
    if (!isBuilt || !isStarted()) return;
    // A tornado that dies in this step leaves the field; it is still needed until the step ends.
    eng::Ptr<WBossTornado> keep(this);
    frameTime = dt;
    BossField* field = bossField();
    const WChara* current = field ? field->GetCurrentChara() : nullptr;
    if (firstFrame || (current && current->battleId == battleId)) {
        calcHurt();
        firstFrame = false;
    }
    if (!eventQueue.empty()) ProcessMessage();
}

void WBossTornado::AiCtrl() {
    if (isDead || isLeft || runStatus != EvNormal || decisionMade) return;
    decisionMade = true;
}

bool WBossTornado::ProcessMessage(int code) {
    // A dying tornado leaves the field at once (with its plate and any ice); the common death
    // handling of the event runs as well.
    if (code == EvDeath) leaveField();
    return false;
}

// On a field 2000 wide a hero at (1500, 500) goes to (1300, 580), and one at (1000, 700), not
// right of the middle, to (1200, 760). The step is fixed, so a hero nearer than 200 to the middle
// can pass it: x 1100 becomes 900.
b2Vec2 WBossTornado::pullPoint(b2Vec2 hero, float fieldWidth) {
    const float x = hero.x > fieldWidth * 0.5f ? hero.x - kPull : hero.x + kPull;
    const float y = hero.y < kLiftLine ? hero.y + kLiftLow : hero.y + kLiftHigh;
    return b2Vec2(x, y);
}

// A living hero not yet in `hurtList` is either hurt, when inside the column, or pulled towards
// the middle, never both in one call.
void WBossTornado::calcHurt() {
    BossField* field = bossField();
    if (!field || !layer) return;
    WBattleGlobal& record = WBattleGlobal::shared();
    const float width = contentSize().width * scale();
    const float left = pos.x - width * 0.5f;
    // The damage is the boss's (the first monster); none without one.
    const std::vector<eng::Ptr<WChara>>& monsters = field->bossMonsters();
    const int damage =
        monsters.empty() || !monsters.front() ? 0 : monsters.front()->skillDamageAt(kTornadoSkill);
    const bool control = record.isAiController;
    const float fieldWidth = layer->fieldWidth(), fieldHeight = layer->fieldHeight();
    bosskit::HurtReport report;
    bool pulled = false;
    for (WBossHero* hero : bosskit::livingHeroes(*this)) {
        if (std::find(hurtList.begin(), hurtList.end(), hero->battleId) != hurtList.end()) continue;
        // The column stands from the floor of the layer to its top.
        const bool inside = hero->pos.x >= left && hero->pos.x <= left + width &&
                            hero->pos.y >= 0 && hero->pos.y <= fieldHeight;
        if (inside) {
            // A hero the server has just moved into the column is spared on the first frame.
            const bool justMoved =
                firstFrame && std::find(record.movedHeroes.begin(), record.movedHeroes.end(),
                                        hero->battleId) != record.movedHeroes.end();
            // Skipped without an entry in `hurtList`, so a later call can still hurt the hero if
            // it stays inside.
            if (justMoved) continue;
            bosskit::hurtHero(*this, *hero, damage, report);
            hurtList.push_back(hero->battleId);
            continue;
        }
        // Only the AI controller moves heroes, but the hero is entered in `hurtList` either way,
        // so that it is not looked at again.
        if (control) {
            const b2Vec2 to = pullPoint(hero->pos, fieldWidth);
            hero->pos = hero->prevPos = to;
            hero->setPositionInPixels(eng::Vec2(to.x, to.y));
            // The hero now hangs 60 or 80 higher, so it is marked as falling to come down again.
            hero->isFalling = true;
            pulled = true;
        }
        hurtList.push_back(hero->battleId);
    }
    bosskit::sendHurt(*this, ownerId, report);
    if (!pulled) return;
    layer->report(fieldreport::HeroesMoved{record.roomId});
}
