/*
 * Builds the result screen from the settlement record kept in WKVT_GLOBAL and adds the player's
 * figure once the server has answered. The first entry lays out pictures, numbers and animation
 * through initial() and loadData(), then sendProtocol() asks for the player's info. The reply
 * passes OnReceiveCallback() and ends in loadAni(), so the screen is already complete without the
 * figure when that comes late or fails. The close button and the timer in tick() both leave
 * through onExitClick(), where leaving_ lets only the first of them act.
 */
#include "battle/scenes/result/WorldBossSettlementScene.h"

#include "base/Format.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/result/ResultScene.h"
#include "battle/sim/fighters/HeroPairing.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScene.h"
#include "ui/zrQoxDirector.h"

namespace {

constexpr const char* kBackground = "gameResources/battle/reward/battle_reward_bg";
constexpr const char* kTitle = "gameResources/battle/settlement/battle_sett_title.png";
constexpr const char* kColumns = "gameResources/battle/settlement/world_boss_listname.png";
constexpr eng::Vec2 kTitleAt{480, 580};
constexpr eng::Vec2 kColumnsAt{85, 400};
constexpr eng::Size kFireworksArea{300, 100};
constexpr eng::Vec2 kFireworksAt{330, 120};
constexpr eng::Vec2 kEffectAt{480, 70};
constexpr eng::Vec2 kNameAt{480, 640 - 148};
constexpr eng::Size kNameBox{200, 40};
constexpr float kFigureScale = 0.7f;
constexpr eng::Vec2 kFigureAt{480, 320 - 218};
constexpr int kHallTag = 171;
/// The hint slot of the feature tutorial that the hall shows.
constexpr int kHallHintSlot = 1;
constexpr eng::Color3B kWhite{255, 255, 255};

} // namespace

// The cast comes before the division, so the two decimals survive: 1234 gives "12.34%" and the
// default rate of 10 gives "0.10%".
std::string WorldBossSettlementScene::rateText(int hundredths) {
    return Format("%.2f%%", double(hundredths) / 100);
}

eng::Ptr<eng::Scene> WorldBossSettlementScene::scene(int tag) {
    eng::Ptr<WuiScene> scene = WuiScene::node();
    scene->setTag(tag);
    pq::result::fitToDesign(*scene, node().get());
    return scene;
}

eng::Ptr<WorldBossSettlementScene> WorldBossSettlementScene::node() {
    return eng::Ptr<WorldBossSettlementScene>::adopt(new WorldBossSettlementScene());
}

// Defined here, where WHero is a complete type; the header only declares it, and hero_ has to
// release it.
WorldBossSettlementScene::~WorldBossSettlementScene() = default;

void WorldBossSettlementScene::onEnter() {
    // The layout and the request belong to the first entry alone; running them again would stack a
    // second set of pictures and labels on the layer.
    if (!hasEntered()) {
        initial();
        sendProtocol();
    }
    registerProcessProtocol();
    setTouchEnabled(true);
    Layer_Frame::onEnter();
    // Paired with resetFPS() in onExit(), so the setting lasts only while this screen is shown.
    WUtil::setFPS();
}

void WorldBossSettlementScene::onExit() {
    pq::purgeUnusedPictures();
    WUtil::resetFPS();
    Layer_Frame::onExit();
}

void WorldBossSettlementScene::initial() {
    // The screen covers the design as it stands: centred on it.
    setTouchEnabled(true);
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    WuiHelper::addBackGround(this, kBackground);
    // A picture that cannot be loaded is left out, and the rest of the screen is still built.
    if (eng::Ptr<eng::Node> title = pq::plistSprite(kTitle)) {
        title->setPosition(kTitleAt);
        addChild(title);
    }
    // One column picture: a second copy at the middle would lie under the numbers.
    if (eng::Ptr<eng::Node> columns = pq::plistSprite(kColumns)) {
        columns->setPosition(kColumnsAt);
        addChild(columns);
    }
    eng::Ptr<eng::MenuItemSprite> close = WuiHelper::addSingleButton(
        this, WuiHelper::kCloseNormal, WuiHelper::kCloseSelected, WuiHelper::kCloseDisabled,
        [this](eng::MenuItem*) { onExitClick(); }, eng::Vec2(960 - 60, 640 - 44), 0);
    if (close && WKVT_GLOBAL.language == "ja") {
        // A larger touch area, the pictures centred in it.
        const eng::Size size = close->contentSize();
        // The area grows by half of each side, so a quarter of the old size is left over at both
        // edges: a width of 60 becomes 90, and the shift of 15 leaves 15 on either side of the
        // picture.
        close->setContentSize(eng::Size(size.width * 1.5f, size.height * 1.5f));
        for (eng::Node* image : close->children())
            image->setPosition(eng::Vec2(size.width * 0.25f, size.height * 0.25f));
    }
    loadData();
}

void WorldBossSettlementScene::loadData() {
    const WorldBossHallSendSettlementInfo* kept = WKVT_GLOBAL.worldBossSettlement.get();
    // A value1 of -1 marks a record without numbers. The three defaults then stand in and the last
    // blow counts as not dealt, just as with no record at all. The win flag is read apart from
    // this, so such a record can still show a victory.
    const bool known = kept && kept->value1 != -1;
    const int first = known ? kept->value1 : kDefaultFirst;
    const int second = known ? kept->value2 : kDefaultSecond;
    const int rate = known ? kept->hurtPercent : kDefaultRate;
    const bool lastKill = known && kept->lastKill;
    const bool won = kept && kept->won;

    const auto& role = WKVT_GLOBAL.account.actorInfo;
    // Without a known role the label is still added, with an empty name.
    addChild(pq::result::rowNameLabel(role ? role->playerName : std::string(), kNameAt, kNameBox));

    if (won)
        if (eng::Ptr<WBFireWorks> fireworks =
                WBFireWorks::fireWorksWithBounderInPixel(kFireworksArea)) {
            fireworks->setPosition(kFireworksAt);
            addChild(fireworks);
        }
    if (eng::Ptr<zrQoxSprite> effect = WAnimationManagerQox::GetSampleAnimation(
            "shopEfficients", won ? "endwin" : "endlose", 0.1f)) {
        effect->playRepeat();
        effect->setPosition(kEffectAt);
        addChild(effect);
    }
    const std::string texts[] = {
        itoa(first),
        itoa(second),
        rateText(rate),
        lookupClientText(lastKill ? "E_LAST_KILL_GIFT" : "E_UN_LAST_KILL_GIFT"),
    };
    // Heights of the four rows from top to bottom, 451, 416, 380 and 345, matched by index with
    // the texts above; a new row needs an entry in both arrays and a higher loop limit.
    const float ys[] = {320 + 131, 320 + 96, 320 + 60, 320 + 25};
    for (int i = 0; i < 4; ++i)
        WuiHelper::addLabel(texts[i], eng::Vec2(480, ys[i]), i + 1, this, kWhite);
}

void WorldBossSettlementScene::sendProtocol() {
    auto ask = std::make_unique<PlayerGetPlayerInfo>();
    // Without a known role the request still goes out, with the playerId the message starts with.
    if (const auto& role = WKVT_GLOBAL.account.actorInfo) ask->playerId = role->playerId;
    Send(std::move(ask), true, true);
}

void WorldBossSettlementScene::registerProcessProtocol() {
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& reply) { loadAni(reply); });
}

bool WorldBossSettlementScene::OnReceiveCallback(AbstractData* message) {
    // Done before the check, so that a missing or failed reply ends the loading display too.
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (!message || message->status == kErrorStatus) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void WorldBossSettlementScene::loadAni(const PlayerGetPlayerInfoOk& reply) {
    // Only the first reply that yields a hero counts; a later one would put a second figure on the
    // screen. If BuildHero() gave nothing, hero_ is still empty and the next reply is tried.
    if (hero_) return;
    // Pointers into the reply, which have to be used up before this call returns. The order is
    // head, face, body, weapon, wing.
    const std::string* texts[5] = {&reply.headResource, &reply.faceResource, &reply.bodyResource,
                                   &reply.weaponResource, &reply.wingResource};
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    // The account's own sex goes before the one in the reply, which serves only when no role is
    // known.
    hero_ = WHero::BuildHero(heropairing::partTexts(texts), role ? role->sex : reply.sex,
                             reply.value24);
    WShopCharacter* figure = hero_ ? hero_->portrait.get() : nullptr;
    if (!figure) return;
    const WorldBossHallSendSettlementInfo* kept = WKVT_GLOBAL.worldBossSettlement.get();
    const bool won = kept && kept->won;
    // A node can have one parent only, so the portrait is detached before it is added here. The
    // hero keeps its own hold on it, and hero_ keeps the hero for as long as this screen lives.
    if (figure->parent()) figure->removeFromParent(false);
    figure->setVisible(true);
    figure->setOpacity(255);
    figure->setFlipX(false);
    addChild(figure);
    figure->setScale(kFigureScale);
    figure->setAnimation(won ? WShopCharacter::Standing : WShopCharacter::Beaten);
    figure->setPosition(kFigureAt);
}

void WorldBossSettlementScene::tick(float dt) {
    Layer_Frame::tick(dt);
    time_ += dt;
    // time_ is not reset, so this holds again on each later tick until the scene is replaced;
    // leaving_ turns those calls into no-ops.
    if (time_ > kShownSeconds) onExitClick();
}

void WorldBossSettlementScene::onExitClick() {
    if (leaving_) return;
    // Set before anything else happens, so a touch in the same moment as the timeout cannot play
    // the sound or replace the scene twice.
    leaving_ = true;
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kHallHintSlot);
    WMusic::shareMusic().PlaySound(kCloseSound);
    if (eng::Ptr<eng::Scene> hall = pq::navigation().worldBossHall(kHallTag))
        zrQoxDirector::sharedDirector()->replaceScene(hall.get());
}
