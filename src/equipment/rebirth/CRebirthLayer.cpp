/*
 * Shows the rebirth screen and its type popup, from the server's figures to the celebration after
 * a success. RebirthDescResponse fills figures_, which the description, the button and the gate in
 * onRebirthClick all read. A tap leads through that gate to a notice, a plain confirmation or the
 * popup, and the last two end in sendRebirth. From then on pending_ keeps the button off until a
 * RebirthResponse or an error message clears it. A success starts a celebration that update()
 * counts down, and requests the player's data, whose arrival in turn requests the worn equipment.
 */
#include "equipment/rebirth/CRebirthLayer.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/WBWin.h"
#include "core/Account.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/rebirth/CRebirthPlayerInfo.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/rebirth/RebirthRules.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioMenuItems.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiMessageBox.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/Shop_Buy.h"

using namespace eng;

namespace {

constexpr Color3B kBlack{0, 0, 0};
constexpr int kBuySound = 7;
constexpr float kBoxShift = 90;
/// Where the type popup's OK button stands, as a share of the popup's height.
constexpr float kOkHeight = 0.15f;

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

// At a content scale of 2 or more the size is halved, so 28 becomes 14; below that it is used as
// given.
float font(float size) {
    return pq::ui::contentScale() >= 2 ? size / 2 : size;
}

/// A box with OK and close, 90 pixels left of its usual place, whose OK runs `ok`. The answer
/// is a child of the box, so it goes with the box whether or not the box is ever answered.
struct BoxAnswer : Node {
    std::function<void()> ok;
    // The box hands back the raw pointer it was created with, so this static function can find its
    // object. Closing the box, or any code other than Ok, runs nothing.
    static void answer(void* user, int code, int, int) {
        auto* self = static_cast<BoxAnswer*>(user);
        if (code == WuiMessageBox::Ok && self->ok) self->ok();
    }
};
/// The type popup's boxes read larger in Japanese; the plain confirmation at level 99 does not.
void confirmBox(Node* parent, const std::string& text, std::function<void()> ok,
                int size = pq::ui::language() == "ja" ? 14 : 12) {
    Ptr<BoxAnswer> answer = Ptr<BoxAnswer>::adopt(new BoxAnswer());
    answer->ok = std::move(ok);
    Ptr<WuiMessageBox> box =
        WuiMessageBox::createMessageBox(text, WuiMessageBox::WithOk | WuiMessageBox::WithClose,
                                        &BoxAnswer::answer, answer.get(), size);
    if (!box) return;
    // The box holds only a raw pointer to the answer. Without this the answer would be destroyed
    // when the function returns, and a later tap on OK would reach freed memory.
    box->addChild(answer);
    box->setPosition(Vec2(box->position().x - kBoxShift, box->position().y));
    parent->addChild(box, 10);
}

} // namespace

// The type popup ---------------------------------------------------------------------------------

Ptr<RebirthTypeSelectLayer> RebirthTypeSelectLayer::node() {
    Ptr<RebirthTypeSelectLayer> popup =
        Ptr<RebirthTypeSelectLayer>::adopt(new RebirthTypeSelectLayer());
    popup->setIsTouchEnabled(true, true);
    return popup;
}

RebirthTypeSelectLayer::~RebirthTypeSelectLayer() = default;

// Has to come before InitData, which writes these figures into the texts of the choices.
// onRebirthClick therefore calls it before it adds the popup.
void RebirthTypeSelectLayer::setParams(int32_t stonesNeeded, int32_t perfectPrice,
                                       int32_t balance) {
    stones_ = stonesNeeded;
    price_ = perfectPrice;
    balance_ = balance;
}

void RebirthTypeSelectLayer::InitData() {
    setIsEnableAnimeAction(false);
    setIsTouchEnabled(true, true);
    setTitle("gameResources/ui/Rebirth/reincarnation_type_title.png");
    const Size win = Director::instance().winSize();
    const Size size = contentSize();
    const bool pt = pq::ui::language() == "pt";
    // Places are shares of the popup's own size: in a popup 600 wide and 400 high, at(0.1f, 0.65f)
    // is the point (60, 260).
    auto at = [&](float x, float y) { return Vec2(x * size.width, y * size.height); };
    Ptr<Label> prompt =
        Label::create(lookupClientText("E_REBIRTH_SELECT_TYPE"), "Helvetica", font(pt ? 20 : 28));
    prompt->setColor(kBlack);
    prompt->setAnchorPoint(Vec2(0, 0.5f));
    prompt->setPosition(at(0.1f, 0.65f));
    addChild(prompt, 2);
    pq::WeakLifeline weak = lifeline();
    // Builds one choice with its description. Each radio sits in a menu of its own, so no menu
    // keeps the two apart; choose() does that. If the radio cannot be made, null is returned and
    // neither menu nor description is added.
    auto item = [&](int tag, const std::string& text, Vec2 place, const char* descKey,
                    Vec2 descAt) {
        Ptr<CRadioMenuItem> radio =
            CRadioMenuItem::itemWithImageAndText("gameResources/ui/create_room/radiocheck_nor.png",
                                                 "gameResources/ui/create_room/radiocheck_sel.png",
                                                 "", text, [this, weak, tag](MenuItem*) {
                                                     if (pq::alive(weak)) choose(tag);
                                                 });
        if (!radio) return radio;
        radio->setAnchorPoint(Vec2(0, 1));
        if (pt) radio->setScaleX(0.8f);
        Ptr<Menu> menu = Menu::create({radio});
        menu->setPosition(place);
        addChild(menu, 2);
        Ptr<Label> desc = Label::create(lookupClientText(descKey), "Helvetica", font(20));
        desc->setColor(kBlack);
        // Hung from its top-left corner like the choice above it.
        desc->setAnchorPoint(Vec2(0, 1));
        desc->setPosition(descAt);
        addChild(desc, 2);
        return radio;
    };
    normal_ = item(kNormal, Format(lookupClientText("E_REBIRTH_TYPE_NORMAL"), stones_),
                   pt ? at(0.01f, 0.4f) : at(0.1f, 0.4f), "E_REBIRTH_TYPE_NORMAL_DESC",
                   pt ? at(0.01f, 0.3f) : at(0.1f, 0.32f));
    // Stands above the normal choice (0.55 against 0.4 of the height), although it is built
    // second.
    perfect_ = item(kPerfect, Format(lookupClientText("E_REBIRTH_TYPE_PERFECT"), stones_, price_),
                    pt ? at(0.01f, 0.6f) : at(0.1f, 0.55f), "E_REBIRTH_TYPE_PERFECT_DESC",
                    pt ? at(0.01f, 0.5f) : at(0.1f, 0.47f));
    // Runs after both radios exist, so that their marks and type_ agree from the start.
    choose(kPerfect);
    setPosition(Vec2((win.width - size.width) / 2, 0.05f * win.height));
    // OK must not close the popup: the confirmation box is its child and would go with it before
    // the player could answer. The popup is removed in onOk's `send` instead, once the request is
    // out.
    setRemoveOnOk(false);
}

void RebirthTypeSelectLayer::InitGlobalButton() {
    // The base runs first, so the place set below is the one that stays.
    UI_PushSceneFrame::InitGlobalButton();
    if (MenuItem* ok = okButton()) {
        const Size size = contentSize();
        // A fifth of the way up would lay the button over the normal choice's description in
        // this frame, which is lower than the window: it stands a little lower, clear of it.
        ok->setAnchorPoint(Vec2(0.5f, 0.5f));
        // With a popup 400 high the button's centre comes to 60 from the bottom.
        ok->setPosition(Vec2(size.width / 2, kOkHeight * size.height));
    }
}

// type_ decides and both marks are rewritten from it on each call, so tapping the choice already
// made leaves it marked. Either radio may be null if it could not be made.
void RebirthTypeSelectLayer::choose(int type) {
    type_ = type;
    if (normal_) type == kNormal ? normal_->selected() : normal_->unselected();
    if (perfect_) type == kPerfect ? perfect_->selected() : perfect_->unselected();
}

void RebirthTypeSelectLayer::onOk() {
    // Keeps the popup alive until this method returns, whatever the boxes opened below lead to.
    Ptr<RebirthTypeSelectLayer> hold(this);
    pq::WeakLifeline weak = lifeline();
    // The type is fixed at the moment of OK. Changing the radio while the confirmation is open
    // does not alter what is sent.
    const int32_t perfect = type_ == kPerfect ? 1 : 0;
    auto send = [this, weak, perfect] {
        if (!pq::alive(weak)) return;
        // Removing the popup can release its last owner, and with it the box that stores this very
        // lambda. The extra reference puts that off until the lambda's body is done.
        Ptr<RebirthTypeSelectLayer> keep(this);
        if (send_) send_(perfect);
        removeFromParent(true);
    };
    if (type_ == kNormal) return confirmBox(this, lookupClientText("E_REBIRTH_CONFIRM"), send);
    // Only the perfect rebirth costs currency, so only it is checked against the balance. When the
    // balance falls short, the recharge box opens over the scene and the popup stays, so the
    // player can still switch to the normal type.
    if (!pq::rebirth::perfectAffordable(balance_, price_)) {
        if (Scene* scene = Director::instance().runningScene())
            if (Ptr<RechargeTipLayer> box = RechargeTipLayer::node()) scene->addChild(box, 100);
        return;
    }
    confirmBox(this, Format(lookupClientText("E_REBIRTH_CONFIRM_PERFECT"), price_), send);
}

// The screen -----------------------------------------------------------------------------------

Ptr<CRebirthLayer> CRebirthLayer::node() {
    Ptr<CRebirthLayer> screen = Ptr<CRebirthLayer>::adopt(new CRebirthLayer());
    screen->setIsTouchEnabled(true);
    return screen;
}

CRebirthLayer::~CRebirthLayer() = default;

void CRebirthLayer::onEnter() {
    // Each entry clears the layer and builds it anew, so coming back to the screen does not double
    // its nodes.
    build();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void CRebirthLayer::onExit() {
    // A celebration may still be running when the screen is left, and its update must not go on.
    unscheduleUpdate();
    Layer_Frame::onExit();
}

void CRebirthLayer::InitProtocol() {
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) {
        // The account's role is brought up to date as well as the panel, because onRebirthClick
        // takes the level for its gate from there.
        if (AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get())
            info.tranferToAccountRoleActorLoginOk(*role);
        if (panel_)
            panel_->setPlayerInfo(info.level, info.rebirthRank, info.playerName, info.playerId,
                                  info.exp, info.nextLevelExp);
        // Until the figures are in, setButtonEnabled keeps the button off even for a rank of 0.
        setButtonEnabled(info.rebirthRank == 0);
        auto worn = std::make_unique<PlayerGetBodyEquipment>();
        worn->playerId = info.playerId;
        Send(std::move(worn), true, false);
    });
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) {
        // A copy stays with the account, so the next build() can dress the figure without another
        // request.
        WKVT_GLOBAL.account.equipmentList = std::make_unique<PlayerGetBodyEquipmentOk>(worn);
        const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
        if (panel_) panel_->setPlayerEquiment(role ? role->sex : 0, &worn);
    });
    on<RebirthDescResponse>([this](RebirthDescResponse& figures) {
        figures_ = figures;
        // From here on setButtonEnabled may turn the button on, and a rebuilt screen shows these
        // figures at once.
        figuresArrived_ = true;
        showFigures();
    });
    on<RebirthResponse>([this](RebirthResponse& result) {
        // Cleared before anything else, since setButtonEnabled would otherwise refuse to turn the
        // button on again after an unsuccessful result.
        pending_ = false;
        // Another result is the server's to explain; the screen says nothing.
        if (result.result != 0) return setButtonEnabled(figures_.rebirthCount == 0);
        startCelebration();
        // Counted up here without waiting for new figures: a count of 0 becomes 1, and the next
        // line then turns the button off.
        ++figures_.rebirthCount;
        setButtonEnabled(figures_.rebirthCount == 0);
        Send(std::make_unique<PlayerGetPlayerInfo>(), true, false);
    });
    on<TrateBuyItemsOk>([this](TrateBuyItemsOk& bought) {
        // The loading notice ends whether or not the purchase succeeded; only a success goes on to
        // ask for new figures.
        endLoading();
        WMusic::shareMusic().PlaySound(kBuySound);
        if (!bought.success) return;
        // The stones held in figures_ are out of date after a purchase, and the gate would send
        // the player to the shop again. The button stays off until the new figures arrive and
        // showFigures sets it.
        setButtonEnabled(false);
        Send(std::make_unique<RebirthDescRequest>(), true, false);
    });
    onInvitations();
    onErrorsOf<RebirthRequest>();
    // Sent last, when the handlers for its answer are already registered.
    Send(std::make_unique<RebirthDescRequest>(), true, false);
}

// Error messages stop here and are not passed to Layer_Frame; all other messages are. pending_ has
// to be cleared before the button is set, or it would stay off.
bool CRebirthLayer::OnReceiveCallback(AbstractData* message) {
    if (dynamic_cast<ErrorProtocol*>(message)) {
        endLoading();
        // A refused rebirth gives the button back.
        if (pending_) {
            pending_ = false;
            setButtonEnabled(figures_.rebirthCount == 0);
        }
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void CRebirthLayer::build() {
    removeAllChildren(true);
    const Size win = Director::instance().winSize();
    Ptr<Node> back = pq::plistSprite("gameResources/ui/mail/mail_background.png");
    // The background sets the layer's size. If its picture is missing, the window's size takes its
    // place.
    const Size size = back ? back->contentSize() : win;
    if (back) {
        back->setAnchorPoint(Vec2(0, 0));
        back->setPosition(Vec2(0, 0));
        addChild(back, 0);
    }
    setContentSize(size);
    setPositionAtAnchor(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(Vec2(win.width / 2, win.height / 2));
    // Places given as fractions of the window, in the layer's own coordinates.
    const Vec2 origin((win.width - size.width) / 2, (win.height - size.height) / 2);
    auto onWindow = [&](float x, float y) {
        return Vec2(x * win.width - origin.x, y * win.height - origin.y);
    };
    if (Ptr<Node> title = pq::plistSprite("gameResources/ui/Rebirth/reincarnation_title.png")) {
        title->setPosition(onWindow(0.42f, 0.9f));
        addChild(title, 1);
    }
    pq::WeakLifeline weak = lifeline();
    std::vector<Ptr<MenuItem>> buttons;
    if (Ptr<MenuItemSprite> close =
            pq::plistItem("gameResources/ui/common/close.png",
                          "gameResources/ui/common/close_sel.png", "", [this, weak](MenuItem*) {
                              if (pq::alive(weak)) removeFromParent(true);
                          })) {
        if (pq::ui::language() == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
        close->setPosition(onWindow(0.77f, 0.915f));
        buttons.push_back(close);
    }
    panel_ = CRebirthPlayerInfo::node();
    panel_->setAnchorPoint(Vec2(0, 0));
    panel_->setPosition(onWindow(0.04f, 0.14f));
    addChild(panel_, 1);
    // What the account already holds is drawn at once, and only the missing part is requested.
    // Without a role the player's data is requested, and the handler for that answer goes on to
    // request the equipment.
    if (const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get()) {
        panel_->setPlayerInfo(role->level, role->rebirthRank, role->playerName, role->playerId,
                              role->exp, role->nextLevelExp);
        if (auto* worn =
                dynamic_cast<PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get()))
            panel_->setPlayerEquiment(role->sex, worn);
        else if (role->playerId > 0) {
            auto ask = std::make_unique<PlayerGetBodyEquipment>();
            ask->playerId = role->playerId;
            Send(std::move(ask), true, false);
        }
    } else {
        Send(std::make_unique<PlayerGetPlayerInfo>(), true, false);
    }
    area_ = WuiScrollLayer::node();
    const Size areaSize(0.64f * size.width, 0.63f * size.height);
    const Vec2 areaAt(0.36f * size.width, 0.22f * size.height);
    // The scroll layer itself stays at the origin and only its clip window is moved, so the labels
    // inside have to add areaAt to their own places.
    area_->setPosition(Vec2(0, 0));
    area_->setContentSize(areaSize);
    area_->setClipPosition(areaAt);
    area_->setClipContentSize(areaSize);
    area_->setIsEnableClip(true);
    addChild(area_, 1);
    Ptr<Label> heading = Label::create(lookupClientText("E_REBIRTH_DESC"), "Helvetica", font(28));
    heading->setColor(kBlack);
    heading->setAnchorPoint(Vec2(0, 1));
    heading->setPosition(Vec2(areaAt.x + 26, areaAt.y + areaSize.height));
    area_->addChild(heading);
    // Holds blanks until showFigures puts in the server's text. The width leaves 56 free: 26 to
    // the left of the text, from its position below, and 30 to the right.
    description_ = Label::create("      ", "Helvetica", font(24), Size(areaSize.width - 56, 0),
                                 TextAlign::Left);
    description_->setColor(kBlack);
    description_->setAnchorPoint(Vec2(0, 1));
    description_->setPosition(Vec2(areaAt.x + 26, areaAt.y + areaSize.height - 28));
    area_->addChild(description_);
    area_->autoCalContentSize();
    const std::string sheet =
        WKVT_GLOBAL.getLocalResFile("gameResources/ui/animation_button/button_1.png");
    Ptr<Node> glow = pq::sheetLoop(sheet, 9, Size(151, 94), 0.2f, false);
    Ptr<Node> selected = pq::plistSprite("gameResources/ui/Rebirth/button_reincarnation_sel.png");
    Ptr<Node> disabled = pq::plistSprite("gameResources/ui/Rebirth/button_reincarnation_not.png");
    // The button needs both of these pictures. The disabled one may be missing, which is why the
    // loop below skips a null image.
    if (glow && selected) {
        if (Ptr<Node> text =
                pq::plistSprite("gameResources/ui/Rebirth/button_1_reincarnation_nor.png")) {
            if (pq::ui::language() == "pt") text->setScaleX(0.9f);
            // Centred on the glow's frame of 151 x 94.
            text->setPosition(Vec2(151.0f / 2, 94.0f / 2));
            glow->addChild(text, 1);
        }
        button_ = MenuItemSprite::create(glow.get(), selected.get(), disabled.get(),
                                         [this, weak](MenuItem*) {
                                             if (pq::alive(weak)) onRebirthClick();
                                         });
        // The pictures need not be of one size, so the button takes the selected one's and all are
        // centred in it. With a selected picture of 120 x 60 each centre lies at (60, 30), and the
        // button does not jump when its state changes.
        button_->setContentSize(selected->contentSize());
        for (Node* image :
             {button_->normalImage(), button_->selectedImage(), button_->disabledImage()}) {
            if (!image) continue;
            image->setAnchorPoint(Vec2(0.5f, 0.5f));
            image->setPosition(
                Vec2(selected->contentSize().width / 2, selected->contentSize().height / 2));
        }
        // Above the island's bottom bar, which stays over the screen.
        button_->setPosition(onWindow(0.55f, 0.2f));
        // Stays off until there are figures to judge by; showFigures at the end of build() may
        // turn it on straight away.
        button_->setEnabled(false);
        buttons.push_back(button_);
    }
    Ptr<Menu> menu = Menu::create(buttons);
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 2);
    // Both were children of the layer and were taken off at the top of build(). Setting them to
    // null makes startCelebration create new ones instead of showing detached nodes.
    jumper_ = nullptr;
    fireworks_ = nullptr;
    if (figuresArrived_) showFigures();
}

void CRebirthLayer::showFigures() {
    if (description_) description_->setString(figures_.description);
    // The new text may be longer or shorter, so the scroll area is measured again after the text
    // is set.
    if (area_) area_->autoCalContentSize();
    setButtonEnabled(figures_.rebirthCount == 0);
}

// `enabled` is only the caller's wish. A request under way or missing figures keep the button off,
// so callers need not check for either.
void CRebirthLayer::setButtonEnabled(bool enabled) {
    if (button_) button_->setEnabled(enabled && !pending_ && figuresArrived_);
}

void CRebirthLayer::onRebirthClick() {
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!role || pending_) return;
    auto notice = [](const std::string& text) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kMessageBox);
    };
    pq::WeakLifeline weak = lifeline();
    switch (pq::rebirth::gate(role->level, figures_.rebirthCount, figures_.maxRebirthCount,
                              figures_.stonesHeld, figures_.stonesNeeded)) {
    case pq::rebirth::Gate::Level: return notice(lookupClientText("E_REBIRTH_NEED_LEVEL"));
    case pq::rebirth::Gate::MaxCount: return notice(lookupClientText("E_REBIRTH_MAX_COUNT"));
    case pq::rebirth::Gate::Stones:
        // The answer captures a bare `this`; the lifeline handed over with it ties it to this
        // screen.
        return pq::sendNotice(
            Format(lookupClientText("E_REBIRTH_NEED_ITEM"), figures_.stonesNeeded),
            WNotifyManager::kMessageBox,
            {weak, [this](int code) { buyStonesAnswer(code); }, nullptr});
    case pq::rebirth::Gate::ConfirmNormal:
        // This path offers no choice of type, so it always sends 0, the normal rebirth.
        return confirmBox(
            this, lookupClientText("E_REBIRTH_CONFIRM"),
            [this, weak] {
                if (pq::alive(weak)) sendRebirth(0);
            },
            12);
    case pq::rebirth::Gate::ChooseType: break;
    }
    Ptr<RebirthTypeSelectLayer> popup = RebirthTypeSelectLayer::node();
    popup->setParams(figures_.stonesNeeded, figures_.perfectPrice, figures_.balance);
    // The popup asks for its own confirmation and calls this only after OK, with 1 for perfect and
    // 0 for normal.
    popup->setSender([this, weak](int32_t perfect) {
        if (pq::alive(weak)) sendRebirth(perfect);
    });
    addChild(popup, 5);
}

// Any answer but 2 opens nothing. A purchase made in the dialog comes back as TrateBuyItemsOk,
// whose handler requests new figures, so the stones held need no change here.
void CRebirthLayer::buyStonesAnswer(int code) {
    if (code != 2) return;
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = 0;
    dialog->itemId = kRebirthStone;
    dialog->shopKind = 6;
    dialog->setIconPath("shopitems/reincarnationthe_stone.png");
    const Size size = contentSize();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(dialog, 5);
}

void CRebirthLayer::sendRebirth(int32_t perfect) {
    // Checked again although the button is off by then, because a confirmation opened earlier can
    // still be answered while a request is under way.
    if (pending_) return;
    auto request = std::make_unique<RebirthRequest>();
    request->perfect = perfect;
    // Until the answer comes the button stays off, so the rebirth is asked once.
    pending_ = true;
    setButtonEnabled(false);
    Send(std::move(request), true, false);
}

void CRebirthLayer::startCelebration() {
    const Size size = contentSize();
    // Both nodes are made once, then hidden and shown again by later celebrations. A missing
    // picture leaves out its part and the rest still runs.
    if (!jumper_) {
        jumper_ = pq::plistSprite("gameResources/ui/Rebirth/reincarnation_animation.png");
        if (jumper_) {
            jumper_->setPosition(Vec2(size.width / 2, size.height / 2));
            addChild(jumper_, 1);
        }
    }
    if (jumper_) {
        jumper_->setVisible(true);
        // Stops the former jump first; otherwise a celebration started during another would run
        // two jumps on one node.
        jumper_->stopAllActions();
        // A jump with no distance, 40 high and one second long, repeated: the picture bounces on
        // the spot until update() stops it.
        jumper_->runAction(RepeatForever::create(JumpBy::create(1.0f, Vec2(0, 0), 40, 1).get()));
    }
    if (!fireworks_) {
        fireworks_ =
            WBFireWorks::fireWorksWithBounderInPixel(Size(size.width / 2, size.height / 2));
        if (fireworks_) {
            fireworks_->setPosition(Vec2(size.width / 2, size.height / 2));
            addChild(fireworks_, 1);
        }
    }
    if (fireworks_) fireworks_->setVisible(true);
    // Set afresh, not added to, so a celebration started during another runs its full time from
    // now.
    celebrationLeft_ = kCelebrationSeconds;
    scheduleUpdate();
    WMusic::shareMusic().PlaySound(kCelebrationSound);
}

void CRebirthLayer::update(float dt) {
    Layer_Frame::update(dt);
    if (celebrationLeft_ <= 0) return;
    nextStar_ -= dt;
    // At most one star comes per frame, however long the frame was.
    if (nextStar_ <= 0) {
        if (Ptr<WBWinStar> star = WBWinStar::node()) {
            star->setPosition(Vec2(contentSize().width / 2, contentSize().height / 2));
            addChild(star, 2);
        }
        // The wait for the next star lies between 0 and 0.399 seconds; a remainder of 250, for
        // example, gives a quarter of a second.
        nextStar_ = static_cast<float>(pq::random().lrand48() % 400) / 1000.0f;
    }
    celebrationLeft_ -= dt;
    // When the time is up the jumper and the fireworks are only hidden, ready for the next
    // celebration, and the update is unscheduled so that an idle screen does no work per frame.
    if (celebrationLeft_ > 0) return;
    if (jumper_) {
        jumper_->setVisible(false);
        jumper_->stopAllActions();
    }
    if (fireworks_) fireworks_->setVisible(false);
    unscheduleUpdate();
}
