/*
 * Runs the two-step entry to a room: the player types a number, the server is asked for that room,
 * and a second popup asks for its password. OK on the first popup sends the number; the reply
 * reaches onFound, which opens the second popup in the running scene and hands it the expected
 * password. The second popup's outcome comes back through callbacks and ends the first one with OK
 * or with close. Both popups are built by the same frame and input-row methods.
 */
#include "widgets/SearchRoom.h"

#include "widgets/RoomNumber.h"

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
#include "protocol/room/RoomMessages.h"
#include "ui/Input.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/WuiTextFieldTTF.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kSearchBackground = "gameResources/ui/hall/search_room.png";
constexpr const char* kTextBox = "gameResources/ui/create_room/create_room_textBox.png";
constexpr float kInputFont = 36;
/// The input row of the one-input popups: the label's left edge, the least it may move to, the
/// gap after it and the input's left edge.
constexpr float kLabelX = 60, kLabelMinX = 20, kLabelGap = 10, kInputX = 200;
const eng::Color3B kWhite{255, 255, 255};

using pq::roompopup::kButtonSound;
using pq::roompopup::kPictures;
using pq::roompopup::makeInput;
using pq::roompopup::setBackground;

void fade(const char* key) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(key),
                                                           WNotifyManager::kFadingText);
}

// Both positions are worked out from the popup's size, so this has to run after setBackground has
// given the popup its picture's size. A button the popup lacks is skipped.
void placeButtons(UI_PushSceneFrame* popup, eng::Vec2 ok) {
    const eng::Size size = popup->contentSize();
    if (eng::MenuItem* close = popup->getGlobalMenuItemByTag(UI_PushSceneFrame::CloseButton))
        close->setPosition(eng::Vec2(size.width - 5, size.height - 5));
    if (eng::MenuItem* button = popup->getGlobalMenuItemByTag(UI_PushSceneFrame::OkButton))
        button->setPosition(ok);
}

} // namespace

int32_t pq::rooms::parseRoomNumber(std::string_view text) {
    size_t digits = 0;
    // The scan stops at the first character that is not a digit, so "12a" gives 12. A leading
    // minus sign leaves nothing to convert, though from_chars alone would accept it.
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + digits, value);
    (void)end;
    // from_chars reports an error both for an empty range and for a number too large: "" and
    // "2147483648" give 0, while "2147483647" is kept.
    return error == std::errc() ? value : 0;
}

void pq::roompopup::setBackground(UI_PushSceneFrame* popup, const char* picture) {
    popup->onNoBg();
    if (auto background = pq::plistSprite(picture)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        popup->addChild(background, -1);
        popup->setContentSize(background->contentSize());
    }
    // Centring comes last because it needs the size taken from the picture. Without a picture the
    // popup keeps the size it had and is centred by that.
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Size size = popup->contentSize();
    popup->setPosition(
        eng::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));
}

eng::Ptr<Input> pq::roompopup::makeInput(eng::Node* owner, const std::string& placeholder,
                                         int maxLength) {
    auto input = Input::create(kInputFont);
    input->setBackGround(kTextBox, eng::TextAlign::Left, kInputFont, false);
    input->setTextColor(kWhite);
    input->setPlaceholder(placeholder);
    input->setMaxCount(maxLength);
    input->setMoveNode(owner);
    return input;
}

// ---------------------------------------------------------------------------------------------
// Search

eng::Ptr<SearchRoom> SearchRoom::node() {
    auto popup = eng::Ptr<SearchRoom>::adopt(new SearchRoom());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void SearchRoom::buildFrame(const char* title, float okX, float okY) {
    setIsTouchEnabled(true, true);
    setBackground(this, kSearchBackground);
    // The size is read only after setBackground, which may change it. okX is measured from the
    // right edge, okY is used as it stands.
    const eng::Size size = contentSize();
    placeButtons(this, eng::Vec2(size.width - okX, okY));
    setTitle(title);
}

void SearchRoom::InitData() {
    roomNumber_ = 0;
    buildFrame("gameResources/ui/hall/title_search_room.png", 120, 60);
    const bool english = WKVT_GLOBAL.language == "en";
    InitInput(lookupClientText("E_HALL_INPUTROOMID2"), std::string(kPictures) + "room_ID.png",
              english ? kEnglishDigits : kDigits);
}

void SearchRoom::InitInput(const std::string& placeholder, const std::string& label,
                           int maxLength) {
    float inputX = kInputX;
    if (auto picture = pq::plistSprite(label)) {
        // A label too wide for its place moves left and the input after it, so that neither
        // covers the other.
        const float need = picture->contentSize().width + kLabelGap;
        // A picture 100 wide needs 110 and stays at 60, with the input at 200. One 150 wide needs
        // 160, so it moves left to 40 and the input stays. One 200 wide needs 210: the label stops
        // at the minimum of 20 and the input moves to 230.
        const float labelX = std::max(kLabelMinX, std::min(kLabelX, inputX - need));
        inputX = std::max(inputX, labelX + need);
        picture->setAnchorPoint(eng::Vec2(0, 0.5f));
        picture->setPosition(eng::Vec2(labelX, 170));
        addChild(picture, 1);
        label_ = picture;
    }
    input_ = makeInput(this, placeholder, maxLength);
    input_->setPosition(eng::Vec2(inputX, 170 - input_->contentSize().height / 2));
    addChild(input_, 1);
}

// Replaces the layout InitInput chose, so it has to follow InitInput, which creates both pieces; a
// piece that does not exist is skipped.
void SearchRoom::placeInput(eng::Vec2 labelCentre, float labelScale, float inputX) {
    if (label_) {
        label_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label_->setPosition(labelCentre);
        label_->setScale(labelScale);
    }
    if (input_)
        input_->setPosition(eng::Vec2(inputX, labelCentre.y - input_->contentSize().height / 2));
}

void SearchRoom::onClickGlobalMenu(eng::MenuItem* item) {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // OK only starts the search and does not reach the base class. The popup's own OK waits until
    // onPasswordOk.
    if (item->tag() == OkButton) {
        onSearch();
        return;
    }
    UI_PushSceneFrame::onClickGlobalMenu(item);
}

void SearchRoom::onSearch() {
    const std::string typed = input_ ? input_->getString() : std::string();
    // Only an empty box stops here; a text without a leading digit is still sent, as room 0.
    if (typed.empty()) {
        fade("E_HALL_INPUTROOMID");
        return;
    }
    roomNumber_ = pq::rooms::parseRoomNumber(typed);
    auto search = std::make_unique<RoomSelectRoom>();
    search->roomId = roomNumber_;
    Send(std::move(search), true, false);
}

bool SearchRoom::OnReceiveCallback(AbstractData* message) {
    // An error message is turned down before the base class sees it.
    if (message->isError()) return false;
    UI_PushSceneFrame::OnReceiveCallback(message);
    return true;
}

void SearchRoom::onFound(const RoomSelectRoomOk& found) {
    // A found room always asks for its password, even one that has none ("-1").
    auto password = PassWord::node();
    password->setExpected(found.password);
    // The password popup is a child of the scene, not of this popup, so it can outlive it. Both
    // callbacks hold a bare this and therefore check the lifeline before using it.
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

void SearchRoom::InitProtocol() {
    on<RoomSelectRoomOk>([this](RoomSelectRoomOk& found) { onFound(found); });
}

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

// Reuses the search popup's frame and input row; since InitProtocol is empty here, this popup does
// not listen for search replies.
void PassWord::InitData() {
    buildFrame("gameResources/ui/hall/Input_password_text.png", 120, 60);
    InitInput(lookupClientText("E_HALL_INPUTPASSWORD"),
              std::string(kPictures) + "room_password.png", kMaxLength);
}

void PassWord::onClickGlobalMenu(eng::MenuItem* item) {
    // Other buttons go to SearchRoom, which plays the click sound itself. Playing it before this
    // branch would sound it twice.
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
    // A wrong password, or a missing input, leaves the popup open for another try.
    fade("E_HALL_PASSWORDERROR");
}
