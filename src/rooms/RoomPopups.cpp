/*
 * Builds the four popups that lead a player into a room: two take typed text, two set up a new
 * room. The search sends the typed number, and its reply opens the password popup on the running
 * scene with callbacks that finish or close the search. The creation popups write mode, team size
 * and start mode straight into the global room record, so the mode must be chosen before the name
 * popup lays out its rows. Name and password stay in their inputs until the getters read them.
 * Both creation popups also move the tutorial on, through steps 5, 6, 7 and 9.
 */
#include "rooms/RoomPopups.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/ImeDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "rooms/RoomRules.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/WuiTextFieldTTF.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kCreate = "gameResources/ui/create_room/";
constexpr const char* kSearchBackground = "gameResources/ui/hall/search_room.png";
constexpr const char* kTextBox = "gameResources/ui/create_room/create_room_textBox.png";
constexpr const char* kWideBackground = "gameResources/ui/create_room/create_room_wide_bg.png";
constexpr float kInputFont = 36;
/// The input row of the one-input popups: the label's left edge, the least it may move to, the
/// gap after it and the input's left edge.
constexpr float kLabelX = 60, kLabelMinX = 20, kLabelGap = 10, kInputX = 200;
constexpr int kButtonSound = 3;
const eng::Color3B kWhite{255, 255, 255};
const eng::Color3B kTextColour{52, 21, 1};

/// The guided steps of the creation popups: choose the first mode, confirm it, confirm the name.
constexpr int kModeStep = 5, kModeOkStep = 6, kNameStep = 7, kRoomStep = 9;
/// What the server is told when the name step ends.
constexpr int32_t kCreationStepDone = 2;

// The step number counts only while the tutorial runs; a matching number in the record is not
// enough by itself.
bool atTeachStep(int step) {
    const kvt_global& g = WKVT_GLOBAL;
    return g.teachRunning && g.teachStep == step;
}

/// The lock and glow over the popups' OK button, with the step's bubble.
TeachStepLook okStepLook(const char* text, eng::Vec2 bubble, float bubbleScaleY) {
    TeachStepLook look;
    look.open = eng::Rect(605, 60, 100, 70);
    look.flashSize = eng::Size(120, 80);
    // The glow stands on the middle of the opening: 605 + 100 / 2 = 655 and 60 + 70 / 2 = 95. If
    // the opening moves, this point has to move with it.
    look.flashAt = eng::Vec2(655, 95);
    look.text = text;
    look.bubbleAt = bubble;
    look.bubbleScaleY = bubbleScaleY;
    return look;
}

// Takes a client-text key and looks it up here, so callers must not pass finished text.
void fade(const char* key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key),
                                                           WNotifyManager::kFadingText);
}

/// A choice of picture items of which one shows its chosen look.
struct Choice {
    // Handed to the row's callback as the value to store, for instance 2 for "2V2".
    int tag;
    // Picture name without folder or ending; the row puts kCreate before it and ".png" or
    // "_sel.png" after it.
    std::string stem;
};

// Replaces the normal picture itself, so the choice stays visible after the tap: "model_mix" shows
// "model_mix_sel.png" while chosen and "model_mix.png" otherwise. If the picture is not found, the
// item keeps the one it has.
void showChosen(eng::MenuItemSprite* item, const std::string& stem, bool chosen) {
    if (auto normal = pq::plistSprite(stem + (chosen ? "_sel.png" : ".png")))
        item->setNormalImage(normal.get());
}

/// Replaces a popup's background picture and centres the popup on the window.
void setBackground(UI_PushSceneFrame* popup, const char* picture) {
    popup->onNoBg();
    if (auto background = pq::plistSprite(picture)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        popup->addChild(background, -1);
        // The popup takes the picture's size. The centring below and the callers' later button and
        // line positions are worked out from it, so this has to come first. Without the picture
        // the earlier size stays in force.
        popup->setContentSize(background->contentSize());
    }
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Size size = popup->contentSize();
    popup->setPosition(
        eng::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
}

// Reads the content size, so it has to run after setBackground. The close button goes 5 in from
// the top right corner, while the OK position is taken as given; a button the popup does not have
// is skipped.
void placeButtons(UI_PushSceneFrame* popup, eng::Vec2 ok) {
    const eng::Size size = popup->contentSize();
    if (eng::MenuItem* close = popup->getGlobalMenuItemByTag(UI_PushSceneFrame::CloseButton))
        close->setPosition(eng::Vec2(size.width - 5, size.height - 5));
    if (eng::MenuItem* button = popup->getGlobalMenuItemByTag(UI_PushSceneFrame::OkButton))
        button->setPosition(ok);
}

// The input comes back neither positioned nor added to the popup: both are left to the caller, who
// needs its height for centring. The owner is passed on only as the input's move node.
eng::Ptr<Input> makeInput(eng::Node* owner, const std::string& placeholder, int maxLength) {
    auto input = Input::create(kInputFont);
    input->setBackGround(kTextBox, eng::TextAlign::Left, kInputFont, false);
    input->setTextColor(kWhite);
    input->setPlaceholder(placeholder);
    input->setMaxCount(maxLength);
    input->setMoveNode(owner);
    return input;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Search

eng::Ptr<SearchRoom> SearchRoom::node() {
    auto popup = eng::Ptr<SearchRoom>::adopt(new SearchRoom());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

// okX counts from the right edge and okY from the bottom: with 120 and 60 on a picture 700 wide,
// the OK button stands at (580, 60).
void SearchRoom::buildFrame(const char* title, float okX, float okY) {
    setIsTouchEnabled(true, true);
    setBackground(this, kSearchBackground);
    const eng::Size size = contentSize();
    placeButtons(this, eng::Vec2(size.width - okX, okY));
    setTitle(title);
}

void SearchRoom::InitData() {
    roomNumber_ = 0;
    buildFrame("gameResources/ui/hall/title_search_room.png", 120, 60);
    const bool english = WKVT_GLOBAL.language == "en";
    InitInput(lookupClientText("E_HALL_INPUTROOMID2"), std::string(kCreate) + "room_ID.png",
              english ? kEnglishDigits : kDigits);
}

void SearchRoom::InitInput(const std::string& placeholder, const std::string& label,
                           int maxLength) {
    float inputX = kInputX;
    if (auto picture = pq::plistSprite(label)) {
        // A label too wide for its place moves left and the input after it, so that neither
        // covers the other.
        const float need = picture->contentSize().width + kLabelGap;
        // With a label 100 wide, need is 110, the label stays at 60 and the input at 200. At 150
        // wide, need is 160 and the label moves to 40. At 220 wide, need is 230: the label stops
        // at 20 and the input is pushed to 250.
        const float labelX = std::max(kLabelMinX, std::min(kLabelX, inputX - need));
        inputX = std::max(inputX, labelX + need);
        picture->setAnchorPoint(eng::Vec2(0, 0.5f));
        picture->setPosition(eng::Vec2(labelX, 170));
        addChild(picture, 1);
        // Kept so that placeInput can move and scale the label after the row is built.
        label_ = picture;
    }
    input_ = makeInput(this, placeholder, maxLength);
    input_->setPosition(eng::Vec2(inputX, 170 - input_->contentSize().height / 2));
    addChild(input_, 1);
}

// Has an effect only after InitInput, which makes both nodes. The label's anchor changes from its
// left edge to its centre here, so the position means something different than before. An input 60
// high beside a label centred at 170 gets y 140, which puts its middle on 170.
void SearchRoom::placeInput(eng::Vec2 labelCentre, float labelScale, float inputX) {
    if (label_) {
        label_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label_->setPosition(labelCentre);
        label_->setScale(labelScale);
    }
    if (input_)
        input_->setPosition(eng::Vec2(inputX, labelCentre.y - input_->contentSize().height / 2));
}

// OK leads to onSearch and not to the base handler, because the number has yet to be looked up and
// the password confirmed. This popup's own onOk follows later, from onPasswordOk.
void SearchRoom::onClickGlobalMenu(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (item->tag() == OkButton) {
        onSearch();
        return;
    }
    UI_PushSceneFrame::onClickGlobalMenu(item);
}

void SearchRoom::onSearch() {
    const std::string typed = input_ ? input_->getString() : std::string();
    if (typed.empty()) {
        fade("E_HALL_INPUTROOMID");
        return;
    }
    // Stored before the request goes out, because roomNumber() is still needed once the password
    // has been confirmed and the OK callback runs.
    roomNumber_ = pq::rooms::parseRoomNumber(typed);
    auto search = std::make_unique<RoomSelectRoom>();
    search->roomId = roomNumber_;
    Send(std::move(search), true, false);
}

// An error returns false before the base class sees it. For other messages the result is true,
// whatever the base class returns.
bool SearchRoom::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) return false;
    UI_PushSceneFrame::OnReceiveCallback(message);
    return true;
}

void SearchRoom::onFound(const RoomSelectRoomOk& found) {
    // A found room always asks for its password, even one that has none ("-1").
    auto password = PassWord::node();
    password->setExpected(found.password);
    // The password popup is added to the scene and not to this popup, so it can outlive it. Both
    // callbacks therefore check the lifeline before they touch `this`.
    pq::WeakLifeline alive = lifeline();
    password->setOkCallback([this, alive](UI_PushSceneFrame* sender) {
        if (pq::alive(alive)) onPasswordOk(sender);
    });
    password->setCloseCallback([this, alive](UI_PushSceneFrame* sender) {
        if (pq::alive(alive)) onPasswordCancel(sender);
    });
    if (eng::Scene* running = eng::Director::instance().runningScene())
        running->addChild(password, 20);
}

// Connects the answer to onSearch's request with onFound, which opens the password popup.
void SearchRoom::InitProtocol() {
    on<RoomSelectRoomOk>([this](RoomSelectRoomOk& found) { onFound(found); });
}

// The password matched, so the search ends with this popup's own OK.
void SearchRoom::onPasswordOk(UI_PushSceneFrame*) {
    onOk();
}

void SearchRoom::onPasswordCancel(UI_PushSceneFrame*) {
    onClose();
}

// ---------------------------------------------------------------------------------------------
// Password

eng::Ptr<PassWord> PassWord::node() {
    auto popup = eng::Ptr<PassWord>::adopt(new PassWord());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

// Reuses the search popup's frame and input row; title, label picture, placeholder and length
// limit are what differ.
void PassWord::InitData() {
    buildFrame("gameResources/ui/hall/Input_password_text.png", 120, 60);
    InitInput(lookupClientText("E_HALL_INPUTPASSWORD"), std::string(kCreate) + "room_password.png",
              kMaxLength);
}

// SearchRoom's handler plays the click sound itself, so the sound below belongs to OK alone. Moved
// above this check, it would play twice for the other buttons.
void PassWord::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != OkButton) {
        SearchRoom::onClickGlobalMenu(item);
        return;
    }
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The room list carries every password; this compare is a convenience, not a protection.
    if (input_ && input_->getString() == expected_) {
        eng::Director::instance().ime().closeKeyboard();
        onOk();
        return;
    }
    // A mismatch shows the notice and nothing more: the popup stays open with its input, and the
    // player can try again.
    fade("E_HALL_PASSWORDERROR");
}

// ---------------------------------------------------------------------------------------------
// Creation: battle mode

namespace {

// The tag is the battle mode itself: it is set on the button and copied from there into the room
// record. The picture is a stem that gets ".png", "_sel.png" and "_not.png", and the description
// is a client-text key.
struct ModeRow {
    int tag;
    const char* picture;
    const char* description;
};
// The order matters: buttons are laid out in it, and the tutorial starts on the second entry so
// that a tap on Athletics, the first, is a change.
constexpr ModeRow kModes[] = {
    {pq::rooms::Athletics, "model_sports", "E_HALL_MODE_ATHLETICS_DETAIL"},
    {pq::rooms::Resurrection, "model_relife", "E_HALL_MODE_RESURRECTION_DETAIL"},
    {pq::rooms::Mixed, "model_mix", "E_HALL_MODE_RANKING_DETAIL"},
    {pq::rooms::Guild, "model_guild", "E_COMMUNITY_MODE_INTRODUCE"},
};

} // namespace

eng::Ptr<CreateRoom_Mode> CreateRoom_Mode::node() {
    auto popup = eng::Ptr<CreateRoom_Mode>::adopt(new CreateRoom_Mode());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void CreateRoom_Mode::InitData() {
    setBackground(this, kWideBackground);
    setIsTouchEnabled(true, true);
    setTitle(std::string(kCreate) + "title_create_room.png");
    if (atTeachStep(kModeStep)) {
        // Portuguese has its own heights: the opening lies 30 higher, the highlight 44 and the
        // bubble 20.
        const bool pt = WKVT_GLOBAL.language == "pt";
        TeachStepLook look;
        look.open = eng::Rect(60, pt ? 230 : 200, 180, 150);
        look.highlight = "gameResources/ui/teach/light_button3.png";
        look.highlightFrame = eng::Size(252, 270);
        look.highlightAnchor = eng::Vec2(0.1f, 0);
        look.highlightAt = eng::Vec2(10, pt ? 254 : 210);
        look.text = "E_TEACH_DIALOG_25";
        // Under the mode row, inside the window (the bubble hangs from its top left corner).
        look.bubbleAt = eng::Vec2(-30, pt ? 255 : 235);
        look.bubbleZ = 2;
        teach_.show(this, look);
    }
    // Has to exist before InitBattleMode, which ends by choosing a mode and writes that mode's
    // text into this label.
    description_ = eng::Label::create("", kFont, 24, eng::Size(600, 96), eng::TextAlign::Left);
    description_->setColor(kTextColour);
    description_->setAnchorPoint(eng::Vec2(0, 0));
    description_->setPosition(eng::Vec2(40, 140));
    addChild(description_, 1);
    InitBattleMode();
    const eng::Size size = contentSize();
    // The two lines frame the description, which starts at 140 and is 96 high, so it ends at 236,
    // just under the upper line.
    for (float y : {240.0f, 140.0f}) {
        if (auto line = pq::plistSprite(std::string(kCreate) + "create_room_line.png")) {
            line->setAnchorPoint(eng::Vec2(0.5f, 0));
            line->setPosition(eng::Vec2(size.width / 2, y));
            addChild(line, 1);
        }
    }
}

void CreateRoom_Mode::InitBattleMode() {
    std::vector<eng::Ptr<eng::MenuItem>> items;
    for (const ModeRow& row : kModes) {
        const std::string stem = std::string(kCreate) + row.picture;
        auto item = pq::plistItem(stem + ".png", stem + "_sel.png", stem + "_not.png",
                                  [this](eng::MenuItem* sender) { _OnBattleMode(sender); });
        // A button that could not be made is left out, so modes_ may be shorter than kModes. That
        // is why the two are matched by tag and not by index.
        if (!item) continue;
        item->setTag(row.tag);
        items.push_back(item);
        modes_.push_back(item);
    }
    auto menu = eng::Menu::create(items);
    menu->alignItemsHorizontally(2);
    const eng::Size size = contentSize();
    menu->setPosition(eng::Vec2(size.width / 2, size.height / 2 + 60));
    addChild(menu, 1);
    // While the tutorial runs the second mode starts chosen, so that its tap on the first one
    // is a change.
    const size_t first = WKVT_GLOBAL.teachRunning && modes_.size() > 1 ? 1 : 0;
    // The default goes through the same handler as a tap, so record, pictures, description and OK
    // button agree from the start. If just one button was made, it is chosen even during the
    // tutorial.
    if (!modes_.empty()) _OnBattleMode(modes_[first].get());
}

// Reads the shared room record and not a field of this popup, so it returns whatever was written
// there last.
int CreateRoom_Mode::chosenMode() const {
    return WKVT_GLOBAL.room.battleMode;
}

void CreateRoom_Mode::_OnBattleMode(eng::MenuItem* item) {
    WKVT_GLOBAL.room.battleMode = item->tag();
    // Opened first and closed again at the end if Guild is not available, so that changing from
    // Guild to another mode makes OK usable again.
    if (okButton()) okButton()->setEnabled(true);
    // Happens once: the step goes from 5 to 6, so another tap on Athletics no longer passes this
    // test. The lock and glow then move from the mode button to OK.
    if (item->tag() == pq::rooms::Athletics && atTeachStep(kModeStep) && teach_.shown()) {
        teach_.show(this, okStepLook("E_TEACH_DIALOG_26", eng::Vec2(205, 200), 0.7f));
        WKVT_GLOBAL.teachStep = kModeOkStep;
    }
    // Each button is redrawn on a tap, since the one chosen before has to lose its "_sel" picture
    // as the new one gains it.
    for (const auto& mode : modes_) {
        for (const ModeRow& row : kModes)
            if (row.tag == mode->tag())
                showChosen(mode.get(), std::string(kCreate) + row.picture, mode.get() == item);
    }
    for (const ModeRow& row : kModes)
        if (row.tag == item->tag()) description_->setString(lookupClientText(row.description));
    // Guild needs a community id above 0, and a role record that has not arrived counts as having
    // none. The mode is still chosen and its description shown; just the OK button is closed.
    if (item->tag() == pq::rooms::Guild) {
        const auto& info = WKVT_GLOBAL.account.actorInfo;
        if ((!info || info->communityId <= 0) && okButton()) okButton()->setEnabled(false);
    }
}

void CreateRoom_Mode::onOk() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (atTeachStep(kModeOkStep) && teach_.shown()) {
        teach_.remove();
        // Set before the base class handles the OK: the name popup looks for step 7 while it
        // builds itself, and the OK callback is what leads to it.
        WKVT_GLOBAL.teachStep = kNameStep;
    }
    UI_PushSceneFrame::onOk();
}

// ---------------------------------------------------------------------------------------------
// Creation: name, password, team size, start mode

eng::Ptr<CreateRoom_Name> CreateRoom_Name::node() {
    auto popup = eng::Ptr<CreateRoom_Name>::adopt(new CreateRoom_Name());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

eng::Ptr<Input> CreateRoom_Name::addInput(const char* label, float labelY, float inputY,
                                          int maxLength, const std::string& placeholder) {
    if (auto picture = pq::plistSprite(std::string(kCreate) + label)) {
        picture->setAnchorPoint(eng::Vec2(0, 0.5f));
        picture->setPosition(eng::Vec2(40, labelY));
        addChild(picture, 1);
        // Comparing with a string_view compares the characters; two plain char pointers would
        // compare addresses. The password label is remembered because the guild layout moves it
        // afterwards.
        if (label == std::string_view("room_password.png")) passwordLabel_ = picture;
    }
    auto input = makeInput(this, placeholder, maxLength);
    // Centred on its row, level with the label.
    input->setPosition(eng::Vec2(270, inputY - input->contentSize().height / 2));
    addChild(input, 1);
    return input;
}

void CreateRoom_Name::InitData() {
    setBackground(this, kWideBackground);
    if (atTeachStep(kNameStep))
        teach_.show(this, okStepLook("E_TEACH_DIALOG_27", eng::Vec2(170, 150), 1));
    setIsTouchEnabled(true, true);
    setTitle(std::string(kCreate) + "title_create_room.png");
    kvt_global& g = WKVT_GLOBAL;
    const int mode = g.room.battleMode;
    // Mixed shows no rows of check boxes, so its two inputs spread into the space: the name goes
    // from 355 to 335 and the password from 290 to 230.
    const float lower = mode == pq::rooms::Mixed ? 20 : 0;
    // The remainder by 5 is 0 to 4, so the key runs from E_HALL_ROOMNAME0 to E_HALL_ROOMNAME4. The
    // text becomes the name input's placeholder, which getRoomName falls back on.
    const std::string suggestion =
        lookupClientText(Format("E_HALL_ROOMNAME%d", pq::random().lrand48() % kSuggestedNames));
    // The rows sit below the popup's title.
    name_ = addInput("room_name.png", 355 - lower, 355 - lower, kNameLength, suggestion);
    const float passwordLower = mode == pq::rooms::Mixed ? 60 : 0;
    password_ = addInput("room_password.png", 290 - passwordLower, 290 - passwordLower,
                         kPasswordLength, lookupClientText("E_HALL_NOPASSOWRD"));
    if (mode == pq::rooms::Guild) {
        // Guild rooms offer no choice of start mode or team size. Both are fixed here because the
        // rows that would write them are never built; 3 is the value the "3V3" box stores.
        g.room.startMode = pq::rooms::RandomStart;
        g.room.playerNumberMode = 3;
        // Label and input drop by the same 40, from 290 to 250, and so stay level. Either handle
        // may be empty if its node could not be made.
        for (eng::Node* moved : {static_cast<eng::Node*>(passwordLabel_.get()),
                                 static_cast<eng::Node*>(password_.get())})
            if (moved) moved->setPosition(eng::Vec2(moved->position().x, moved->position().y - 40));
        return;
    }
    if (mode == pq::rooms::Mixed) {
        // Mixed rooms get fixed values too, but with the free start. Returning here keeps the rows
        // below from overwriting them with their defaults.
        g.room.startMode = pq::rooms::FreeStart;
        g.room.playerNumberMode = 3;
        return;
    }
    InitPlayerNumMode();
    // When the start mode is not allowed, nothing is written for it here and the room record keeps
    // the value it had.
    if (startModeAllowed_) InitStartMode();
}

namespace {

/// A row of check boxes: the label picture, then the items; the first is chosen at once.
void addChoiceRow(eng::Node* popup, const char* label, float y, const std::vector<Choice>& choices,
                  std::function<void(int tag)> chosen) {
    if (auto picture = pq::plistSprite(std::string(kCreate) + label)) {
        picture->setAnchorPoint(eng::Vec2(0, 0.5f));
        picture->setPosition(eng::Vec2(40, y));
        popup->addChild(picture, 1);
    }
    // The row's items, not owned: the menu owns them, and a list of owning handles inside their
    // own callbacks would keep them alive for ever. A callback only runs while its row stands.
    auto items = std::make_shared<std::vector<std::pair<eng::MenuItemSprite*, std::string>>>();
    // This callback is copied into the items while the list is still being filled. The copies
    // share one list through the pointer, so by the time of a tap each of them sees the complete
    // row.
    auto pick = [items, chosen](eng::MenuItem* sender) {
        WMusic::shareMusic().PlaySound(kButtonSound);
        for (auto& [item, stem] : *items)
            showChosen(item, stem, item == sender);
        chosen(sender->tag());
    };
    std::vector<eng::Ptr<eng::MenuItem>> row;
    for (const Choice& choice : choices) {
        const std::string stem = std::string(kCreate) + choice.stem;
        auto item = pq::plistItem(stem + ".png", stem + "_sel.png", "", pick);
        if (!item) continue;
        item->setTag(choice.tag);
        item->setAnchorPoint(eng::Vec2(0, 0.5f));
        row.push_back(item);
        items->push_back({item.get(), stem});
    }
    auto menu = eng::Menu::create(row);
    menu->alignItemsHorizontally(60);
    // With the menu at the origin, the item positions below are in the popup's own coordinates, as
    // the label's is.
    menu->setPosition(eng::Vec2(0, 0));
    // Items are placed by their left edges with a gap of 60: three items 100 wide start at 220,
    // 380 and 540. These positions replace the ones from the alignment above.
    float x = 220;
    for (auto& item : row) {
        item->setPosition(eng::Vec2(x, y));
        x += item->contentSize().width + 60;
    }
    popup->addChild(menu, 1);
    // The default is applied without going through pick, which would play the click sound as the
    // popup opens. A row with no items calls nothing, so the record stays as it was.
    if (!items->empty()) {
        for (auto& [item, stem] : *items)
            showChosen(item, stem, item == items->front().first);
        chosen(items->front().first->tag());
    }
}

} // namespace

// The tag is the stored team size: tapping "2V2" writes 2. The first box, "1V1", is written as
// soon as the row is built.
void CreateRoom_Name::InitPlayerNumMode() {
    addChoiceRow(this, "people_num.png", 225, {{1, "1V1"}, {2, "2V2"}, {3, "3V3"}},
                 [](int tag) { WKVT_GLOBAL.room.playerNumberMode = tag; });
}

// RandomStart stands first and is therefore the start mode until the player taps the other box.
void CreateRoom_Name::InitStartMode() {
    addChoiceRow(this, "Combination.png", 160,
                 {{pq::rooms::RandomStart, "random"}, {pq::rooms::FreeStart, "free"}},
                 [](int tag) { WKVT_GLOBAL.room.startMode = tag; });
}

// An untouched input yields its placeholder, the suggested name; without an input the result is
// empty.
std::string CreateRoom_Name::getRoomName() const {
    const std::string typed = name_ ? name_->getString() : std::string();
    return typed.empty() && name_ ? name_->getPlaceHolder() : typed;
}

// "-1" is the same mark that a found room carries when it has no password.
std::string CreateRoom_Name::getRoomPassword() const {
    const std::string typed = password_ ? password_->getString() : std::string();
    return typed.empty() ? std::string("-1") : typed;
}

void CreateRoom_Name::onOk() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // The step number need not be tested: in this popup the lock is shown only when it was built
    // at step 7.
    if (WKVT_GLOBAL.teachRunning && teach_.shown()) {
        teach_.remove();
        WKVT_GLOBAL.teachStep = kRoomStep;
        // Without a connection the server is not told, but the local step has already moved from 7
        // to 9.
        if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection()) {
            auto step = std::make_unique<PlayerSendTeachStep>();
            step->step = kCreationStepDone;
            connection->send(std::move(step), false);
        }
    }
    eng::Director::instance().ime().closeKeyboard();
    // The popup stays, its OK disabled, until the room replaces the scene.
    if (okButton()) okButton()->setEnabled(false);
    // Has to precede the base class's onOk, since handling the OK is what would otherwise remove
    // the popup.
    setRemoveOnOk(false);
    UI_PushSceneFrame::onOk();
}
