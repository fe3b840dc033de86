/*
 * Builds the map popup and its entries, and sends the player's choice to the server.
 * Room_Map::InitData makes the frame and an empty list, then fills the list from the map list kept
 * in WKVT_GLOBAL.account. A tap runs MapItem::activate, which lets unlocked entries through to
 * Room_Map::onOk. That method stores the chosen map and sends a room update. The room's channel,
 * read while the list is built, decides which entries are locked.
 */
#include "rooms/Room_Map.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "protocol/Columns.h"
#include "protocol/map/MapMessages.h"
#include "protocol/room/RoomMessages.h"
#include "rooms/RoomRules.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/WuiScrollMenu.h"

namespace {
constexpr const char* kFont = "Helvetica";
constexpr const char* kMapFolder = "gameResources/map/";
constexpr const char* kMapUi = "gameResources/ui/map/";
constexpr int kButtonSound = 3;
/// The channel bands above the lowest: a map locked behind one of them says which.
constexpr int kMiddleBand = 2, kTopBand = 3;
} // namespace

namespace pq::rooms {

// For "forest.png" the enabled face is "forest_bg.png" with "forest.png" on it; the disabled one
// is "forest_not_bg.png" with "forest_not.png". If the upper picture cannot be made, the bare
// background is still returned.
eng::Ptr<eng::Node> mapFace(const std::string& picture, bool disabled) {
    const std::string base = kMapFolder + baseName(picture);
    auto face = pq::plistSprite(base + (disabled ? "_not_bg.png" : "_bg.png"));
    if (!face) return nullptr;
    const std::string top = disabled ? base + "_not.png" : kMapFolder + picture;
    if (auto words = pq::plistSprite(top)) {
        const eng::Size size = face->contentSize();
        words->setPosition(eng::Vec2(size.width / 2, size.height * 0.75f));
        face->addChild(words);
    }
    return face;
}

} // namespace pq::rooms

// ---------------------------------------------------------------------------------------------
// Map entries

eng::Ptr<MapItem> MapItem::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<MapItem>::adopt(new MapItem());
    setUp(item.get(), std::move(callback));
    return item;
}

// Runs on a finished object, so the virtual InitData and InitProtocol reach a subclass's
// overrides; called from the constructor they would not.
void MapItem::setUp(MapItem* item, Callback callback) {
    item->setCallback(std::move(callback));
    item->InitData();
    item->InitProtocol();
}

// The entry takes its size from the background picture, and setMapIcon and setMapDesc later centre
// their parts on that height, so this must run before them. The layers stack as plate 1, icon 2,
// description shadow 3, description 4, lock cover 5.
void MapItem::InitData() {
    locked_ = false;
    background_ = pq::plistSprite(std::string(kMapUi) + "mapBG_sel.png");
    if (background_) {
        background_->setAnchorPoint(eng::Vec2(0, 0));
        setContentSize(background_->contentSize());
        addChild(background_);
    }
    const eng::Size size = contentSize();
    if (auto plate = pq::plistSprite(std::string(kMapUi) + "ItemText_BG.png")) {
        plate->setAnchorPoint(eng::Vec2(1, 0.5f));
        plate->setPosition(eng::Vec2(size.width, size.height / 2));
        addChild(plate, 1);
    }
    lock_ = pq::plistSprite(std::string(kMapUi) + "mapBG_not.png");
    if (lock_) {
        lock_->setAnchorPoint(eng::Vec2(0, 0));
        // The cover is made hidden here; lockMap shows or hides it.
        lock_->setVisible(false);
        addChild(lock_, 5);
    }
}

// The map text is a child of the icon, so replacing the icon takes the text off the entry as well.
// Call setMapText again after this.
void MapItem::setMapIcon(const std::string& path) {
    if (icon_) icon_->removeFromParent();
    icon_ = pq::plistSprite(path);
    if (!icon_) return;
    icon_->setAnchorPoint(eng::Vec2(0, 0.5f));
    icon_->setPosition(eng::Vec2(0, contentSize().height / 2));
    addChild(icon_, 2);
}

void MapItem::setMapText(const std::string& path) {
    if (text_) text_->removeFromParent();
    text_ = pq::plistSprite(path);
    // Without an icon there is nothing to hang the text on, so it stays unattached and unseen.
    if (!text_ || !icon_) return;
    const eng::Size size = icon_->contentSize();
    text_->setPosition(eng::Vec2(size.width / 2, size.height * 0.75f));
    icon_->addChild(text_);
}

// Draws the text twice, a black copy below and the real one above it. Both labels are replaced on
// each call, so the method can be called again with another text. The size, width and position are
// chosen by language: "pt" and "ja" use the smaller font, and "ja" also gets a wider box.
void MapItem::setMapDesc(const std::string& text) {
    if (desc_) desc_->removeFromParent();
    if (descShadow_) descShadow_->removeFromParent();
    const std::string& language = WKVT_GLOBAL.language;
    const bool narrow = language == "pt" || language == "ja";
    const float font = narrow ? 22 : 24;
    const float width = language == "ja" ? 320 : 300;
    const float y = contentSize().height / 2;
    const float x = narrow ? 290 : 300;
    descShadow_ = eng::Label::create(text, kFont, font, eng::Size(width, 0), eng::TextAlign::Left);
    descShadow_->setColor(eng::Color3B{0, 0, 0});
    descShadow_->setAnchorPoint(eng::Vec2(0, 0.5f));
    descShadow_->setPosition(eng::Vec2(x, narrow ? y : y - 4));
    addChild(descShadow_, 3);
    desc_ = eng::Label::create(text, kFont, font, eng::Size(width, 0), eng::TextAlign::Left);
    desc_->setAnchorPoint(eng::Vec2(0, 0.5f));
    // The text sits one unit left of and one above its shadow in both layouts. With a height of
    // 100 and the larger font, the shadow is at (300, 46) and the text at (299, 47).
    desc_->setPosition(eng::Vec2(x - 1, narrow ? y + 1 : y - 3));
    addChild(desc_, 4);
}

// The flag is kept even when the cover picture is missing, so a locked entry still refuses taps.
void MapItem::lockMap(bool locked) {
    locked_ = locked;
    if (lock_) lock_->setVisible(locked);
}

void MapItem::selected() {
    if (!locked_) eng::MenuItem::selected();
}

void MapItem::unselected() {
    if (!locked_) eng::MenuItem::unselected();
}

void MapItem::activate() {
    // A locked map neither highlights nor is chosen.
    if (locked_) return;
    // The base versions are named outright because the lock has already been tested; the entry is
    // marked selected before its action runs.
    eng::MenuItem::selected();
    eng::MenuItem::activate();
}

// ---------------------------------------------------------------------------------------------
// The popup

eng::Ptr<Room_Map> Room_Map::node() {
    auto popup = eng::Ptr<Room_Map>::adopt(new Room_Map());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

// The order matters: buildList returns at once while there is no list, so init must come first.
// Without a kept map list the popup opens with no rows.
void Room_Map::InitData() {
    init();
    setTitle(std::string(kMapUi) + "Map_Title.png");
    if (const auto& maps = WKVT_GLOBAL.account.mapList) buildList(*maps);
}

void Room_Map::InitProtocol() {
    // The list itself is the room's to keep; the popup draws from the kept one.
    on<MapGetMapListOk>([](MapGetMapListOk&) {});
}

void Room_Map::init() {
    list_ = nullptr;
    setIsEnableAnimeAction(false);
    setIsTouchEnabled(true, true);
    onNoBg();
    if (auto background = pq::plistSprite(std::string(kMapUi) + "Map_BG.png")) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        addChild(background, -1);
        // Everything below is placed from this size, so the background has to come first.
        setContentSize(background->contentSize());
    }
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Size size = contentSize();
    // The popup is placed by its lower left corner: in a window 960 wide, a popup 800 wide starts
    // at x = 80.
    setPosition(eng::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
    if (eng::MenuItem* close = getGlobalMenuItemByTag(CloseButton))
        close->setPosition(eng::Vec2(size.width - 5, size.height - 5));
    // Tapping an entry is itself the choice, so no separate confirmation is offered.
    if (eng::MenuItem* ok = getGlobalMenuItemByTag(OkButton)) ok->setVisible(false);
    auto frame = pq::plistSprite(std::string(kMapUi) + "Map_Frame.png");
    // Values for a missing frame picture: a popup of 800 by 600 gives a list area of 760 by 460 at
    // (20, 60). If the picture is there, its own size replaces them.
    eng::Size frameSize(size.width - 40, size.height - 140);
    eng::Vec2 frameAt((size.width - frameSize.width) / 2, 60);
    if (frame) {
        frameSize = frame->contentSize();
        frameAt = eng::Vec2((size.width - frameSize.width) / 2, 60);
        frame->setAnchorPoint(eng::Vec2(0, 0));
        frame->setPosition(frameAt);
        addChild(frame, 0);
    }
    list_ = WuiScrollMenu::node();
    // Six units less in height and a clip moved up by 3 leave a rim of 3 units at the top and the
    // bottom of the frame.
    list_->setContentSize(eng::Size(frameSize.width, frameSize.height - 6));
    list_->setClipContentSize(eng::Size(frameSize.width, frameSize.height - 6));
    list_->setClipPosition(eng::Vec2(frameAt.x, frameAt.y + 3));
    // The items are laid out from the clip's origin.
    list_->setPosition(eng::Vec2(0, 0));
    addChild(list_, 0);
}

// Clears the list before filling it, so it can be called again with a new map list. Needs the list
// from init.
void Room_Map::buildList(const MapGetMapListOk& maps) {
    if (!list_) return;
    list_->removeAllChildren();
    const RoomEnterRoomOk* room = WKVT_GLOBAL.account.enterRoomReply.get();
    // With no room entered, maps are judged as for channel 1.
    const int channel = room ? room->channel : 1;
    const int rows = pq::rooms::mapRows(maps);
    for (int i = 0; i < rows; ++i) {
        // The action holds a bare pointer to the popup, so an entry must not be tapped after the
        // popup is gone.
        auto item = MapItem::itemWithTarget([this](eng::MenuItem* sender) { onOk(sender); });
        // Direct indexing is in range here because mapRows is bounded by the id, picture and name
        // columns. The other columns are not part of that bound and go through columnAt.
        const std::string& picture = maps.mapImages[static_cast<size_t>(i)];
        item->setMapId(maps.mapIds[static_cast<size_t>(i)]);
        item->setMapName(maps.mapNames[static_cast<size_t>(i)]);
        item->setMapIcon(kMapFolder + pq::rooms::baseName(picture) + "_bg.png");
        // Must follow setMapIcon, since the text is attached to the icon.
        item->setMapText(kMapFolder + picture);
        item->setSecondPath(kMapFolder + pq::columnAt(maps.mapImages2, i, std::string()));
        const int band = pq::columnAt(maps.minPlayerNumModes, i, 0);
        // In channel 1, a map of band 2 is locked and shows the client text instead of its own
        // description; one of band 4 is locked but keeps its description. In channel 2, the band 2
        // map is open.
        if (pq::rooms::mapLocked(maps, i, channel)) {
            item->lockMap(true);
            item->setMapDesc(band == kMiddleBand || band == kTopBand
                                 ? lookupClientText("E_ROOM_FORLEVEL3")
                                 : pq::columnAt(maps.mapDescs, i, std::string()));
        } else {
            item->setMapDesc(pq::columnAt(maps.mapDescs, i, std::string()));
        }
        // The row index becomes the entry's tag.
        list_->addChild(item.get(), 0, i);
    }
    // Comes after the loop so that the layout covers all the entries.
    list_->alignItemsVerticallyWithPadding(0, true);
}

int Room_Map::rows() const {
    return list_ ? static_cast<int>(list_->children().size()) : 0;
}

// The sound plays before the tests, so a refused tap is heard too. Nothing is sent for a sender
// that is not a MapItem, for a locked entry or without an entered room.
void Room_Map::onOk(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    auto* map = dynamic_cast<MapItem*>(item);
    const RoomEnterRoomOk* room = WKVT_GLOBAL.account.enterRoomReply.get();
    if (!map || map->locked() || !room) return;
    // Remembered at once, without waiting for the server's answer.
    WKVT_GLOBAL.account.chosenMap = map->mapId();
    auto update = std::make_unique<RoomUpdateRoom>();
    update->roomId = room->roomId;
    // The update carries the room id, the new map and the room's present server mode; the other
    // settings are filled with -1, the password with the text "-1".
    update->battleMode = -1;
    update->playerNumMode = -1;
    update->password = "-1";
    update->mapId = map->mapId();
    update->ownerId = -1;
    update->startMode = -1;
    update->serverMode = room->serverMode;
    Send(std::move(update), true, false);
    // The base step comes last, after the entry and the room have been read for the update.
    UI_PushSceneFrame::onOk();
}
