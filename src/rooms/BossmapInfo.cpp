/*
 * Leads from the choice of a boss map to a request for a room on it, or for a new difficulty of
 * the room already joined. The map choice asks for its list, builds rows from the answer and
 * checks a tapped row against the list of the screen holding it before opening the difficulty
 * popup. That popup asks for its map's details when it first enters, so its setters have to run
 * before it is added to a parent. The answer builds its contents, and OK sends the chosen
 * difficulty. The kept room record and the guide's step are shared through WKVT_GLOBAL.
 */
#include "rooms/BossmapInfo.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scheduler.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "rooms/RoomRules.h"
#include "rooms/Room_Map.h"
#include "rooms/Scene_SelectBossmap.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

#include "rooms/RoomCalls.h"
#include <algorithm>

using namespace pq::rooms::calls;

namespace {

/// How far under the panel's top edge the title stands at least (its rim and the title's half).
constexpr float kTitleBelowRim = 56;
/// Room a centred text leaves on each side: past the panel's rim, and past the close button.
constexpr float kRimClear = 40;
constexpr float kCornerClear = 80;
/// How dark the screen under a map panel goes.
constexpr uint8_t kShadeAlpha = 110;
constexpr const char* kMapFolder = "gameResources/map/";

// Null when no record is kept or the kept reply has another type. The account owns the record and
// drops it when a newer one arrives, so use the pointer at once and do not store it.
const BossmapRoomEnterRoomOk* keptRoom() {
    return dynamic_cast<const BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
}

/// The icon of a reward: its background with the server's picture on it.
eng::Ptr<eng::MenuItemSprite> rewardIcon(const std::string& path) {
    auto item = pq::plistItem("gameResources/ui/bossmap/item_icon_bg.png",
                              "gameResources/ui/bossmap/item_icon_bg.png", {}, nullptr);
    // displayTreasure skips a null, so a missing background costs this one icon and not the rest
    // of the row.
    if (!item) return nullptr;
    const std::string picture = pq::rooms::serverPicture("gameResources/", path);
    // With an empty path or no sprite the bare background is still returned, so the reward keeps
    // its place in the row.
    if (eng::Ptr<eng::Node> face = picture.empty() ? nullptr : pq::plistSprite(picture)) {
        face->setPosition(eng::Vec2(item->contentSize().width / 2, item->contentSize().height / 2));
        item->addChild(face, 1);
    }
    return item;
}

} // namespace

// The order matters: the picture gives the popup its size, and the shade and the close button are
// placed by that size. Without the picture the popup keeps the size it had. Children stack with
// the shade at -2, the picture at -1, the contents from 0 up and the close button at 5.
void pq::rooms::buildMapPanel(Layer_Frame* popup, eng::MenuItem::Callback onClose) {
    if (auto background = pq::plistSprite("gameResources/ui/map/Map_BG.png")) {
        // Anchored by its lower left corner, the picture starts at the popup's origin, so places
        // on the panel run from 0 to its width and height.
        background->setAnchorPoint(eng::Vec2(0, 0));
        popup->addChild(background, -1);
        popup->setContentSize(background->contentSize());
    }
    popup->setPositionAtAnchor(true);
    popup->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    popup->setPosition(eng::Vec2(480, 320));
    const eng::Size size = popup->contentSize();
    shadeBelow(popup, size);
    // Like the map list's frame, the corner of the button sits 5 inside the panel's corner, so
    // that it stays clear of the close button of the screen beneath.
    addCloseButton(popup, eng::Vec2(size.width - 5, size.height - 5), std::move(onClose),
                   eng::Vec2(1, 1));
}

void pq::rooms::shadeBelow(eng::Node* popup, eng::Size size) {
    // Twice the design window, so that a wider screen is covered too.
    const eng::Size window = eng::Director::instance().winSize();
    const eng::Size cover(window.width * 2, window.height * 2);
    auto shade =
        eng::LayerColor::create(eng::Color4B{0, 0, 0, kShadeAlpha}, cover.width, cover.height);
    // Centres the cover on the panel in the popup's own space. With a window of 960 by 640 and a
    // panel of 800 by 500, the cover is 1920 by 1280 and starts at (-560, -390), reaching 560 past
    // the panel on the left and on the right.
    shade->setPosition(eng::Vec2((size.width - cover.width) / 2, (size.height - cover.height) / 2));
    popup->addChild(shade, -2);
}

// `flash` is taken apart rather than used as a rectangle: its origin becomes the glow's position
// and its size the glow's size. Its origin therefore need not match that of `open`; the first
// difficulty uses x 206 for the glow and 136 for the opening, both 142 wide.
TeachStepLook pq::rooms::guideLook(eng::Rect open, eng::Rect flash, const char* text,
                                   eng::Vec2 bubbleAt) {
    TeachStepLook look;
    look.open = open;
    look.flashSize = flash.size;
    look.flashAt = flash.origin;
    look.text = text;
    look.bubbleAt = bubbleAt;
    // Over the popup's own pieces.
    look.bubbleZ = 3;
    return look;
}

void pq::rooms::addCloseButton(eng::Node* parent, eng::Vec2 at, eng::MenuItem::Callback onClose,
                               eng::Vec2 anchor) {
    auto closer = pq::stemItem(pq::kCloseStem, true, std::move(onClose));
    if (!closer) return;
    pq::enlargeCloseForJapanese(closer.get());
    closer->setAnchorPoint(anchor);
    auto menu = eng::Menu::create({closer});
    // With the menu at the parent's origin, `at` is read in the parent's own coordinates. In a
    // panel of 800 by 500, buildMapPanel's anchor of (1, 1) puts the button's top right corner on
    // (795, 495).
    menu->setPosition(eng::Vec2(0, 0));
    closer->setPosition(at);
    parent->addChild(menu, 5);
}

// ---------------------------------------------------------------------------------------------
// Difficulty popup

eng::Ptr<BossmapInfo> BossmapInfo::node() {
    auto popup = eng::Ptr<BossmapInfo>::adopt(new BossmapInfo());
    // Before it enters, so that its own buttons come before its swallowing.
    popup->setIsTouchEnabled(true, true);
    return popup;
}

// The frame and the request belong to the first entry only; built_ keeps a later entry from adding
// a second panel or asking again. The request carries mapId_ as it is at that moment, so a
// setMapId after this has no effect on what is shown.
void BossmapInfo::onEnter() {
    if (!built_) {
        pq::rooms::buildMapPanel(this, [this](eng::MenuItem*) {
            click();
            close();
        });
        built_ = true;
        auto info = std::make_unique<BossmapRoomGetRoomInfo>();
        info->bossmapId = mapId_;
        Send(std::move(info), true, true);
    }
    Layer_Frame::onEnter();
}

void BossmapInfo::InitProtocol() {
    on<BossmapRoomSendRoomInfo>([this](BossmapRoomSendRoomInfo& info) {
        endLoading();
        fill(info.title, info.rewardIcons);
    });
    // The fast pass answers the selection screen; here it is only heard.
    on<BossmapRoomDoFastOk>([](BossmapRoomDoFastOk&) {});
}

bool BossmapInfo::OnReceiveCallback(AbstractData* message) {
    // The loading notice is ended here because the handler that normally ends it runs only for a
    // room info reply.
    if (message->isError()) {
        endLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// Builds what depends on the server's answer. The title stands 250 above the middle unless that
// comes closer than 56 to the top edge: a panel 640 high gives min(570, 584) = 570, one 560 high
// gives min(530, 504) = 504. The description has to exist before InitBattleMode, whose
// preselection writes its text.
void BossmapInfo::fill(const std::string& title, std::vector<std::string> rewards) {
    rewards_ = std::move(rewards);
    const eng::Size size = contentSize();
    const float w = size.width, h = size.height;
    // The map's name keeps clear of the close button in the corner; the description of a
    // difficulty keeps inside the panel's rim. Longer texts shrink to their boxes.
    auto name = eng::Label::create(title, "Helvetica", 32, eng::Size(w - 2 * kCornerClear, 44),
                                   eng::TextAlign::Center, eng::VerticalAlign::Center);
    name->setColor(eng::Color3B{250, 192, 61});
    // Under the panel's rim, clear of the frame, whatever the panel's height.
    name->setPosition(eng::Vec2(w / 2, std::min(h / 2 + 250, h - kTitleBelowRim)));
    addChild(name, 1);
    if (description_) description_->removeFromParent();
    description_ = eng::Label::create("", "Helvetica", 28, eng::Size(w - 2 * kRimClear, 40),
                                      eng::TextAlign::Center, eng::VerticalAlign::Center);
    description_->setColor(eng::Color3B{0, 0, 0});
    // A line above the difficulty choices (centred 120 above the middle), clear of their top.
    description_->setPosition(eng::Vec2(w / 2, h / 2 + 165));
    addChild(description_, 1);
    // Unlike the description and the two menus, the OK button does not depend on the reply, so it
    // is made once and kept.
    if (!ok_) {
        ok_ = pq::stemItem(pq::kOkStem, true, [this](eng::MenuItem*) { onConfirmClick(); });
        if (ok_) {
            auto menu = eng::Menu::create({ok_});
            menu->setPosition(eng::Vec2(w / 2 + 280, 92));
            addChild(menu, 1);
        }
    }
    // Needed although selecting a difficulty also draws the rewards: during the guide
    // InitBattleMode selects nothing, and the icons would be missing until the first tap.
    displayTreasure();
    InitBattleMode();
}

// Replaces the whole row from rewards_, which only fill sets, so the icons are the same for each
// difficulty. No rewards give an empty menu.
void BossmapInfo::displayTreasure() {
    if (rewardMenu_) rewardMenu_->removeFromParent();
    std::vector<eng::Ptr<eng::MenuItem>> icons;
    for (const std::string& path : rewards_)
        if (auto icon = rewardIcon(path)) icons.push_back(icon);
    rewardMenu_ = eng::Menu::create(icons);
    rewardMenu_->alignItemsHorizontally(20);
    rewardMenu_->setPosition(eng::Vec2(contentSize().width / 2, 205));
    // The icons are menu items only for the sake of the layout; they have no callback and are not
    // meant to be tapped.
    rewardMenu_->setTouchEnabled(false);
    addChild(rewardMenu_, 1);
}

void BossmapInfo::InitBattleMode() {
    if (modeMenu_) modeMenu_->removeFromParent();
    // One handler serves the three rows. It tells them apart by the item's tag, which is the
    // difficulty given first in each row.
    auto choose = [this](eng::MenuItem* sender) { onSelectBattleMode(sender); };
    const tagMenuItemCorrespond rows[] = {
        {pq::rooms::Normal, choose, "gameResources/ui/create_room/model_easy.png",
         "gameResources/ui/create_room/model_easy_sel.png",
         "gameResources/ui/create_room/model_easy_not.png"},
        {pq::rooms::Hard, choose, "gameResources/ui/create_room/model_hard.png",
         "gameResources/ui/create_room/model_hard_sel.png",
         "gameResources/ui/create_room/model_hard_not.png"},
        {pq::rooms::Hell, choose, "gameResources/ui/create_room/model_hell.png",
         "gameResources/ui/create_room/model_hell_sel.png",
         "gameResources/ui/create_room/model_hell_not.png"},
    };
    eng::Ptr<RadioGroupMenu> group = createRadioGroupMenuFromTable(rows);
    group->setIsEnableClip(false);
    group->scrollEnabled = false;
    group->setContentSize(contentSize());
    group->alignItemsHorizontallyWithPadding(2, false);
    group->setPosition(eng::Vec2(contentSize().width / 2, contentSize().height / 2 + 120));
    modeMenu_ = group;
    addChild(modeMenu_, 0);
    kvt_global& g = WKVT_GLOBAL;
    // During the guide nothing is preselected: difficulty_ keeps its value, but no item is marked
    // and the description stays empty until a tap. At any other step the choices appear without a
    // bubble.
    if (g.teachRunning) {
        // The guided player chooses for themselves, led to the first difficulty.
        if (g.teachStep != pq::rooms::DifficultyStep) return;
        guide_.show(this, pq::rooms::guideLook(eng::Rect(136, 336, 142, 160),
                                               eng::Rect(206, 336, 142, 160),
                                               "E_TEACH_BOSS_DIALOG_3", eng::Vec2(300, 380)));
        return;
    }
    // Selects the stored difficulty as if it had been tapped, which also fills the description. In
    // a room this is the room's present difficulty. The handler writes the same tag back to
    // difficulty_, so the comparison does not shift during the loop.
    for (const auto& child : modeMenu_->children())
        if (child->tag() == difficulty_)
            if (auto* item = dynamic_cast<eng::MenuItem*>(child.get())) onSelectBattleMode(item);
}

void BossmapInfo::onSelectBattleMode(eng::MenuItem* chosen) {
    difficulty_ = chosen->tag();
    // The marks are set by hand on each item, so exactly the chosen one shows as selected, also
    // when the call comes from InitBattleMode and not from a tap.
    if (modeMenu_)
        for (const auto& child : modeMenu_->children())
            if (auto* item = dynamic_cast<eng::MenuItem*>(child.get()))
                item == chosen ? item->selected() : item->unselected();
    // A tag outside the three difficulties gives a null key, which empties the description instead
    // of being looked up.
    const char* key = difficulty_ == pq::rooms::Normal ? "E_BOSS_NORMAL"
                      : difficulty_ == pq::rooms::Hard ? "E_BOSS_DIFFICULTY"
                      : difficulty_ == pq::rooms::Hell ? "E_BOSS_HELL"
                                                       : nullptr;
    if (description_) description_->setString(key ? lookupClientText(key) : std::string());
    displayTreasure();
    kvt_global& g = WKVT_GLOBAL;
    // Only the normal difficulty moves the guide on; with another one chosen the step stays and
    // the player can still tap the right one. Once the step is CreateStep, a further tap on normal
    // does not show the bubble again.
    if (g.teachRunning && g.teachStep == pq::rooms::DifficultyStep &&
        difficulty_ == pq::rooms::Normal) {
        guide_.show(this,
                    pq::rooms::guideLook(eng::Rect(604, 58, 132, 66), eng::Rect(665, 88, 132, 94),
                                         "E_TEACH_BOSS_DIALOG_4", eng::Vec2(420, 150)));
        g.teachStep = pq::rooms::CreateStep;
    }
}

void BossmapInfo::onConfirmClick() {
    click();
    const BossmapRoomEnterRoomOk* room = keptRoom();
    const bool inRoom = context_ == ChangeDifficulty;
    // For a new room only this player's count matters, so both fields get it. In a room the values
    // come from the room record, with stars_ handed along; the room screen does not set stars_, so
    // there it is the default 1.
    pq::rooms::RoomStars stars{stars_, stars_};
    if (inRoom && room) stars = pq::rooms::roomStars(*room, stars_);
    const std::string refusal = pq::rooms::difficultyRefusal(difficulty_, stars, inRoom);
    // The refusal is a text key, and an empty one means the difficulty is allowed. After a refusal
    // the popup stays open for another choice.
    if (!refusal.empty()) return fade(lookupClientText(refusal));
    if (!inRoom) {
        auto create = std::make_unique<BossmapRoomCreateRoom>();
        create->bossmapId = mapId_;
        create->password = "-1";
        create->difficulty = difficulty_;
        Send(std::move(create), true, true);
        kvt_global& g = WKVT_GLOBAL;
        // The guide ends as the request goes out, without waiting for the server's answer.
        // Clearing teachRunning also keeps the first-map task from being reported twice.
        // noviceTasks may be null, and then nothing is reported.
        if (g.teachRunning && g.teachStep == pq::rooms::CreateStep) {
            guide_.remove();
            g.teachRunning = false;
            g.teachStep = pq::rooms::GuideDone;
            if (g.account.noviceTasks)
                g.account.noviceTasks->sendFinish(pq::rooms::kFirstBossmapTask);
        }
        return;
    }
    // The record can be gone by the time OK is tapped. Without it there is no room id to send, so
    // the popup just closes.
    if (!room) return close();
    auto update = std::make_unique<BossmapRoomUpdateRoom>();
    update->roomId = room->roomId;
    update->value2 = -1;
    update->password = "-1";
    update->value4 = -1;
    update->value5 = -1;
    update->difficulty = difficulty_;
    Send(std::move(update), true, false);
    click();
    close();
}

// Callers make this their last step: once `self` goes out of scope the popup may be destroyed, and
// its members must not be touched.
void BossmapInfo::close() {
    // Removed at the frame's end: this may run inside the popup's own tap.
    eng::Ptr<BossmapInfo> self(this);
    removeFromParent(true);
}

// ---------------------------------------------------------------------------------------------
// Map choice

eng::Ptr<BossMap_MapItem> BossMap_MapItem::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<BossMap_MapItem>::adopt(new BossMap_MapItem());
    setUp(item.get(), std::move(callback));
    return item;
}

void BossMap_MapItem::InitData() {
    // The base goes first, since the label is placed by the entry's height. setColdTime and
    // onTimer use label_ unchecked, so this has to run before either of them.
    MapItem::InitData();
    remaining_ = 0;
    if (label_) label_->removeFromParent();
    label_ = eng::Label::create("", "Helvetica", 24);
    label_->setColor(eng::Color3B{255, 255, 255});
    label_->setPosition(eng::Vec2(129, contentSize().height / 2 - 20));
    addChild(label_, 5);
}

void BossMap_MapItem::setColdTime(int seconds) {
    remaining_ = seconds;
    // Drops a tick still pending from an earlier value, then ticks at once so that the text shows
    // without a second's delay.
    unschedule(&BossMap_MapItem::onTimer);
    onTimer(0);
}

// Each call shows the present value, stores the one for the next tick and books that tick itself.
// setColdTime(90) shows the text for 90 and leaves 89 in remaining_. With zero or less nothing is
// booked and the label is hidden.
void BossMap_MapItem::onTimer(float) {
    unschedule(&BossMap_MapItem::onTimer);
    const int s = remaining_;
    if (s > 0) remaining_ = s - 1;
    label_->setString(pq::rooms::wrappedCountdown(s));
    label_->setVisible(true);
    if (remaining_ > 0)
        schedule(&BossMap_MapItem::onTimer, 1.0f);
    else
        label_->setVisible(false);
}

void BossMap_MapItem::onEnter() {
    MapItem::onEnter();
    // onExit dropped the timer, so a countdown still running is taken up again from the value it
    // stopped at.
    if (remaining_ > 0) schedule(&BossMap_MapItem::onTimer, 1.0f);
}

void BossMap_MapItem::onExit() {
    unschedule(&BossMap_MapItem::onTimer);
    MapItem::onExit();
}

eng::Ptr<BassMap_SelectMap> BassMap_SelectMap::node() {
    auto popup = eng::Ptr<BassMap_SelectMap>::adopt(new BassMap_SelectMap());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void BassMap_SelectMap::InitData() {
    setIsTouchEnabled(true, true);
    init();
    setTitle("gameResources/ui/bossmap/replica_selection.png");
    Send(std::make_unique<BossMapGetList>(), true, true);
}

void BassMap_SelectMap::InitProtocol() {
    on<BossMapGetListOk>([this](BossMapGetListOk& list) {
        endLoading();
        buildList(list);
    });
}

bool BassMap_SelectMap::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void BassMap_SelectMap::buildList(const BossmapRoomSendBossMapList& l) {
    WuiScrollMenu* menu = list();
    if (!menu) return;
    // The answer replaces the rows, so a second one does not add each map twice.
    menu->removeAllChildren();
    // The list comes as parallel columns, and the loop reads them by row without checking, so this
    // count must not exceed the length of any of them.
    const int rows = pq::rooms::mapChoiceRows(l);
    for (int i = 0; i < rows; ++i) {
        const size_t row = static_cast<size_t>(i);
        auto item =
            BossMap_MapItem::itemWithTarget([this](eng::MenuItem* sender) { onOk(sender); });
        item->setMapId(l.mapIds[row]);
        item->setMapName(l.mapNames[row]);
        // The prefix is empty because two paths are built from the name: the icon's, from its base
        // name with "_bg.png", and the text picture's, from the name itself. Both get the folder
        // in front.
        const std::string picture = pq::rooms::serverPicture("", l.mapImages[row]);
        if (!picture.empty()) {
            item->setMapIcon(
                WUtil::GetAllFilePath(kMapFolder + pq::rooms::baseName(picture) + "_bg.png"));
            item->setMapText(WUtil::GetAllFilePath(kMapFolder + picture));
        }
        const std::string second = pq::rooms::serverPicture(kMapFolder, l.mapFiles[row]);
        item->setSecondPath(second);
        // A locked map gets no countdown; its lock is shown instead.
        if (l.unlocked[row])
            item->setColdTime(l.coldTimes[row]);
        else
            item->lockMap(true);
        item->setMapDesc(l.mapDescriptions[row]);
        item->setAnchorPoint(eng::Vec2(0.5f, 1));
        menu->addChild(item.get(), 0, i);
    }
    menu->alignItemsVerticallyWithPadding(0, true);
}

void BassMap_SelectMap::onOk(eng::MenuItem* chosen) {
    click();
    auto* map = dynamic_cast<MapItem*>(chosen);
    if (!map || map->locked()) return;
    auto* screen = dynamic_cast<Scene_SelectBossmap*>(parent());
    const BossmapRoomSendBossmapItems* maps = screen ? screen->list() : nullptr;
    // -1 stands for not found and also covers a popup without its screen or a screen without a
    // list. Should an id occur twice, the last row wins.
    int row = -1;
    if (maps)
        for (int i = 0; i < pq::rooms::bossmapRows(*maps); ++i)
            if (maps->bossmapIds[static_cast<size_t>(i)] == map->mapId()) row = i;
    // A map the selection screen does not list cannot be checked, so it is not opened.
    if (row < 0) return fade(pq::rooms::gateNotice(pq::rooms::Gate::Closed, 0));
    const size_t r = static_cast<size_t>(row);
    const AccountRoleActorLoginOk* me = WKVT_GLOBAL.account.actorInfo.get();
    const int required = maps->requiredLevels[r];
    // Without the player's own data, level and rebirth rank count as 0, so the check still runs,
    // with the lowest values.
    const pq::rooms::Gate gate = pq::rooms::challengeGate(maps->open[r], me ? me->level : 0,
                                                          required, me ? me->rebirthRank : 0);
    if (gate != pq::rooms::Gate::Allowed) return fade(pq::rooms::gateNotice(gate, required));
    auto popup = BossmapInfo::node();
    popup->setMapId(maps->bossmapIds[r]);
    popup->setStars(maps->clearedDifficulties[r]);
    popup->setContext(BossmapInfo::CreateRoom);
    // The tag keeps the screen to one difficulty popup: an earlier one goes before the new one is
    // added.
    screen->removeChildByTag(BossmapInfo::kTag);
    screen->addChild(popup, 10, BossmapInfo::kTag);
}
