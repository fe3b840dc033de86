/*
 * Fills the island hub in stages and turns taps and server replies into navigation. InitData takes
 * a snapshot of level, reborn state and festival, draws the background and starts the picture
 * batches. Each finished batch marks itself in batchDone_ and puts its part on the layer; the icon
 * batch builds the menus and ends the loading notice. The island state reply writes flags into the
 * shared WKVT_GLOBAL, where the frame step reads them to decide whether the right menu must
 * change. Loads are tied to loadToken_, which onExit drops and a later entry renews for the
 * unfinished batches.
 */
#include "hub/Scene_IsLand.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "core/ClientTexts.h"
#include "core/JniCalls.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/SinaWeiboDelegate.h"
#include "core/WGameCmUtil.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/UserSettings.h"
#include "hub/InfoCenterLayer.h"
#include "hub/IslandState.h"
#include "hub/UI_SysFunction.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/square/SquareMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/GlobalTipsDialog.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/WTouchDialog.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/NewerTaskGuide.h"

using namespace pq::island;

namespace {

constexpr const char* kArea = "island";
constexpr const char* kSet = "island";
constexpr const char* kLoadingText = "读取中...";
constexpr const char* kFolder = "gameResources/ui/island/";
constexpr const char* kNeedDownloadSetting = "NEED_DOWNLOAD_MARK";
constexpr int kBuildingSound = 4;
constexpr int kIslandMusic = 1;
constexpr int kLevelNotice = 60;
constexpr int kFadingNotice = 1;
constexpr int kLoadingNotice = 4;
/// The level above which the full resources are offered.
constexpr int kDownloadAfterLevel = 9;
constexpr float kSelectedRaise = 4;
// Higher values draw later: eggs pass over the scenery but under the flying icons, their bursts
// and the system bar.
constexpr int kSceneryZ = 0;
constexpr int kDecorationZ = 2;
constexpr int kEggZ = 1;
constexpr int kBarZ = 2;
constexpr float kFlightTime = 1.2f;
constexpr float kEggArc = 0.4f;

/// The three scenery animations and where they stand.
struct Scenery {
    int number;
    eng::Vec2 position;
};
constexpr Scenery kScenery[] = {{1, {649, 484}}, {2, {590, 245}}, {3, {330, 81}}};
// Batch numbers follow one layout: scenery first, then one batch for each building, then the entry
// icons. With nine buildings, 0 to 2 are scenery, 3 to 11 buildings and 12 the icons.
constexpr size_t kSceneryBatches = std::size(kScenery);

constexpr const char* kHallGlow = "gameResources/ui/teach/light_button1.png";
constexpr eng::Vec2 kHallGlowAt{370, 300};
constexpr const char* kReturnStem = "gameResources/ui/common/return";
constexpr eng::Vec2 kReturnAt{808, 46};
constexpr const char* kNoticeBubble = "gameResources/ui/teach/dialog_box_6.png";
constexpr eng::Vec2 kNoticeDialogAt{120, 340};

int64_t nowMs() {
    return pq::clock().nowMs();
}

} // namespace

eng::Ptr<eng::Scene> Scene_IsLand::scene(int tag) {
    return pq::screenScene<Scene_IsLand>(tag);
}

eng::Ptr<Scene_IsLand> Scene_IsLand::node() {
    auto layer = eng::Ptr<Scene_IsLand>::adopt(new Scene_IsLand());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

// Defined here, where WuiScrollMenu and zrQoxSprite are complete types; the header only declares
// them ahead.
Scene_IsLand::~Scene_IsLand() = default;

std::string Scene_IsLand::getSuffixByFestivalState(int state) {
    return festivalSuffix(state);
}

// Wraps one pooled animation in a sprite of its own. The result is null, with a warning logged,
// when the set has no such animation, so callers must test it before use.
eng::Ptr<zrQoxSprite> Scene_IsLand::createAnime(std::string_view set, std::string_view name,
                                                int loop, float delay) {
    eng::Ptr<zrQoxAnimation> animation =
        zrQoxAnimationPool::sharedAnimationPool().animation(set, name, {}, true);
    if (!animation) {
        pq::logWarn(kArea, "no animation ", name, " in set ", set);
        return nullptr;
    }
    animation->setDelay(delay);
    eng::Ptr<zrQoxSprite> sprite = zrQoxSprite::node();
    constexpr int kOnly = 1;
    sprite->addAnimationToDict(kOnly, animation);
    sprite->setAnimation(kOnly);
    // With the anchor at the corner, the positions given to scenery and bursts are those of the
    // box's lower left corner, not its middle.
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    if (loop == -1)
        sprite->playRepeat();
    else if (loop == 1)
        sprite->playOnce();
    return sprite;
}

// Entry and exit ---------------------------------------------------------------------------------

void Scene_IsLand::onEnter() {
    WuiHelper::setPageId(1);
    WuiHelper::setParentPageId(1);
    // Read before the base call, so that it tells whether the hub had been on stage before this
    // entry.
    const bool first = !hasEntered();
    Layer_Frame::onEnter();
    // A hub that left the stage while loading picks up the batches it missed.
    if (!first && !fullyLoaded()) startLoads();
    WMusic::shareMusic().PlayBackGroundMusic(kIslandMusic);
    scheduleUpdate();
    // Runs from the scheduler on a later frame, because the check may change the scene and onEnter
    // is still in progress here.
    scheduleOnce(&Scene_IsLand::updateCheckNeedDownload, 0);
    NewerTaskGuide::unlock(1);
    eng::Director::instance().setAnimationInterval(1.0 / 60);
    pq::logInfo(kArea, "log_load_time load all resource : ", nowMs() - loadStart_);
}

void Scene_IsLand::onExit() {
    // Pending picture loads must not reach a hub that is leaving, or already gone.
    loadToken_.reset();
    unscheduleUpdate();
    Layer_Frame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    GlobalTipsDialog::sharedTipsDialog()->setEnable(false);
}

// The order matters: level_, reborn_ and suffix_ decide which animations loadBatch asks for, and
// batchDone_ must have its full size before startLoads walks it.
void Scene_IsLand::InitData() {
    kvt_global& g = WKVT_GLOBAL;
    loadStart_ = lastMark_ = nowMs();
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(kLoadingText, kLoadingNotice);
    level_ = pq::island::roleLevel();
    reborn_ = pq::island::roleReborn();
    // Without a kept island state the hub falls back to the look that goes with no festival.
    festival_ = g.islandState ? g.islandState->festivalState : kNoFestivalState;
    suffix_ = getSuffixByFestivalState(festival_);
    leaveRoomForTutorial();
    enableGuide();
    background_ = backgroundPrefix(festival_, g.language);
    WuiHelper::addBackGround01AndCache(this, background_);
    logLoadTime("background");
    batchDone_.assign(kSceneryBatches + buildings().size() + 1, false);
    startLoads();
    // The buildings do not wait for this reply. They are placed from the kept state, and
    // onIslandState later takes just the flags and the notice text from the fresh one.
    Send(std::make_unique<SystemGetIslandState>(), true, false);
}

void Scene_IsLand::InitProtocol() {
    onInvitations();
    on<SystemGetIslandStateOk>([this](SystemGetIslandStateOk& island) { onIslandState(island); });
    on<SquareSendInfo>([this](SquareSendInfo& square) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        showSquareLink(square.link);
    });
    on<PlayerRewardPlayer>([this](PlayerRewardPlayer& rewards) { onTutorialRewards(rewards); });
    on<StrengthenGetItemListOk>([this](StrengthenGetItemListOk& list) { onStrengthenList(list); });
    // Entering a room or a boss map, the world-boss hall opening and challenges are the game
    // state's, as the invitations are.
    auto toGameState = [](auto& reply) { WKVT_GLOBAL.OnReceiveInviteCallback(&reply); };
    on<BossmapRoomEnterRoom>(toGameState);
    on<RoomEnterRoom>(toGameState);
    on<WorldBossHallSendOpenState>(toGameState);
    on<ChallengeBeInvite>(toGameState);
    // Tells the chat which place the player is in now. It goes out after the handlers above are
    // registered.
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = ChatChangeChannel::kIsland;
    Send(std::move(channel), true, false);
}

// Logs the time since the previous mark and then moves the mark. With marks at 100 and 250 ms the
// second line says 150, whereas the total in onEnter counts from loadStart_.
void Scene_IsLand::logLoadTime(const char* what) {
    const int64_t now = nowMs();
    pq::logInfo(kArea, "log_load_time ", what, " time : ", now - lastMark_);
    lastMark_ = now;
}

// Loading --------------------------------------------------------------------------------------

bool Scene_IsLand::fullyLoaded() const {
    // The test for empty is needed because all_of is true for an empty range, which would report a
    // hub as loaded before InitData has set up its batches.
    return !batchDone_.empty() &&
           std::all_of(batchDone_.begin(), batchDone_.end(), [](bool done) { return done; });
}

void Scene_IsLand::startLoads() {
    // Replacing the token expires the one that earlier loads hold, so a late callback from a
    // former stay on stage cannot place a part beside the newly started load.
    loadToken_ = std::make_shared<const char>(0);
    for (size_t i = 0; i < batchDone_.size(); ++i)
        if (!batchDone_[i]) loadBatch(i);
}

// Collects what the menus will draw, so that the icon batch can load it beforehand. An open entry
// needs three pictures, for example icon_ranking.png, icon_ranking_sel.png and
// icon_ranking_not.png; a closed right entry needs just the plain one.
std::vector<std::string> Scene_IsLand::entryPictures() const {
    std::vector<std::string> names;
    auto addStates = [&](const std::string& stem) {
        for (const char* state : {"", "_sel", "_not"})
            names.push_back(stem + state + ".png");
    };
    const SystemGetIslandStateOk& state = pq::island::keptState();
    for (const char* icon : {"icon_ranking", "icon_messag"})
        addStates(std::string(kFolder) + icon);
    if (leftMenuHasLottery(state)) addStates(std::string(kFolder) + "icon_lottery");
    for (const RightEntry& e : rightEntries(state, level_, reborn_)) {
        if (e.open)
            addStates(kFolder + e.image);
        else
            names.push_back(kFolder + e.image + ".png");
    }
    for (const char* sheet :
         {"icon_recharge_reward_an.png", "icon_iconaward_an.png", "icon_world_boss_light.png"})
        names.push_back(std::string(kFolder) + sheet);
    return names;
}

// Works out the files of one batch, loads them in the background and places the part when they
// arrive. The index alone selects the kind of batch, by the layout described at kSceneryBatches.
void Scene_IsLand::loadBatch(size_t index) {
    std::vector<std::string> files;
    const size_t buildingCount = buildings().size();
    const bool icons = index == kSceneryBatches + buildingCount;
    std::string animation;
    if (index < kSceneryBatches) {
        animation = "island" + std::to_string(kScenery[index].number);
    } else if (!icons) {
        const BuildingPlace& place = buildings()[index - kSceneryBatches];
        // Built from the same fields that placeBuilding reads, so that the textures loaded here
        // are those of the animation it creates. A change to the naming must reach both places.
        animation = buildingAnimation(place.number,
                                      pq::island::buildingOpen(place, level_, reborn_), suffix_);
    }
    if (icons) {
        files = entryPictures();
    } else {
        std::vector<std::string> paths;
        zrQoxAnimationPool::sharedAnimationPool().getImgPathFromAnimation(kSet, animation, {}, true,
                                                                          paths);
        files = std::move(paths);
    }
    for (std::string& file : files)
        file = WGameCmUtil::getLocalResFile(file);
    // Held weakly: a strong copy would keep the token alive after onExit and defeat the check in
    // the callback.
    std::weak_ptr<const char> token = loadToken_;
    eng::TextureCache::instance().addImagesAsync(
        files, [this, token, index, icons](const std::vector<eng::Ptr<eng::Texture>>&) {
            // The token must be tested first. It is the callback's own copy, while batchDone_
            // belongs to a hub that may no longer exist once the token has expired. The second
            // test keeps a batch from being placed twice.
            if (token.expired() || batchDone_[index]) return;
            batchDone_[index] = true;
            if (index < kSceneryBatches) {
                placeScenery(kScenery[index].number);
                logLoadTime("scenery");
            } else if (!icons) {
                placeBuilding(buildings()[index - kSceneryBatches]);
                logLoadTime("building");
            } else {
                logLoadTime("icons");
                loadBtn();
            }
        });
}

void Scene_IsLand::placeScenery(int number) {
    eng::Ptr<zrQoxSprite> anime =
        createAnime(kSet, "island" + std::to_string(number), -1, kAnimationDelay);
    if (!anime) return;
    for (const Scenery& s : kScenery)
        if (s.number == number) anime->setPosition(s.position);
    addChild(anime, kSceneryZ);
}

// Adds one building as a menu item, in its open or closed form. The hall and the pets have
// follow-up steps, which run even when the animation is absent and no item was made.
void Scene_IsLand::placeBuilding(const BuildingPlace& place) {
    const bool open = pq::island::buildingOpen(place, level_, reborn_);
    const std::string name = buildingAnimation(place.number, open, suffix_);
    // From here on the frame step launches eggs, provided the pets building is open for this
    // level.
    if (place.tag == Pets) petsOpen_ = open;
    eng::Ptr<zrQoxSprite> normal = createAnime(kSet, name, -1, kAnimationDelay);
    // A second sprite of the same animation, since a node can have only one parent and the menu
    // item needs one for each state.
    eng::Ptr<zrQoxSprite> selected = createAnime(kSet, name, -1, kAnimationDelay);
    if (normal && selected) {
        if (place.hasLabels) {
            const std::string stem = kFolder + ("build" + std::to_string(place.number));
            // The label is centred on the building's box and then shifted: a box 200 wide with a
            // shift of -10 puts it at x 90. Each copy carries its own label picture, so the label
            // moves along when the building is raised.
            const eng::Size box = normal->contentSize();
            const eng::Vec2 at(box.width / 2 + place.labelShift, place.labelRaise);
            for (auto [copy, picture] : {std::pair{normal.get(), stem + ".png"},
                                         std::pair{selected.get(), stem + "_sel.png"}}) {
                if (eng::Ptr<eng::Node> label = pq::plistSprite(picture)) {
                    label->setAnchorPoint(eng::Vec2(0.5f, 0));
                    label->setPosition(at);
                    copy->addChild(label);
                }
            }
        }
        auto item = eng::MenuItemSprite::create(normal, selected);
        // A pressed building appears to lift by this much.
        selected->setPosition(eng::Vec2(0, kSelectedRaise));
        // The tag is what onClickGlobalMenu later casts back to a Building, so it must stay a
        // value of that enumeration.
        addGlobalItem(item, place.tag, place.x, open ? place.y : place.closedY);
    }
    if (place.tag == Hall) {
        addHallGlow();
        startFlyingIcon(0);
    }
    if (place.tag == Pets) onPetsPlaced();
}

void Scene_IsLand::addHallGlow() {
    hallGlow_ = pq::sheetLoop(kHallGlow, 3, eng::Size(334, 316), 0.1f, true);
    if (!hallGlow_) return;
    hallGlow_->setPosition(kHallGlowAt);
    addChild(hallGlow_, 0);
}

// Menus and one-time notices -------------------------------------------------------------------

void Scene_IsLand::loadBtn() {
    buildLeftMenu();
    createScrollMenuRight(0);
    // The flag belongs to this hub object, so the tips are shown once for each hub built.
    if (!tipsShown_) {
        tipsShown_ = true;
        GlobalTipsDialog::sharedTipsDialog()->setEnable(true);
        GlobalTipsDialog::sharedTipsDialog()->show(this);
    }
    if (eng::Ptr<UI_SysFunction> bar = UI_SysFunction::node()) addChild(bar, kBarZ);
    const std::string returnStem = WUtil::GetAllFilePath(kReturnStem);
    if (auto item =
            pq::plistItem(std::string(kReturnStem) + ".png", std::string(kReturnStem) + "_sel.png",
                          std::string(kReturnStem) + "_not.png", nullptr)) {
        // Drawn in its disabled state, as the hub is the root screen and there is nothing to go
        // back to.
        item->setEnabled(false);
        item->setAnchorPoint(eng::Vec2(0, 0.5f));
        item->setPosition(kReturnAt);
        addChild(item, kBarZ);
    }
    popNoticeAndGoldPeople();
    startTutorialSteps();
    // Ends the loading notice that InitData put up. The hub counts as usable once the menus stand,
    // even with other batches still on their way.
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

void Scene_IsLand::popNoticeAndGoldPeople() {
    kvt_global& g = WKVT_GLOBAL;
    if (!g.islandState) return;
    if (g.islandState->showNotice) {
        // The flags live in the global state, which outlasts this hub. Clearing them here keeps
        // the next hub from showing the board or asking for the square again.
        g.islandState->showNotice = false;
        if (eng::Ptr<InfoCenterLayer> board =
                InfoCenterLayer::layerWithString(g.bulletinText, false))
            if (eng::Node* parent = this->parent()) parent->addChild(board, 0, kBulletinTag);
    }
    if (g.islandState->showSquare) {
        g.islandState->showSquare = false;
        Send(std::make_unique<SquareGetInfo>(), true, true);
    }
}

void Scene_IsLand::notifyLevel(int level) {
    const std::string text =
        levelNotice(WNotify::GetNotifyString(kLevelNotice), level, WKVT_GLOBAL.language);
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, kFadingNotice);
}

void Scene_IsLand::updateCheckNeedDownload(float) {
    unschedule(&Scene_IsLand::updateCheckNeedDownload);
    eng::UserSettings& settings = eng::UserSettings::instance();
    // The comparison is strict: level 9 is not offered the resources, level 10 is.
    if (pq::island::roleLevel() > kDownloadAfterLevel &&
        !settings.getBool(kNeedDownloadSetting, false)) {
        pq::logInfo(kArea, "level ", pq::island::roleLevel(), ": the full resources are offered");
        // Stored before the scene changes, so that the next entry finds the mark and does not send
        // the player away again.
        settings.setBool(kNeedDownloadSetting, true);
        WKVT_GLOBAL.gotoFirstScene();
    }
}

// The frame step -------------------------------------------------------------------------------

void Scene_IsLand::update(float dt) {
    kvt_global& g = WKVT_GLOBAL;
    if (g.backgroundState == 0) {
        // Moving the value off 0 makes this branch run once for each time it is set to 0, instead
        // of sending a request every frame.
        g.backgroundState = -1;
        Send(std::make_unique<SystemGetIslandState>(), true, false);
        // The rebuild waits for a later frame: rightMenuCall sits in the other branch and sees the
        // flag there.
        rebuild_ = true;
    } else if (std::optional<int> mode =
                   rightMenuCall(g.islandFlagA, g.challengeState, rightMode_, rebuild_)) {
        createScrollMenuRight(*mode);
    }
    // While the pets are closed the pacer is not stepped at all, so no waiting time builds up
    // before they open.
    if (petsOpen_ && eggs_.step(dt)) launchEgg();
}

// Taps -----------------------------------------------------------------------------------------

void Scene_IsLand::onClickGlobalMenu(eng::MenuItem* item) {
    if (!item) return;
    WMusic::shareMusic().PlaySound(kBuildingSound);
    // The player may have gained levels since InitData, and openGated compares against this copy.
    level_ = pq::island::roleLevel();
    const bool again = item == lastTapped_;
    lastTapped_ = item;
    // A second tap on the wedding building in a row is dropped, so its request is not sent twice.
    // The next reply of any kind clears lastTapped_, and a tap on another building replaces it.
    if (item->tag() == Wedding && again) return;
    tapBuilding(static_cast<Building>(item->tag()));
}

void Scene_IsLand::openGated(int gate, const std::function<void()>& open) {
    if (gateMet(level_, reborn_, gate))
        open();
    else
        notifyLevel(gate);
}

// Maps a building to its screen or request. The steps inside the openGated lambdas, such as
// advanceGuide, run only when the gate is met, so a refused tap leaves the guide where it was.
void Scene_IsLand::tapBuilding(Building tag) {
    kvt_global& g = WKVT_GLOBAL;
    pq::Navigation& nav = pq::navigation();
    const SystemGetIslandStateOk& state = pq::island::keptState();
    switch (tag) {
    case CommunityHall:
        return openGated(state.communityOpenLevel, [&] {
            // Only a value of 0 is replaced; an origin that was already set is kept.
            if (g.communityOrigin == 0) g.communityOrigin = 1;
            nav.communityHall.open();
        });
    case Wedding:
        WuiHelper::setPageId(54);
        Send(std::make_unique<WeddingGetMaritalStatus>(), true, true);
        return;
    case Pets:
        return openGated(state.petOpenLevel, [&] {
            advanceGuide(28, 29);
            nav.selectPet.open();
        });
    case Bossmap:
        return openGated(state.bossmapOpenLevel, [&] {
            advanceGuide(35, 36);
            nav.selectBossmap.open();
        });
    case Qualifying: return openGated(state.qualifyingOpenLevel, [&] { nav.qualifying.open(); });
    case Shop: nav.shopPopup.open(); return;
    case Strengthen:
        return openGated(state.strengthenOpenLevel, [&] {
            advanceGuide(21, 22);
            nav.selectStrengthen.open();
        });
    case Hall:
        // The tutorial step comes before the hall opens, and unlike the gated buildings the hall
        // has no level test.
        hallTutorialStep();
        nav.hall.open();
        return;
    case ChatPanel:
        // The one panel moves here from wherever it was shown last.
        g.account.openChat(eng::Director::instance().runningScene(), 0, pq::PopupTag::Chat);
        return;
    case Square: Send(std::make_unique<SquareGetInfo>(), true, true); return;
    }
}

// Replies --------------------------------------------------------------------------------------

bool Scene_IsLand::OnReceiveCallback(AbstractData* message) {
    // Cleared before the error test, so that a failed request also lets the wedding building be
    // tapped again.
    lastTapped_ = nullptr;
    if (message->isError()) return false;
    // What the island does not handle itself goes to the game state.
    if (!Layer_Frame::OnReceiveCallback(message)) WKVT_GLOBAL.OnReceiveInviteCallback(message);
    return true;
}

void Scene_IsLand::onIslandState(SystemGetIslandStateOk& island) {
    kvt_global& g = WKVT_GLOBAL;
    pq::logInfo(kArea, "Scene_IsLand::Protocol::MAIN_SYSTEM() ", island.touchDialogText);
    if (!g.teachRunning && !island.touchDialogText.empty())
        showNoticeDialog(island.touchDialogText);
    // The flags are reduced to 0 or 1 and only stored; update notices them on a later frame and
    // changes the right menu.
    g.islandFlagA = island.value44 ? 1 : 0;
    g.challengeState = island.value41 ? 1 : 0;
}

void Scene_IsLand::showSquareLink(const std::string& link) {
    // The link comes from a server reply, so its scheme is checked before either way of opening it
    // is chosen.
    if (!WGameCmUtil::isOpenableUrl(link)) {
        pq::logWarn(kArea, "the square link is not http or https; not opened");
        return WGameCmUtil::sayLinkCannotOpen();
    }
    if (pq::jni::available()) {
        SquareDelegate().viewWeiboInfo(link.c_str());
    } else {
        WUtil::openURL(link);
    }
}

void Scene_IsLand::showNoticeDialog(const std::string& text) {
    const bool cjk = cjkLayout(WKVT_GLOBAL.language);
    auto dialog = WTouchDialog::node();
    dialog->setWTouchDialogIsTouchEnabled(true, false);
    dialog->setThreshold(static_cast<float>(pq::island::keptState().islandHintDelay));
    dialog->setText(text);
    dialog->setDialogPosition(kNoticeDialogAt);
    dialog->setBubbleScale(cjk ? 0.7f : 0.8f, cjk ? 0.7f : 0.6f);
    dialog->setCustom(kNoticeBubble, eng::Size(cjk ? 125 : 65, 0), eng::Vec2(20, 60));
    dialog->autoAdaptDialog(false, false);
    // Removes an earlier notice under the same tag, so at most one is shown. It has to come before
    // addChild, or the new dialog could be the one found.
    removeChildByTag(kNoticeDialogTag);
    addChild(dialog, 2, kNoticeDialogTag);
}

// Decorations ----------------------------------------------------------------------------------

void Scene_IsLand::startFlyingIcon(int which) {
    // landFlyingIcon calls this for the second icon at every landing of the first; this test lets
    // only one be created. If the picture was missing, the slot is still empty and the next
    // landing tries again.
    if (flyers_[which]) return;
    const pq::Size win = WUtil::GetWindowSizeInPixels();
    const float W = win.width, H = win.height;
    const char* picture = which == 0 ? "gameResources/ui/island/islandy02.png"
                                     : "gameResources/ui/island/islandy01.png";
    eng::Ptr<eng::Node> icon = pq::plistSprite(picture);
    if (!icon) return;
    flyStart_[which] =
        which == 0 ? eng::Vec2(W / 2 - 50, H / 2) : eng::Vec2(W / 2 - 140, H / 2 - 50);
    icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    icon->setPosition(flyStart_[which]);
    if (which == 0) icon->setRotation(-30);
    addChild(icon, kDecorationZ);
    flyers_[which] = icon;

    const float turn = which == 0 ? -90 : -360;
    // The points are offsets from the start, the last being the end of the flight. On a 960 by 640
    // window the first icon ends at -124.8, 12.8, close to where landFlyingIcon puts its burst, at
    // -125, +10.
    const eng::BezierPoints arc =
        which == 0
            ? eng::BezierPoints{{-0.065f * W, 0.065f * H},
                                {-0.065f * W, 0.065f * H},
                                {-0.13f * W, 0.02f * H}}
            : eng::BezierPoints{{0.045f * W, 0.035f * H}, {0.035f * W, 0.045f * H}, {0.08f * W, 0}};
    // The first icon turns back while hidden; the second has come full circle.
    const float turnBack = which == 0 ? 90 : 0;
    eng::Ptr<eng::FiniteTimeAction> hiddenPause =
        turnBack != 0
            ? eng::Ptr<eng::FiniteTimeAction>(eng::RotateBy::create(kFlightTime, turnBack))
            : eng::Ptr<eng::FiniteTimeAction>(eng::DelayTime::create(kFlightTime));
    // One round lasts two flight times, 2.4 seconds: 1.2 visible in flight and 1.2 hidden, while
    // the burst plays at the landing point and is then removed.
    auto flight = eng::Sequence::create(
        {eng::Show::create(),
         eng::Spawn::create(
             {eng::RotateBy::create(kFlightTime, turn), eng::BezierBy::create(kFlightTime, arc)}),
         eng::CallFunc::create([this, which] { landFlyingIcon(which); }), eng::Hide::create(),
         hiddenPause, eng::CallFunc::create([this, which] {
             if (bursts_[which]) bursts_[which]->removeFromParent();
             bursts_[which] = nullptr;
         })});
    icon->runAction(eng::RepeatForever::create(flight));
}

void Scene_IsLand::landFlyingIcon(int which) {
    const eng::Vec2 start = flyStart_[which];
    // The flight is relative to where the icon stands, so without this reset each round would
    // begin at the end of the last one and the icon would wander off.
    if (flyers_[which]) flyers_[which]->setPosition(start);
    if (bursts_[which]) bursts_[which]->removeFromParent();
    bursts_[which] = createAnime(kSet, "island0", 1, kAnimationDelay);
    if (bursts_[which]) {
        bursts_[which]->setPosition(which == 0 ? eng::Vec2(start.x - 125, start.y + 10)
                                               : eng::Vec2(start.x + 80, start.y));
        addChild(bursts_[which], kDecorationZ);
    }
    // Starting the second icon from the first landing sets it half a round behind, so one flies
    // while the other is hidden.
    if (which == 0) startFlyingIcon(1);
}

void Scene_IsLand::launchEgg() {
    pq::Random48& r = pq::random();
    eng::Ptr<eng::Node> egg = pq::plistSprite("gameResources/ui/island/islande.png");
    if (!egg) return;
    const pq::Size win = WUtil::GetWindowSizeInPixels();
    const float W = win.width, H = win.height;
    // Each number is drawn in a declaration of its own, which fixes the order of the draws; as
    // call arguments their order would be left to the compiler.
    const int rx = r.lrand48(), ry = r.lrand48(), rs = r.lrand48();
    ++eggsLaunched_;
    egg->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The remainders spread the eggs over x 460 to 519 and y 514 to 533, and the scale below runs
    // from 0.5 to 1.4. For example, rx 125 gives x 465 and rs 7 gives scale 1.2.
    egg->setPosition(eng::Vec2(460 + rx % 60, 514 + ry % 20));
    egg->setOpacity(0);
    egg->setScale(0.5f + static_cast<float>(rs % 10) / 10);
    const int r1 = r.lrand48(), r2 = r.lrand48(), r3 = r.lrand48(), r4 = r.lrand48();
    const EggShape shape = eggShape(r1, r2, r3, r4);
    // The sign sets the side of the first bend: A starts to the left, B to the right, and C rises
    // straight.
    const float s = shape == EggShape::A ? -0.035f : shape == EggShape::B ? 0.035f : 0.0f;
    const float controlRise = shape == EggShape::C ? 0 : 0.4f * 0.075f * H;
    auto arc = [&](float sign) {
        const eng::Vec2 control(0.4f * sign * W, controlRise);
        return eng::BezierBy::create(kEggArc, {control, control, {0, 0.048f * H}});
    };
    // Three arcs of 0.4 seconds with alternating bends make a wavering climb, fading in on the
    // first and out on the last. Each rises 0.048 of the height, so on a 640 high window the egg
    // climbs about 92 in all before it removes itself.
    egg->runAction(eng::Sequence::create(
        {eng::Spawn::create({arc(s), eng::FadeIn::create(kEggArc)}), arc(-s),
         eng::Spawn::create({arc(s), eng::FadeOut::create(kEggArc)}), eng::RemoveSelf::create()}));
    addChild(egg, kEggZ);
}
