/*
 * Runs the boss-map hall and its two input popups, from the room list to the request that enters a
 * room. The hall keeps a copy of the latest list in rooms_, and each entry's tag is a row in that
 * copy, so drawing and tapping must use the same one. A tap either shows a notice, opens the
 * password popup or sends an enter request. The popups hand their input to small action objects
 * that write to the connection directly, and the answers come back to the handlers set in
 * BossmapHall::InitProtocol. busy_ holds back further joins until a message arrives.
 */
#include "rooms/BossmapHall.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRules.h"
#include "rooms/RoomRules.h"
#include "rooms/Scene_SelectBossmap.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"

namespace {

constexpr int kButtonSound = 3;
constexpr const char* kUi = "gameResources/ui/bossmap/";
// These two are numbers for WuiHelper::showMessage, unlike the text keys that fade looks up.
constexpr int kBattlingNotice = 50;
constexpr int kFullNotice = 51;
constexpr int kStateBattle = 1;

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

// Shows the client text of the given key as a fading notice, which leaves the popup or the hall
// open beneath it.
void fade(const std::string& key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key),
                                                           WNotifyManager::kFadingText);
}

/// Straight onto the connection, as the popups' actions do: they outlive no screen.
void sendDirect(std::unique_ptr<AbstractData> message) {
    // Without a connection nothing is sent, and the message is freed with its unique_ptr.
    // Otherwise release() gives the pointer up to the connection.
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(message.release(), true);
}

void ownedPopup(SearchRoom* popup, bool english) {
    (void)english;
    // The popup is not to go away on its confirm button, so after an empty or wrong entry the
    // player can correct the text in place.
    popup->setRemoveOnOk(false);
}

/// Where the hall's popups put their input: the label picture's centre (the search's label is
/// smaller and further left in Portuguese), the text box's left edge and the confirm button.
constexpr eng::Vec2 kLabelAt{140, 200}, kPortugueseLabelAt{120, 200};
constexpr float kPortugueseLabelScale = 0.7f;
constexpr float kInputX = 210;
constexpr eng::Vec2 kConfirmAt{540, 100};

/// The boss-map look of a popup's confirm button: its own three pictures, at its own place.
void confirmPictures(SearchRoom* popup, const std::string& normal, const std::string& selected,
                     const std::string& disabled) {
    // Finds the button by its tag, so the frame must have been built before. If there is no such
    // button, or it is of another type, nothing changes.
    auto* ok = dynamic_cast<eng::MenuItemSprite*>(
        popup->getGlobalMenuItemByTag(UI_PushSceneFrame::OkButton));
    if (!ok) return;
    ok->setPosition(kConfirmAt);
    // Each picture is replaced on its own; one that does not load leaves the button's present
    // picture for that state.
    if (auto picture = pq::plistSprite(normal)) ok->setNormalImage(picture.get());
    if (auto picture = pq::plistSprite(selected)) ok->setSelectedImage(picture.get());
    if (auto picture = pq::plistSprite(disabled)) ok->setDisabledImage(picture.get());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The popups' actions

void SearchBossmapRoomId::onConfirmClick(int32_t roomId) {
    auto search = std::make_unique<BossmapRoomSelectRoom>();
    search->roomId = roomId;
    sendDirect(std::move(search));
}

// The id is the one given to the popup by setRoom. A successful answer reaches the hall, which
// then removes itself.
void BossmapRoomPassword::onConfirmClick(int32_t roomId) {
    auto enter = std::make_unique<BossmapRoomEnterRoom>();
    enter->roomId = roomId;
    sendDirect(std::move(enter));
}

// ---------------------------------------------------------------------------------------------
// Search and password popups

eng::Ptr<SearchRoomLayer> SearchRoomLayer::node() {
    auto popup = eng::Ptr<SearchRoomLayer>::adopt(new SearchRoomLayer());
    popup->setIsTouchEnabled(true, false);
    ownedPopup(popup.get(), false);
    return popup;
}

void SearchRoomLayer::InitData() {
    // The order matters: the frame creates the button that confirmPictures looks up, and the input
    // has to exist before placeInput moves it.
    buildFrame("gameResources/ui/hall/title_search_room.png", 120, 60);
    confirmPictures(this, ui("find_room_nor.png"), ui("find_room_nor_sel.png"),
                    ui("find_room_nor_not.png"));
    InitInput(lookupClientText("E_HALL_INPUTROOMID2"), "gameResources/ui/create_room/room_ID.png",
              kDigits);
    const bool pt = WKVT_GLOBAL.language == "pt";
    // Portuguese puts the label at x 120 and scale 0.7, every other language at x 140 and full
    // size. The text box starts at x 210 in both cases.
    placeInput(pt ? kPortugueseLabelAt : kLabelAt, pt ? kPortugueseLabelScale : 1.0f, kInputX);
}

void SearchRoomLayer::InitProtocol() {
    onErrorsOf<BossmapRoomSelectRoom>();
}

void SearchRoomLayer::onClickGlobalMenu(eng::MenuItem* item) {
    // Just the confirm button is handled here; every other button keeps the behaviour of
    // SearchRoom.
    if (item->tag() != OkButton) return SearchRoom::onClickGlobalMenu(item);
    WMusic::shareMusic().PlaySound(kButtonSound);
    // A missing input box counts as empty text and so ends in the same notice as an empty entry.
    const std::string typed = input() ? input()->getString() : std::string();
    if (typed.empty()) return fade("E_HALL_INPUTROOMID");
    roomNumber_ = pq::rooms::parseRoomNumber(typed);
    // Without an action the number is merely stored. The hall sets one before it shows the popup.
    if (action_) action_->onConfirmClick(roomNumber_);
}

eng::Ptr<InputPasswordLayer> InputPasswordLayer::node() {
    auto popup = eng::Ptr<InputPasswordLayer>::adopt(new InputPasswordLayer());
    popup->setIsTouchEnabled(true, false);
    ownedPopup(popup.get(), false);
    return popup;
}

// Same build order as in the search popup, but the label picture comes from the language's own
// resources, so position and scale need no special case.
void InputPasswordLayer::InitData() {
    buildFrame("gameResources/ui/hall/Input_password_text.png", 120, 60);
    confirmPictures(this, ui("confirm1.png"), ui("confirm2.png"), ui("confirm3.png"));
    InitInput(lookupClientText("E_HALL_INPUTPASSWORD"),
              WKVT_GLOBAL.getLocalResFile("gameResources/ui/create_room/room_password.png"),
              kDigits);
    placeInput(kLabelAt, 1.0f, kInputX);
}

void InputPasswordLayer::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != OkButton) return SearchRoom::onClickGlobalMenu(item);
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The room list carries every password; this compare is a convenience, not a protection.
    if (!input() || input()->getString() != password_) return fade("E_HALL_PASSWORDERROR");
    // Reached after a match of the whole text, character by character: "007" does not open a room
    // whose password is "7".
    if (action_) action_->onConfirmClick(roomId_);
}

// ---------------------------------------------------------------------------------------------
// The hall

eng::Ptr<BossmapHall> BossmapHall::node() {
    auto hall = eng::Ptr<BossmapHall>::adopt(new BossmapHall());
    hall->setIsTouchEnabled(true, false);
    return hall;
}

// Defined here because the header merely declares BossmapRoomGetRoomListOk, and the unique_ptr
// that holds it needs the full type to delete it.
BossmapHall::~BossmapHall() = default;

// Creates the hall's contents once, from the panel to the scrolling list, and then asks for the
// rooms. Positions follow from the panel's size.
void BossmapHall::build() {
    setIsTouchEnabled(true, true);
    pq::rooms::buildMapPanel(this, [this](eng::MenuItem*) { onCloseClick(); });
    const eng::Size size = contentSize();
    if (auto title = pq::plistSprite(ui("copy_of_the_hall.png"))) {
        title->setPosition(eng::Vec2(size.width / 2, size.height - 40));
        addChild(title, 1);
    }
    std::vector<eng::Ptr<eng::MenuItem>> buttons;
    using Action = void (BossmapHall::*)();
    for (const auto& entry :
         {std::pair<const char*, Action>{"start_a_copy", &BossmapHall::onStartClick},
          {"find_room", &BossmapHall::onSearchRoomClick},
          {"rapid_accession", &BossmapHall::onFastEnterClick}}) {
        const std::string base = ui(entry.first);
        // The member pointer is copied out of the loop entry, since the button's callback outlives
        // the loop.
        const Action action = entry.second;
        auto item = pq::plistItem(base + "_nor.png", base + "_sel.png", base + "_not.png",
                                  [this, action](eng::MenuItem*) { (this->*action)(); });
        // A button whose pictures are missing is left out, and the menu lines up the ones that
        // remain.
        if (item) buttons.push_back(item);
    }
    auto menu = eng::Menu::create(buttons);
    menu->alignItemsHorizontally(20);
    menu->setPosition(eng::Vec2(size.width / 2, 100));
    addChild(menu, 1);
    // A fallback that applies when the frame picture does not load; otherwise the frame's own size
    // replaces it below.
    eng::Size listSize(size.width - 60, size.height - 220);
    eng::Vec2 listAt(size.width / 2, 330);
    if (auto frame = pq::plistSprite(ui("copy_of_the_hall_bg.png"))) {
        frame->setPosition(listAt);
        addChild(frame, 0);
        listSize = frame->contentSize();
    }
    list_ = WuiScrollMenu::node();
    const eng::Size clip(listSize.width, listSize.height - 6);
    list_->setContentSize(clip);
    list_->setClipContentSize(clip);
    // listAt is a centre, while the clip is placed by its corner, hence the halves. With a frame
    // of 800 by 400 centred at (480, 330) the clip is 800 by 394 and starts at (80, 133).
    list_->setClipPosition(eng::Vec2(listAt.x - clip.width / 2, listAt.y - clip.height / 2));
    list_->setPosition(eng::Vec2(0, 0));
    addChild(list_, 1);
    // The first request goes out at once, so the player need not wait for the first refresh. list_
    // already exists when the answer is drawn.
    Send(std::make_unique<BossmapRoomGetRoomList>(), true, false);
}

void BossmapHall::onEnter() {
    // The hall may enter the screen more than once; the flag keeps a second entry from adding the
    // panel, buttons and list again.
    if (!built_) build();
    built_ = true;
    Layer_Frame::onEnter();
    WuiHelper::setPageId(kPage);
    // Paired with the unschedule in onExit, so the list is requested only while the hall is on
    // screen.
    schedule(&BossmapHall::refresh, kRefreshSeconds);
}

void BossmapHall::onExit() {
    unschedule(&BossmapHall::refresh);
    Layer_Frame::onExit();
}

void BossmapHall::InitProtocol() {
    onErrorsOf<BossmapRoomGetRoomList>();
    on<BossmapRoomGetRoomListOk>([this](BossmapRoomGetRoomListOk& rooms) {
        // The handler gets a reference, so the hall keeps a copy of its own. Taps that come much
        // later still read it.
        rooms_ = std::make_unique<BossmapRoomGetRoomListOk>(rooms);
        showRooms();
    });
    onErrorsOf<BossmapRoomEnterRoom>();
    onErrorsOf<BossmapRoomSelectRoom>();
    on<BossmapRoomEnterRoomOk>([this](BossmapRoomEnterRoomOk&) {
        // The selection screen takes the player into the room.
        eng::Ptr<BossmapHall> self(this);
        removeFromParent(true);
    });
    on<BossmapRoomSelectRoomOk>([this](BossmapRoomSelectRoomOk& found) {
        // The search popup hangs on the hall's parent, not on the hall, so it is found there by
        // its tag. It goes before the password popup is opened.
        if (eng::Node* holder = parent()) holder->removeChildByTag(SearchRoomLayer::kTag);
        openPassword(found.roomId, found.password);
    });
}

void BossmapHall::refresh(float) {
    Send(std::make_unique<BossmapRoomGetRoomList>(), true, false);
}

void BossmapHall::onCloseClick() {
    WuiHelper::setPageId(23);
    // The parent has to be read before the hall is removed, because afterwards there is none.
    // Under any other kind of parent the hint is skipped.
    if (auto* screen = dynamic_cast<Scene_SelectBossmap*>(parent())) screen->showHint(true);
    WMusic::shareMusic().PlaySound(kButtonSound);
    eng::Ptr<BossmapHall> self(this);
    removeFromParent(true);
}

bool BossmapHall::OnReceiveCallback(AbstractData* message) {
    // Any message that gets here, error or not, makes the hall ready for the next join.
    busy_ = false;
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // After a refused entry the rooms on screen may be out of date, so the list is asked for
        // right away instead of at the next refresh.
        if (message->sub == BossmapRoomEnterRoom::kSub)
            Send(std::make_unique<BossmapRoomGetRoomList>(), true, false);
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// Redraws all entries from rooms_. It does nothing before both the list widget and a first reply
// exist, and an empty reply leaves an empty list.
void BossmapHall::showRooms() {
    if (!list_ || !rooms_) return;
    list_->removeAllChildren();
    const int rows = pq::rooms::roomListRows(*rooms_);
    for (int i = 0; i < rows; ++i)
        initMenuItem(roomAt(i), i);
    list_->alignItemsVerticallyWithPadding(0, true);
}

// Collects one row from the parallel columns into a value of its own. The caller must make sure
// that rooms_ is set and that i is below roomListRows.
_BossmapHallInfo BossmapHall::roomAt(int i) const {
    const auto& l = *rooms_;
    const size_t row = static_cast<size_t>(i);
    _BossmapHallInfo room;
    room.roomId = l.roomIds[row];
    room.name = l.bossmapNames[row];
    room.capacity = l.capacities[row];
    room.state = l.states[row];
    room.password = l.passwords[row];
    room.players = l.playerCounts[row];
    room.full = l.full[row];
    room.difficulty = l.difficulties[row];
    return room;
}

void BossmapHall::initMenuItem(const _BossmapHallInfo& room, int tag) {
    auto item = pq::plistItem(ui("article_bg_nor.png"), ui("article_bg_sel.png"), {},
                              [this](eng::MenuItem* sender) { onItemClick(sender); });
    if (!item) return;
    // Cut to a whole number, so an entry 65 high puts its contents at y 32 and not at 32.5.
    const float y = std::trunc(item->contentSize().height / 2);
    if (room.password != "-1")
        if (auto lock = pq::plistSprite(ui("roomlist_lock.png"))) {
            lock->setPosition(eng::Vec2(46, y));
            item->addChild(lock, 1);
        }
    // Adds one text to the entry, centred vertically through the anchor. An anchor x of 0 makes x
    // the left edge, as for the number at 60; 0.5 makes it the middle, as for the name at 264.
    auto label = [&](const std::string& text, float size, eng::Color3B colour, eng::Vec2 anchor,
                     float x) {
        auto one = eng::Label::create(text, "Helvetica", size);
        one->setColor(colour);
        one->setAnchorPoint(anchor);
        one->setPosition(eng::Vec2(x, y));
        item->addChild(one, 1);
    };
    const eng::Color3B white{255, 255, 255};
    label(Format("%d", room.roomId), 32, white, eng::Vec2(0, 0.5f), 60);
    label(pq::rooms::upperAscii(room.name) + "(" +
              pq::rooms::difficultyText(room.difficulty, true) + ")",
          24, eng::Color3B{89, 53, 28}, eng::Vec2(0.5f, 0.5f), 264);
    label(Format("%d/%d", room.players, room.capacity), 32, white, eng::Vec2(0, 0.5f), 400);
    // Waiting and battle have a picture; any other state shows no mark. The picture is taken from
    // the language's own resources.
    if (room.state == 0 || room.state == kStateBattle) {
        const std::string picture = WKVT_GLOBAL.getLocalResFile(
            ui(room.state == 0 ? "roomlist_wait.png" : "roomlist_battle.png"));
        if (auto mark = pq::plistSprite(picture)) {
            mark->setPosition(eng::Vec2(560, y));
            item->addChild(mark, 1);
        }
    }
    // The tag is the row index that onItemClick reads back.
    list_->addChild(item.get(), 0, tag);
}

// The first check that applies answers the tap: battle, full, password, then difficulty. A full
// room in battle therefore shows the battle notice.
void BossmapHall::onItemClick(eng::MenuItem* item) {
    if (busy_ || !rooms_) return;
    const int i = item->tag();
    // The tag is tested against the list held now, because roomAt indexes the columns without a
    // test of its own.
    if (i < 0 || i >= pq::rooms::roomListRows(*rooms_)) return;
    const _BossmapHallInfo room = roomAt(i);
    if (room.state == kStateBattle) return WuiHelper::showMessage(kBattlingNotice);
    if (room.full) return WuiHelper::showMessage(kFullNotice);
    if (room.password != "-1") return openPassword(room.roomId, room.password);
    // Compares the room's map and difficulty with the player's mapIds_ and stars_, so setLists has
    // to be called before rooms can be judged properly.
    const pq::rooms::HallCheck check = pq::rooms::hallDifficultyCheck(
        rooms_->bossmapIds[static_cast<size_t>(i)], room.difficulty, mapIds_, stars_);
    if (!check.passed) {
        // A refusal may come without a text key; then the tap ends silently.
        if (!check.refusal.empty()) fade(check.refusal);
        return;
    }
    // Set after the last early return, so that a tap which sends nothing never blocks the next
    // one.
    busy_ = true;
    auto enter = std::make_unique<BossmapRoomEnterRoom>();
    enter->roomId = room.roomId;
    Send(std::move(enter), true, false);
}

void BossmapHall::openPassword(int32_t roomId, const std::string& password) {
    eng::Node* holder = parent();
    if (!holder) return;
    // An earlier password popup is taken away first, so a second call replaces it instead of
    // stacking another on top.
    holder->removeChildByTag(InputPasswordLayer::kTag);
    auto popup = InputPasswordLayer::node();
    // Room and action are set before the popup joins the screen, so it is complete by the time the
    // player can confirm.
    popup->setRoom(roomId, password);
    popup->setDelegate(std::make_unique<BossmapRoomPassword>());
    // Above the hall on the same parent, so that it can be seen and typed into.
    holder->addChild(popup, kPasswordZ, InputPasswordLayer::kTag);
}

void BossmapHall::onStartClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The map choice is added to the hall's parent and the hall stays where it is beneath.
    if (eng::Node* holder = parent()) holder->addChild(BassMap_SelectMap::node(), kPopupZ);
}

void BossmapHall::onSearchRoomClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    eng::Node* holder = parent();
    if (!holder) return;
    holder->removeChildByTag(SearchRoomLayer::kTag);
    auto popup = SearchRoomLayer::node();
    // The popup owns the action, so the action lives as long as the popup does.
    popup->setDelegate(std::make_unique<SearchBossmapRoomId>(popup.get()));
    holder->addChild(popup, kPopupZ, SearchRoomLayer::kTag);
}

void BossmapHall::onFastEnterClick() {
    if (busy_) return;
    // Shares busy_ with onItemClick, so a quick join and a tapped room cannot both be under way,
    // and a double press sends one request.
    busy_ = true;
    WMusic::shareMusic().PlaySound(kButtonSound);
    Send(std::make_unique<BossmapRoomQuickGame>(), true, false);
}
