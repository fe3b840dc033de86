/*
 * Builds two small text-entry popups from the same parts: one sends a request to create a team,
 * the other hands a typed player id to its owner. A factory stores the callback, InitData then
 * builds the panel, prompt, input and buttons, and the button handlers read the input and close
 * the popup. Without a panel InitData stops early and input_ stays null, which is why the OK
 * handlers test it. Handlers that run a callback hold a reference to the popup meanwhile, because
 * the callback or the removal may drop the last one.
 */
#include "rooms/CreateTeamLayer.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "rooms/ChallengeRules.h"
#include "rooms/RoomCalls.h"
#include "ui/Input.h"
#include "ui/Pictures.h"

using namespace pq::rooms::calls;

namespace {

constexpr const char* kPanel = "gameResources/ui/common/dialog_bg.png";
constexpr const char* kTitle = "gameResources/ui/challenge/king_title1.png";
constexpr const char* kTextBox = "gameResources/ui/create_room/create_room_textBox.png";
constexpr float kInputFont = 36, kInputTextSize = 32;
/// Team names are at most this many characters.
constexpr int kTeamNameLength = 8;
constexpr WuiTextField::UIReturnKeyType kDoneKey = 9;
const eng::Color3B kBlack{0, 0, 0};
const eng::Color3B kWhite{255, 255, 255};

/// The panel both popups stand on, with its title and close button; the popup takes the
/// panel's size and its centre.
eng::Ptr<eng::Node> buildPanel(Layer_Frame* popup, eng::MenuItem::Callback close) {
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Vec2 centre(window.width / 2, window.height / 2);
    eng::Ptr<eng::Node> panel = pq::plistSprite(kPanel);
    // Without the panel nothing is added to the popup: both InitData methods test for null and
    // stop before they read the panel's size.
    if (!panel) return nullptr;
    panel->setPosition(centre);
    // The popup is given the window's size, not the panel's, so its children are placed in window
    // coordinates and an offset from the window's centre is also one from the panel's.
    popup->setContentSize(eng::Size(window.width, window.height));
    popup->addChild(panel, 0);
    const eng::Size size = panel->contentSize();
    if (auto title = pq::plistSprite(kTitle)) {
        title->setPosition(eng::Vec2(centre.x, centre.y + 135));
        popup->addChild(title, 1);
    }
    if (auto x = pq::stemItem(pq::kCloseStem, true, std::move(close))) {
        pq::enlargeCloseForJapanese(x.get());
        auto menu = eng::Menu::create({x});
        // Forty units in from the panel's top right corner: a 960 by 640 window and a 600 by 400
        // panel put the button at (740, 480).
        menu->setPosition(
            eng::Vec2(centre.x + size.width / 2 - 40, centre.y + size.height / 2 - 40));
        popup->addChild(menu, 2);
    }
    return panel;
}

eng::Ptr<Input> buildInput(Layer_Frame* popup, const char* placeholder, eng::Color3B colour) {
    const pq::Size window = WUtil::GetWindowSize();
    auto input = Input::create(kInputFont);
    input->setBackGround(kTextBox, eng::TextAlign::Left, kInputTextSize, false);
    // Anchored at the middle of its left edge, so that it lines up with the prompt, which
    // addPrompt puts at the same x and 85 units higher.
    input->setAnchorPoint(eng::Vec2(0, 0.5f));
    input->setPosition(eng::Vec2(window.width / 2 - 200, window.height / 2 - 25));
    input->setTextColor(colour);
    input->setPlaceholder(lookupClientText(placeholder));
    input->setMoveNode(popup);
    input->setIsTouchEnabled(true, false);
    popup->addChild(input, 2);
    return input;
}

void addPrompt(Layer_Frame* popup, const char* key, float size) {
    const pq::Size window = WUtil::GetWindowSize();
    auto prompt = eng::Label::create(lookupClientText(key), "Helvetica", size);
    prompt->setColor(kBlack);
    prompt->setAnchorPoint(eng::Vec2(0, 0.5f));
    prompt->setPosition(eng::Vec2(window.width / 2 - 200, window.height / 2 + 60));
    popup->addChild(prompt, 1);
}

void removeSelf(Layer_Frame* popup) {
    // Removal can drop the last reference while the caller is still inside one of the popup's own
    // handlers; this one keeps the popup alive until the call returns.
    eng::Ptr<Layer_Frame> self(popup);
    popup->removeFromParent(true);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Naming a new team

eng::Ptr<CreateTeamLayer> CreateTeamLayer::createTipsBox(ResultCallback callback) {
    auto popup = eng::Ptr<CreateTeamLayer>::adopt(new CreateTeamLayer());
    popup->callback_ = std::move(callback);
    return popup;
}

void CreateTeamLayer::InitData() {
    // The button callbacks hold a bare pointer: the items are descendants of the popup, and a
    // counted reference here would keep it alive through its own children.
    panel_ = buildPanel(this, [this](eng::MenuItem*) { onCloseClick(); });
    if (!panel_) return;
    const pq::Size window = WUtil::GetWindowSize();
    // Eighty units above the panel's lower edge: a 640 high window and a 400 high panel give 320 -
    // 200 + 80 = 200.
    const float y = window.height / 2 - panel_->contentSize().height / 2 + 80;
    auto ok = pq::stemItem(pq::kOkStem, true, [this](eng::MenuItem*) { onOkClick(); });
    auto cancel = pq::plistItem("gameResources/ui/common/button_cancle.png",
                                "gameResources/ui/common/button_cancle_sel.png",
                                "gameResources/ui/common/button_cancle_not.png",
                                [this](eng::MenuItem*) { onCloseClick(); });
    for (auto [item, dx] : {std::pair{ok.get(), -100.f}, {cancel.get(), 100.f}}) {
        if (!item) continue;
        auto menu = eng::Menu::create({eng::Ptr<eng::MenuItem>(item)});
        menu->setPosition(eng::Vec2(window.width / 2 + dx, y));
        addChild(menu, 2);
    }
    addPrompt(this, "E_CHALLENGE_INPUTTEAMNAME2", 14);
    input_ = buildInput(this, "E_CHALLENGE_INPUTTEAMNAME", kWhite);
    input_->setMaxCount(kTeamNameLength);
}

void CreateTeamLayer::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void CreateTeamLayer::onExit() {
    // Frames go before textures: a cached frame still refers to its texture, which would otherwise
    // count as used.
    eng::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    eng::TextureCache::instance().removeUnusedTextures();
    Layer_Frame::onExit();
}

void CreateTeamLayer::onOkClick() {
    click();
    auto create = std::make_unique<CreateBattleTeam>();
    // The server judges the name; an empty one goes as it is.
    create->teamName = input_ ? input_->getString() : std::string();
    Send(std::move(create), true, true);
    // The callback may remove the popup itself, which could destroy callback_ while it runs; this
    // reference prevents that.
    eng::Ptr<CreateTeamLayer> self(this);
    if (callback_) callback_(0, 0);
    removeSelf(this);
}

void CreateTeamLayer::onCloseClick() {
    click();
    eng::Ptr<CreateTeamLayer> self(this);
    if (callback_) callback_(1, 1);
    removeSelf(this);
}

// ---------------------------------------------------------------------------------------------
// Inviting by id

eng::Ptr<InviteLayer> InviteLayer::setInviteLatyer(InviteCallback invite) {
    auto popup = eng::Ptr<InviteLayer>::adopt(new InviteLayer());
    popup->invite_ = std::move(invite);
    return popup;
}

void InviteLayer::InitData() {
    panel_ = buildPanel(this, [this](eng::MenuItem*) { onCloseClick(); });
    if (!panel_) return;
    const pq::Size window = WUtil::GetWindowSize();
    if (auto ok = pq::stemItem(pq::kOkStem, true, [this](eng::MenuItem*) { onOkClick(); })) {
        auto menu = eng::Menu::create({ok});
        menu->setPosition(eng::Vec2(window.width / 2, window.height / 2 - 80));
        addChild(menu, 2);
    }
    addPrompt(this, "E_CHALLENGE_INVITE_PLAYERID", 32);
    input_ = buildInput(this, "E_CHALLENGE_INPUT_ID", kBlack);
    input_->setReturnType(kDoneKey);
}

void InviteLayer::onEnter() {
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void InviteLayer::onExit() {
    Layer_Frame::onExit();
}

void InviteLayer::onOkClick() {
    click();
    const int32_t id = pq::challenge::parseInviteId(input_ ? input_->getString() : "");
    // Zero and negative results count as no id. The popup stays open with its text, so the player
    // can correct it.
    if (id <= 0) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_CHALLENGE_INPUT_RIGHT_ID"), WNotifyManager::kFadingText);
        return;
    }
    eng::Ptr<InviteLayer> self(this);
    if (invite_) invite_(id);
    removeSelf(this);
}

void InviteLayer::onCloseClick() {
    click();
    // A close is not reported through invite_, whereas CreateTeamLayer reports its own with (1,
    // 1).
    removeSelf(this);
}
