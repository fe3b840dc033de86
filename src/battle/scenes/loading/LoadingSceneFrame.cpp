/*
 * Gives a loading scene its window scaling, its network pump and its message subscriptions.
 * Construction enters the scene in a registry of live scenes, and destruction takes it out again
 * and drops the subscriptions, so late callbacks can be told from valid ones. A derived scene
 * calls initFrame, switches its handlers on and then calls pumpAndShake with each frame's time.
 */
#include "battle/scenes/loading/LoadingSceneFrame.h"

#include "battle/scenes/loading/WBattleLoadingPlayerName.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/WNotifyManager.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "net/NetSocketConnection.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiHelper.h"
#include "ui/zrQoxDirector.h"

#include <set>

namespace {

constexpr const char* kBackground = "gameResources/battle/loading/battle_loading_bg";

std::set<const LoadingSceneFrame*>& liveScenes() {
    static std::set<const LoadingSceneFrame*> scenes;
    return scenes;
}

} // namespace

// `pairs` is a view and is not copied: the array behind it must outlive the scene, because the
// destructor walks it again to unsubscribe.
LoadingSceneFrame::LoadingSceneFrame(Handler handler, std::span<const std::pair<int, int>> pairs)
    : handler_(handler), pairs_(pairs) {
    liveScenes().insert(this);
}

LoadingSceneFrame::~LoadingSceneFrame() {
    liveScenes().erase(this);
    registerHandlers(false);
}

// Only the address is looked up and the scene is never dereferenced, so a pointer to a destroyed
// scene may be passed here.
bool LoadingSceneFrame::isLive(const LoadingSceneFrame* scene) {
    return scene && liveScenes().count(scene) != 0;
}

bool LoadingSceneFrame::initFrame(bool centredBackground) {
    // With the anchor in the lower left corner, the scaling below stretches the scene from that
    // corner and leaves its origin in place.
    setAnchorPoint(eng::Vec2(0, 0));
    const eng::Vec2 scale = zrQoxDirector::designScale(eng::Director::instance().winSizeInPixels());
    setScaleX(scale.x);
    setScaleY(scale.y);
    eng::Ptr<eng::Layer> background = eng::Layer::create();
    if (!centredBackground) {
        WuiHelper::addBackGround(background.get(), kBackground);
    } else if (eng::Ptr<eng::Node> picture = pq::plistSprite(std::string(kBackground) + ".png")) {
        const eng::Size design = eng::Director::instance().winSize();
        picture->setPosition(eng::Vec2(design.width / 2, design.height / 2));
        background->addChild(picture);
    }
    addChild(background);
    addChild(WErrShowLayer::node(), WErrShowLayer::kZOrder);
    scheduleUpdate();
    return true;
}

void LoadingSceneFrame::registerHandlers(bool on) {
    NetSocketConnection* connection = pq::ui::connection();
    // Repeated calls with the same value do nothing. Without a connection the flag stays as it
    // was, so a later call can still do the work.
    if (!connection || on == registered_) return;
    for (auto [main, sub] : pairs_) {
        if (on)
            connection->registerProtocolProcesser(handler_, this, main, sub);
        else
            connection->unregisterProtocolProcesser(handler_, this, main, sub);
    }
    registered_ = on;
}

void LoadingSceneFrame::sendBattleShakeHands() {
    auto shake = std::make_unique<SystemBattleShakeHands>();
    shake->roomId = WBattleGlobal::shared().roomId;
    if (NetSocketConnection* connection = pq::ui::connection())
        connection->send(std::move(shake), true);
}

void LoadingSceneFrame::pumpAndShake(float dt) {
    // The flag keeps the pump from being entered again while receiveListener runs; a frame that
    // finds it set skips receiving but still advances the handshake timer.
    if (!g_LockTick) {
        g_LockTick = true;
        if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
        g_LockTick = false;
    }
    m_shakeTime += dt;
    // The timer starts at 15, so the first handshake leaves after a little over 15 s of updates
    // and later ones after a little over 30 s each.
    if (m_shakeTime > kShakeInterval) {
        sendBattleShakeHands();
        m_shakeTime = 0;
    }
}

void LoadingSceneFrame::showBox(int notice, BoxAnswer answer) {
    // The box gets this scene as a bare pointer, so `answer` has to ask isLive before it touches
    // the scene.
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(
        WNotify::GetNotifyString(notice), WNotifyManager::kMessageBox, answer, this);
}

eng::Ptr<eng::Node> LoadingSceneFrame::addPlateHolder(eng::Vec2 at, const std::string& name,
                                                      int level, int rebirthRank, int kind,
                                                      int id) {
    eng::Ptr<eng::Node> holder = eng::Node::create();
    holder->setPosition(at);
    eng::Ptr<WBattleLoadingPlayerName> plate =
        WBattleLoadingPlayerName::create(name, level, rebirthRank);
    plate->m_kind = kind;
    plate->m_playerId = id;
    holder->addChild(plate, 1, kPlateTag);
    addChild(holder);
    return holder;
}

WBattleLoadingPlayerName* LoadingSceneFrame::plateOf(const eng::Node& holder) {
    // Null when the holder has no child with the plate's tag or that child is of another type.
    return dynamic_cast<WBattleLoadingPlayerName*>(holder.childByTag(kPlateTag));
}
