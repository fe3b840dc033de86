/*
 * Runs the boss island screen: a map picture with a fixed set of spots, whose state comes from the
 * server. The widgets are built on the first entry, and the boss list is requested on each entry.
 * The reply goes to showSpots, which gives the spots their look, name, map id and countdown. One
 * shared timer then counts the cleared spots down. Taps open the map popup or the hall as tagged
 * children, while invitations and room entries are passed on to WKVT_GLOBAL.
 */
#include "rooms/Scene_BossmapIsland.h"

#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "rooms/BossmapHall.h"
#include "rooms/BossmapInfo.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/WuiHelper.h"

#include "base/Format.h"

namespace {

constexpr const char* kUi = "gameResources/ui/bossmap/";
constexpr int kMusic = 1;
constexpr int kLocked = 0, kOpen = 1, kCleared = 2;
// The order counts: row i of the boss list fills the spot at position i.
const eng::Vec2 kSpots[pq::rooms::kIslandSpots] = {{140, 472}, {341, 460}, {500, 577}, {712, 596},
                                                   {854, 570}, {619, 494}, {467, 387}, {280, 311},
                                                   {475, 239}, {730, 251}};

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

} // namespace

eng::Ptr<eng::Scene> Scene_BossmapIsland::scene(int tag) {
    return pq::screenScene<Scene_BossmapIsland>(tag);
}

eng::Ptr<Scene_BossmapIsland> Scene_BossmapIsland::node() {
    return eng::Ptr<Scene_BossmapIsland>::adopt(new Scene_BossmapIsland());
}

void Scene_BossmapIsland::onEnter() {
    // The widgets outlive an exit, so entering again must not build them twice. The list request
    // below is repeated to bring the states up to date.
    if (!built_) build();
    built_ = true;
    Layer_Frame::onEnter();
    Send(std::make_unique<BossmapRoomGetBossList>(), true, false);
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
}

void Scene_BossmapIsland::onExit() {
    WMusic::shareMusic().StopBackGroundMusic();
    eng::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    Layer_Frame::onExit();
}

void Scene_BossmapIsland::InitProtocol() {
    on<BossmapRoomSendBossList>([this](BossmapRoomSendBossList& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        showSpots(list);
    });
    // Room replies, invitations and room entries as the selection screen takes them.
    auto toGameState = [](auto& reply) { WKVT_GLOBAL.OnReceiveInviteCallback(&reply); };
    // The popups that can lead into a room are taken down before the reply is passed on, so none
    // is left open over the island. Removing a tag that has no child is expected here, as not all
    // three are open at once.
    on<BossmapRoomEnterRoomOk>([this, toGameState](BossmapRoomEnterRoomOk& reply) {
        for (int tag : {BossmapInfo::kTag, SearchRoomLayer::kTag, InputPasswordLayer::kTag})
            removeChildByTag(tag);
        toGameState(reply);
    });
    on<BossmapRoomBeInvite>(toGameState);
    on<RoomBeInvite>(toGameState);
    on<RoomEnterRoomOk>(toGameState);
}

void Scene_BossmapIsland::build() {
    if (auto background = pq::plistSprite(ui("map_1.png"))) {
        background->setPosition(eng::Vec2(480, 320));
        addChild(background, 0);
    }
    auto hall = pq::plistItem(ui("hall_button.png"), ui("hall_button_sel.png"),
                              ui("hall_button_not.png"), [this](eng::MenuItem*) { onHallClick(); });
    if (hall) {
        auto menu = eng::Menu::create({hall});
        // Half the width back from 960 puts a centred button flush with the right edge: 200 wide,
        // it stands at x = 860.
        menu->setPosition(eng::Vec2(960 - hall->contentSize().width / 2, 350));
        addChild(menu, 2);
    }
    // Both the hook and the bar it returns may be empty; the screen then goes without the bar.
    if (pq::uiHooks().systemBar)
        if (auto bar = pq::uiHooks().systemBar()) addChild(bar, 3);
    // The common return button of the community screens: its pictures in the player's
    // language, at its place in the bottom right corner.
    const kvt_global& g = WKVT_GLOBAL;
    auto back =
        pq::plistItem(g.getLocalResFile("gameResources/ui/common/return.png"),
                      g.getLocalResFile("gameResources/ui/common/return_sel.png"),
                      g.getLocalResFile("gameResources/ui/common/return_not.png"),
                      [](eng::MenuItem*) { pq::navigation().island.open(pq::SceneTag::Island); });
    if (back) {
        auto menu = eng::Menu::create({back});
        menu->setAnchorPoint(eng::Vec2(0, 0.5f));
        menu->setPosition(eng::Vec2(876, 46));
        addChild(menu, 3);
    }
    std::vector<eng::Ptr<eng::MenuItem>> items;
    for (int i = 0; i < pq::rooms::kIslandSpots; ++i) {
        Spot& spot = spots_[static_cast<size_t>(i)];
        const std::string star = ui("star_dis.png");
        // A spot answers taps once the boss list has named its map.
        spot.item = pq::plistItem(star, star, star, nullptr);
        // A spot without its picture also gets no labels, which is why showSpots tests the item
        // and tickSpots the label before use.
        if (!spot.item) continue;
        spot.item->setPosition(kSpots[i]);
        items.push_back(spot.item);
        // Makes a label and its black shadow, which lies one layer lower and is shifted one unit
        // left and one up.
        auto pair = [this](eng::Ptr<eng::Label>& label, eng::Ptr<eng::Label>& shadow,
                           eng::Vec2 at) {
            shadow = eng::Label::create("", "Helvetica", 20);
            shadow->setColor(eng::Color3B{0, 0, 0});
            shadow->setPosition(eng::Vec2(at.x - 1, at.y + 1));
            addChild(shadow, 3);
            label = eng::Label::create("", "Helvetica", 20);
            label->setPosition(at);
            addChild(label, 4);
        };
        // For the first spot at (140, 472) the countdown stands at y = 412 and the name at y =
        // 442.
        pair(spot.countdown, spot.countdownShadow, eng::Vec2(kSpots[i].x, kSpots[i].y - 60));
        pair(spot.name, spot.nameShadow, eng::Vec2(kSpots[i].x, kSpots[i].y - 30));
    }
    auto menu = eng::Menu::create(items);
    // With the menu at the origin, the spot positions are also screen positions.
    menu->setPosition(eng::Vec2(0, 0));
    addChild(menu, 2);
}

// Can run again for each new list: it clears the old countdown text and reuses the animation and
// the timer. Spots beyond the list's rows are left as they were.
void Scene_BossmapIsland::showSpots(const BossmapRoomSendBossList& l) {
    // The spots and the list's columns are indexed below without further checks, so this count
    // must not exceed either.
    const int rows = pq::rooms::islandRows(l);
    for (int i = 0; i < rows; ++i) {
        Spot& spot = spots_[static_cast<size_t>(i)];
        const size_t row = static_cast<size_t>(i);
        if (!spot.item) continue;
        spot.item->setVisible(true);
        spot.countdown->setString("");
        spot.countdownShadow->setString("");
        const int state = l.value3[row];
        if (state == kLocked) spot.item->setEnabled(false);
        // The test for an existing animation keeps repeated lists from stacking loops on one spot.
        if (state == kOpen && !spot.animation) {
            const std::string sheet = ui("star_not.png");
            if (auto probe = pq::plistSprite(sheet)) {
                const eng::Size size = probe->contentSize();
                // The sheet holds four frames side by side: a picture of 400 by 100 gives frames
                // of 100 by 100. The probe sprite serves to learn that size.
                spot.animation =
                    pq::sheetLoop(sheet, 4, eng::Size(size.width / 4, size.height), 0.2f, true);
                if (spot.animation) {
                    // Placed in the item's own coordinates, so this is the middle of the star.
                    spot.animation->setPosition(eng::Vec2(spot.item->contentSize().width / 2,
                                                          spot.item->contentSize().height / 2));
                    spot.item->addChild(spot.animation, 1);
                }
            }
        }
        if (state == kCleared) {
            const std::string picture =
                Format("gameResources/ui/bossmap/star_%d.png", l.value4[row]);
            // Three separate sprites are made because a node can have just one parent. A value of
            // 3 in value4 puts "star_3.png" on all three states.
            if (auto n = pq::plistSprite(picture)) spot.item->setNormalImage(n.get());
            if (auto s = pq::plistSprite(picture)) spot.item->setSelectedImage(s.get());
            if (auto d = pq::plistSprite(picture)) spot.item->setDisabledImage(d.get());
            // A negative remaining time is taken as 0.
            spot.seconds = std::max(0, l.value5[row]);
            spot.countdown->setString(pq::rooms::islandCountdown(spot.seconds));
            spot.countdownShadow->setString(pq::rooms::islandCountdown(spot.seconds));
            // One timer serves all the spots; scheduling it per spot or per list is prevented by
            // ticking_.
            if (!ticking_) schedule(&Scene_BossmapIsland::tickSpots, 1.0f);
            ticking_ = true;
        }
        spot.item->setCallback([this](eng::MenuItem* sender) { onBossmapClick(sender); });
        // The tag carries the map id to onBossmapClick, which reads it back from the tapped item.
        spot.item->setTag(l.value1[row]);
        spot.name->setString(l.value2[row]);
        spot.nameShadow->setString(l.value2[row]);
    }
}

// Called once a second. The seconds are counted locally between lists and stop at 0: 2, 1, 0, 0.
void Scene_BossmapIsland::tickSpots(float) {
    for (Spot& spot : spots_) {
        if (!spot.countdown) continue;
        spot.seconds = std::max(0, spot.seconds - 1);
        spot.countdown->setString(pq::rooms::islandCountdown(spot.seconds));
        spot.countdownShadow->setString(pq::rooms::islandCountdown(spot.seconds));
    }
}

void Scene_BossmapIsland::onBossmapClick(eng::MenuItem* item) {
    WuiHelper::clickNodeScale(item, 1);
    auto popup = BossmapInfo::node();
    // The map id is set before the popup joins the scene, so it is known by the time the popup is
    // entered.
    popup->setMapId(item->tag());
    // Removing the earlier popup first keeps a single one open, whichever spot is tapped.
    removeChildByTag(BossmapInfo::kTag);
    addChild(popup, 1, BossmapInfo::kTag);
}

void Scene_BossmapIsland::onHallClick() {
    auto hall = BossmapHall::node();
    // A second tap replaces the open hall with a new one instead of laying another over it.
    removeChildByTag(BossmapHall::kTag);
    addChild(hall, 1, BossmapHall::kTag);
}

// Errors end the loading display and go no further. Other messages are offered to this screen's
// own handlers first, and to the global invitation handler if the layer did not take them, so one
// message is not handled twice.
bool Scene_BossmapIsland::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    if (Layer_Frame::OnReceiveCallback(message)) return true;
    return WKVT_GLOBAL.OnReceiveInviteCallback(message);
}
