/*
 * Runs the lottery wheel from the reward list to the announced prize. onEnter asks for the list,
 * and its reply lets initScrollMenu fill the wheel and create the lottery button, so no spin can
 * be asked for earlier. A tap sends the spin request; the reply goes to startSpin, which lays out
 * path_, moveFrame walks it frame by frame, and endSpin announces the prize and frees the buttons.
 * Without chances, a tap leads to the ticket dialog or to an SMS purchase. setChances keeps the
 * field, the role record and the label in step.
 */
#include "economy/lottery/Scene_Lottery.h"

#include "economy/lottery/Lottery_Buy.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/SmsSerial.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "net/NetSocketConnection.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/lottery/LotteryMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

#include <iterator>
#include <vector>

using namespace eng;
namespace lottery = pq::lottery;

namespace {
constexpr const char* kBackground = "gameResources/ui/lottery/lottery_bg";
constexpr const char* kTitle = "gameResources/ui/lottery/lottery_title.png";
constexpr const char* kTicketsGet = "gameResources/ui/lottery/tickets_lottery_get.png";
constexpr const char* kSlotFrame = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kSelection = "gameResources/ui/lottery/item_icon_lotterybg.png";
constexpr const char* kHighlight = "gameResources/ui/lottery/item_icon_on_lotterybg.png";
constexpr const char* kPlate = "gameResources/ui/strengthen/Item_icon_information.png";
constexpr const char* kAddStem = "gameResources/ui/lottery/add_button";
constexpr const char* kChanceFrame = "gameResources/ui/lottery/information_lottery.png";
constexpr const char* kPoolIcon = "gameResources/ui/payment/information_tickets.png";
constexpr const char* kDigits = "gameResources/ui/lottery/lottery_num.png";
constexpr const char* kLotteryStem = "gameResources/ui/lottery/button_lottery";
constexpr const char* kButtonGlow = "gameResources/ui/animation_button/button_5.png";
constexpr const char* kButtonFace = "gameResources/ui/lottery/button_5_button_lottery_nor.png";
constexpr const char* kAddLeft = "gameResources/ui/lottery/add_1.png";
constexpr const char* kAddMiddle = "gameResources/ui/lottery/add_2.png";
constexpr const char* kAddRight = "gameResources/ui/lottery/add_3.png";
constexpr int kGlowFrames = 8;
constexpr Size kGlowFrame{283, 128};
constexpr float kGlowDelay = 0.2f;
/// The hidden touch sequence's corner codes, after the panel's own id.
constexpr int kHiddenCodes[] = {1, 2, 4, 3, 1};
constexpr const char* kReturnStem = "gameResources/ui/common/return";
constexpr const char* kResourceRoot = "gameResources/";
constexpr const char* kFont = "Helvetica";
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kAccumulated{50, 182, 255};
constexpr int kButtonSound = 3, kBackgroundMusic = 2;
constexpr int kHintSlot = 2;
// Must stay equal to Lottery_Buy::kTicketItem: the dialog is opened for this item, and the stored
// items are searched for that one.
constexpr int kTicketItem = 284, kTicketShopKind = 6;
/// The SMS offer of tickets: its offer id, also the purpose its serial comes back with.
constexpr int kSmsTicketOffer = 3;
constexpr int kDigitWidth = 28, kDigitHeight = 40;
constexpr float kLabelSize = 12;
/// The pool digits' offset by the pool's number of digits (1 to 8 or more).
constexpr float kPoolOffsets[8] = {90, 105, 120, 135, 150, 160, 173, 185};

AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}
// A negative value counts as one digit, like 0, which matches the clamped number showPool writes.
int digitsOf(int value) {
    return int(std::to_string(std::max(value, 0)).size());
}
} // namespace

Ptr<Scene_Lottery> Scene_Lottery::node() {
    return Ptr<Scene_Lottery>::adopt(new Scene_Lottery());
}

Ptr<Scene> Scene_Lottery::scene(int tag) {
    return pq::screenScene<Scene_Lottery>(tag);
}

// slotPosition gives an offset from the middle, to which half the layer's size is added. On a 1024
// by 768 layer slot 0 stands at (512 - 375, 384 + 187) = (137, 571).
Vec2 Scene_Lottery::slotPoint(int slot) const {
    const Size size = contentSize();
    const auto [x, y] = lottery::slotPosition(slot);
    return Vec2(size.width / 2 + x, size.height / 2 + y);
}

// Chances, pool and spin flags start afresh at each entry and wait for the list reply. startStep_
// is not among them: initial sets it once and endSpin moves it on, so a wheel entered again goes
// on from its last finished spin.
void Scene_Lottery::onEnter() {
    WuiHelper::setPageId(kPageId);
    if (!frame_) initial();
    Send(std::make_unique<LotteryGetRewardList>(), false, true);
    Send(std::make_unique<SystemGetItemPriceAndVip>(), false, true);
    setIsTouchEnabled(true, true);
    chances_ = 0;
    poolValue_ = 0;
    spinning_ = ticketPrize_ = fast_ = false;
    Layer_Frame::onEnter();
    WUtil::setFPS();
}

// Both the per-frame update and moveFrame are stopped here, so a spin cut short by leaving never
// reaches endSpin: its notice is not sent and no prize message appears over the next screen.
void Scene_Lottery::onExit() {
    WUtil::resetFPS();
    unscheduleUpdate();
    unschedule(&Scene_Lottery::moveFrame);
    Layer_Frame::onExit();
    pq::purgeUnusedPictures();
}

void Scene_Lottery::initial() {
    startStep_ = 0;
    const Size win = Director::instance().winSize();
    setContentSize(win);
    WuiHelper::addBackGround(this, kBackground);
    // slotPoint measures from this layer's content size, so the size has to be the window's before
    // the slot frames and the selection frame are placed.
    setContentSize(win);
    const Vec2 centre(win.width / 2, win.height / 2);
    const float returnDrop = pq::ui::language() == "en" ? 245 : 261;
    return_ = WuiHelper::addSingleButton(
        this, pq::stemPicture(kReturnStem), pq::stemPicture(kReturnStem, "_sel"),
        pq::stemPicture(kReturnStem, "_not"), [this](MenuItem*) { onExitClick(); },
        centre + Vec2(405, -returnDrop), 3);
    WuiHelper::addTopSceneName(this, kTitle);
    if (Ptr<Node> get = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), centre + Vec2(-330, -285),
                                             kTicketsGet, -1, 1))
        if (pq::ui::language() == "ja" || pq::ui::language() == "pt") get->setScale(0.8f);
    for (int i = 0; i < lottery::kSlots; ++i)
        WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), slotPoint(i), kSlotFrame, -1, 1);
    frame_ = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), slotPoint(0), kSelection, -1, 4);
    // onEnter takes a set frame_ as the sign that the static parts are built, and moveFrame uses
    // it without a test. An empty node therefore stands in when the picture fails to load; with a
    // null frame_ the whole screen would be built again at the next entry.
    if (!frame_) {
        frame_ = Node::create();
        addChild(frame_, 4);
    }
    dynamic_ = Node::create();
    addChild(dynamic_, 2);
    pq::navigation().hiddenSequence(
        this, std::vector<int>(std::begin(kHiddenCodes), std::end(kHiddenCodes)),
        [this] { cheatCallback(); }, lifeline());
}

void Scene_Lottery::InitProtocol() {
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kChatLocation;
    Send(std::move(channel), false, false);
    on<LotterySendRewardList>([this](LotterySendRewardList& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        initScrollMenu(list);
    });
    on<LotteryReceiveRewardOk>([this](LotteryReceiveRewardOk& spin) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        startSpin(spin);
    });
    on<SystemGetItemPriceAndVipOk>([](SystemGetItemPriceAndVipOk&) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
    });
    // Second half of the SMS purchase that replaceCallback2 starts. The request carried the offer
    // id as its purpose as well, so a serial with another purpose belongs to something else and is
    // dropped. Without a role record the message is sent with player id 0.
    on<PurchaseRequestSmsCodeSerialidOk>([](PurchaseRequestSmsCodeSerialidOk& serial) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        if (serial.purpose != kSmsTicketOffer) return;
        const AccountRoleActorLoginOk* r = role();
        WUtil::smscode_sendSms(serial.serialId, WUtil::smscode_getPrice(kSmsTicketOffer),
                               r ? r->playerId : 0);
    });
    onInvitations();
}

// Errors stop here and do not reach the handlers registered in InitProtocol. The loading sign is
// taken down for any error, but the buttons come back only for a refused spin, since that is the
// request onItemClick disables them for.
bool Scene_Lottery::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // A refused spin gives both buttons back rather than trapping the player here.
        if (message->main == LotteryReceiveReward::kMain &&
            message->sub == LotteryReceiveReward::kSub)
            enableButtons(true);
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

// shownChances_ is set along with the label so that update finds no difference and leaves the text
// alone. Role and label may both be missing; the count is then kept in chances_ only.
void Scene_Lottery::setChances(int chances) {
    chances_ = chances;
    if (AccountRoleActorLoginOk* r = role()) r->heart = chances;
    if (chancesLabel_) chancesLabel_->setString(itoa(chances));
    shownChances_ = chances;
}

// The value is kept even while there is no pool_ to show it, because endSpin reads it later. The
// digits are anchored at their left end, so a longer number has to start further left. For 12345
// the fifth offset, 150, applies: the digits start 400 left of the centre and the icon stands 23
// further left. In Portuguese they start 102 right of the centre, near the top.
void Scene_Lottery::showPool(int pool) {
    poolValue_ = pool;
    if (!pool_) return;
    pool_->setString(itoa(std::max(pool, 0)));
    const Size size = contentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    const float d = kPoolOffsets[std::min(digitsOf(pool), 8) - 1];
    const bool pt = pq::ui::language() == "pt";
    pool_->setPositionInPixels(centre + (pt ? Vec2(-d + 252, 283) : Vec2(-d - 250, -225)));
    if (poolIcon_)
        poolIcon_->setPositionInPixels(centre +
                                       (pt ? Vec2(-d - 23 + 252, 278) : Vec2(-d - 23 - 250, -230)));
}

// Runs for each reward list that arrives. What hangs under dynamic_ is thrown away and built
// again, while the slot icons, the highlight and the lottery button hang on the layer itself and
// are made only once, guarded by slotsBuilt_ and lottery_.
void Scene_Lottery::initScrollMenu(const LotterySendRewardList& list) {
    names_ = list.names;
    icons_ = list.icons;
    counts_ = list.counts;
    WMusic::shareMusic().PlayBackGroundMusic(kBackgroundMusic);
    dynamic_->removeAllChildren(true);
    const Size size = contentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    const int chances = list.hearts;
    // x is the left cap and y the right cap. Each pair has its middle at 330, where the stretched
    // piece stands, so the frame grows evenly to both sides. With 250 chances the caps stand at
    // 247 and 413 and the stretch is 7; 9999 still belongs to this case.
    const Vec2 ut = chances > 9999  ? Vec2(237, 423)
                    : chances < 100 ? Vec2(254, 406)
                                    : Vec2(247, 413);
    // The frame: its caps at u and t, its middle stretched by the number's width.
    const float stretch = chances > 9999 ? 8 : chances < 100 ? 6.3f : 7;
    WuiHelper::addSprite(dynamic_.get(), Vec2(0.5f, 0.5f), centre + Vec2(ut.x, 286), kAddLeft, -1,
                         1);
    if (Ptr<Node> middle = WuiHelper::addSprite(dynamic_.get(), Vec2(0.5f, 0.5f),
                                                centre + Vec2(330, 286), kAddMiddle, -1, 1))
        middle->setScaleX(stretch);
    WuiHelper::addSprite(dynamic_.get(), Vec2(0.5f, 0.5f), centre + Vec2(ut.y, 286), kAddRight, -1,
                         1);
    WuiHelper::addSprite(dynamic_.get(), Vec2(0.5f, 0.5f), centre + Vec2(ut.x + 25, 283),
                         kChanceFrame, -1, 1);
    if (Ptr<MenuItemSprite> add = WuiHelper::addSingleButton(
            dynamic_.get(), pq::stemPicture(kAddStem), pq::stemPicture(kAddStem, "_sel"),
            pq::stemPicture(kAddStem, "_not"), [this](MenuItem*) { onExplainClick(); },
            centre + Vec2(ut.y - 14, 286), 3))
        (void)add;
    chancesLabel_ = Label::create(itoa(chances), kFont, pq::ui::doubledFontSize(13),
                                  Size(size.width - 20, 0), TextAlign::Center);
    chancesLabel_->setColor(kWhite);
    chancesLabel_->setPositionInPixels(centre + Vec2(337, 285));
    dynamic_->addChild(chancesLabel_, 3);
    // Has to follow the creation of the label, which setChances writes to. It also copies the
    // list's count into the role record, so update starts from the same number.
    setChances(chances);
    scheduleUpdate();

    poolIcon_ = WuiHelper::addSprite(dynamic_.get(), Vec2(0.5f, 0.5f), centre, kPoolIcon, -1, 2);
    pool_ = LabelAtlas::create("0", kDigits, kDigitWidth, kDigitHeight, U'0');
    if (pool_) {
        pool_->setAnchorPoint(Vec2(0, 0.5f));
        dynamic_->addChild(pool_, 2);
    }
    // Digits and icon have no final place until this call, so both must exist first. The digit
    // strip begins at '0' and has no minus sign, which is why showPool never writes a negative
    // number.
    showPool(list.drawCount);

    // The texts under the wheel, by language.
    const std::string& language = pq::ui::language();
    struct Layout {
        float chanceSize, rebateSize, accumSize;
        Vec2 chanceAt, rebateAt, accumFrom;
    };
    const Layout layout =
        language == "ja"   ? Layout{11, 11, 11, {380, -217}, {380, -289}, {-179, -245}}
        : language == "pt" ? Layout{10, 10, 10, {140, -210}, {140, -262}, {-420, -235}}
                           : Layout{13, 11, 13, {382, -223}, {382, -295}, {-177, -260}};
    auto boxText = [&](const char* key, float fontSize, Vec2 at) {
        Ptr<Label> label =
            Label::create(lookupClientText(key), kFont, pq::ui::doubledFontSize(fontSize),
                          Size(size.width - 20, 0), TextAlign::Left);
        label->setColor(kWhite);
        label->setPositionInPixels(centre + at);
        dynamic_->addChild(label, 2);
    };
    boxText("E_LOTTERY_CHANCE", layout.chanceSize, layout.chanceAt);
    boxText("E_LOTTERY_REBATE", layout.rebateSize, layout.rebateAt);
    // The three pieces are laid end to end: each is anchored at its left edge, and the next starts
    // where its measured width ends. The coloured number can thus have any length without covering
    // the word behind it.
    Vec2 at = centre + layout.accumFrom;
    const std::pair<std::string, Color3B> row[3] = {
        {lookupClientText("E_LOTTERY_ACCUM"), kWhite},
        {Format("%d", list.accumulated), kAccumulated},
        {lookupClientText("E_LOTTERY_DIAMOND"), kWhite}};
    for (const auto& [text, colour] : row) {
        Ptr<Label> label = Label::create(text, kFont, pq::ui::doubledFontSize(layout.accumSize));
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setColor(colour);
        label->setPositionInPixels(at);
        dynamic_->addChild(label, 2);
        at.x += label->contentSizeInPixels().width;
    }

    // The icons are children of the layer, so removing dynamic_'s children does not clear them;
    // without the flag a second list would stack another set on top. The columns and names_ are
    // still replaced by each list.
    if (!slotsBuilt_) {
        slotsBuilt_ = true;
        // The shortest column sets the number of filled slots, so a list with uneven columns is
        // never read past its end, and rows beyond the sixteenth are ignored.
        const size_t rows =
            std::min({names_.size(), icons_.size(), counts_.size(), size_t(lottery::kSlots)});
        const int width = language == "ja" || language == "en" ? 8 : 10;
        for (size_t i = 0; i < rows; ++i) {
            Ptr<Node> icon = pq::plistSprite(kResourceRoot + icons_[i]);
            // A row whose picture cannot be loaded leaves its slot frame bare, without name or
            // count, and the rows after it keep their own slots.
            if (!icon) continue;
            icon->setPosition(slotPoint(int(i)));
            addChild(icon, 2);
            const Size p = icon->contentSize();
            // An icon 128 high carries its name plate at its top edge; for other heights the plate
            // sits 10 lower, so an icon 118 high has it at 108.
            const bool full = p.height == 128;
            const Vec2 top(p.width / 2, full ? p.height : p.height - 10);
            if (Ptr<Sprite> plate = pq::plistPicture(kPlate)) {
                plate->setFlipY(true);
                plate->setAnchorPoint(Vec2(0.5f, 1));
                plate->setPosition(top);
                icon->addChild(plate, 0);
            }
            WuiHelper::addLabelzorder(icon.get(), WUtil::getLimitedString(names_[i], width), top,
                                      kWhite, Vec2(0.5f, 1), kLabelSize, 1);
            // A count of -1 means that no number is shown: the name stays and the lower plate is
            // left out.
            if (counts_[i] == -1) continue;
            if (Ptr<Node> plate = pq::plistSprite(kPlate)) {
                plate->setPosition(Vec2(p.width / 2, 12));
                icon->addChild(plate, 0);
            }
            WuiHelper::addLabelzorder(icon.get(), "x" + itoa(counts_[i]), Vec2(p.width - 4, 12),
                                      kWhite, Vec2(1, 0.5f), kLabelSize, 1);
        }
        highlight_ = WuiHelper::addSprite(this, Vec2(0.5f, 0.5f), slotPoint(0), kHighlight, -1, 3);
    }
    if (!lottery_) {
        lottery_ = WuiHelper::addSingleButton(
            this, pq::stemPicture(kLotteryStem), pq::stemPicture(kLotteryStem, "_sel"),
            pq::stemPicture(kLotteryStem, "_not"), [this](MenuItem*) { onItemClick(); },
            centre + Vec2(0, 37), 3);
        // The button's face stands on a glow that loops for as long as the screen shows.
        if (lottery_)
            if (Ptr<Node> glow =
                    pq::sheetLoop(kButtonGlow, kGlowFrames, kGlowFrame, kGlowDelay, false)) {
                // The button's size is taken before the image is swapped and set again afterwards,
                // so it does not follow the 283 by 128 glow frame.
                const Size size = lottery_->contentSize();
                if (Ptr<Node> face = pq::plistSprite(kButtonFace)) {
                    face->setPosition(glow->anchorPointInPoints());
                    glow->addChild(face);
                }
                lottery_->setNormalImage(glow.get());
                lottery_->setContentSize(size);
            }
    }
}

// Either button can be missing: the lottery button does not exist before the first reward list,
// yet an error may arrive earlier.
void Scene_Lottery::enableButtons(bool enabled) {
    if (lottery_) lottery_->setEnabled(enabled);
    if (return_) return_->setEnabled(enabled);
}

// Between the request and its reply spinning_ is still false, so it is the disabled buttons that
// prevent a second request. They come back in endSpin, on a refused spin, or when the reply names
// no slot. No chance is deducted here; the new count comes with the reply.
void Scene_Lottery::onItemClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (spinning_) return;
    if (chances_ > 0) {
        Send(std::make_unique<LotteryReceiveReward>(), false, true);
        enableButtons(false);
        return;
    }
    pq::TipsBoxRequest box;
    box.icon = kChanceFrame;
    box.buttonKind = 2;
    const bool sms = WUtil::smscode_getIsCouldUseSms() != 0;
    if (sms) {
        box.message = WUtil::smscode_getRemark(kSmsTicketOffer, true);
        box.layout = 4;
    } else {
        box.message = Format(lookupClientText("E_NOENOUGH_TOBUY2"), "");
        box.layout = 2;
    }
    // The box answers only when its OK button is pressed.
    box.answer = [weak = lifeline(), this, sms](int) {
        // The box hangs on the running scene and not on this layer, so its answer may come after
        // the layer has gone; the lifeline is tested before any member is used. sms is captured by
        // value, so the button does what the text in the box offered.
        if (!pq::alive(weak)) return;
        if (sms)
            replaceCallback2();
        else
            replaceCallback();
    };
    if (Ptr<Node> tips = pq::navigation().tipsBox(box))
        if (Scene* running = Director::instance().runningScene()) running->addChild(tips, 100);
}

void Scene_Lottery::replaceCallback() {
    openTicketPurchase();
}

// The offer id is passed twice, as offer and as purpose, and the handler in InitProtocol
// recognises its serial by the purpose.
void Scene_Lottery::replaceCallback2() {
    Send(pq::smsSerialRequest(kSmsTicketOffer, kSmsTicketOffer), false, true);
}

// Shared by the add button and the box shown when the chances run out. The item, shop kind and
// screen are set before addChild, so the dialog has them when it enters the scene. Without a
// running scene the function just returns, and the dialog is released with its pointer.
void Scene_Lottery::openTicketPurchase() {
    Ptr<Lottery_Buy> dialog = Lottery_Buy::node();
    dialog->buyMode = 0;
    dialog->setIconPath(kTicketIcon);
    dialog->itemId = kTicketItem;
    dialog->shopKind = kTicketShopKind;
    dialog->setLottery(this);
    Scene* running = Director::instance().runningScene();
    if (!running) return;
    const Size win = Director::instance().winSizeInPixels();
    dialog->setPositionInPixels(Vec2(win.width / 2 - 388, win.height / 2 - 275));
    running->addChild(dialog, 100);
}

void Scene_Lottery::onExplainClick() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    openTicketPurchase();
}

void Scene_Lottery::onExitClick() {
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kHintSlot);
    WMusic::shareMusic().PlaySound(kButtonSound);
    pq::navigation().island.open(pq::SceneTag::Island);
}

// A reply with a bad index returns before chances, pool or spin state are touched. For a good one
// the whole spin is fixed here: from startStep_ 0 and prize 3, target_ is 19 and path_ holds 19
// moves ending on slot 2. A later change of fast_ has no effect on a path already laid out.
void Scene_Lottery::startSpin(const LotteryReceiveRewardOk& spin) {
    // A prize the wheel has no slot for is a failed spin: the buttons come back.
    if (!lottery::validPrize(spin.rewardIndex)) {
        enableButtons(true);
        return;
    }
    // A pool that ran dry shows its 0 only when the wheel stops.
    if (spin.drawCount != 0)
        showPool(spin.drawCount);
    else
        poolValue_ = 0;
    prizeIndex_ = spin.rewardIndex;
    notice_ = spin.message;
    // rewardIndex counts from 1 and the columns from 0, hence the - 1 here and for the name in
    // endSpin.
    ticketPrize_ = pq::columnAt(icons_, prizeIndex_ - 1) == kTicketIcon;
    spinning_ = true;
    setChances(spin.hearts);
    target_ = lottery::targetStep(startStep_, prizeIndex_);
    path_ = lottery::spinPath(startStep_, prizeIndex_, fast_);
    nextMove_ = 0;
    waited_ = 0;
    // Any earlier schedule is removed first, so that moveFrame is not registered twice and waited_
    // does not grow at double speed.
    unschedule(&Scene_Lottery::moveFrame);
    schedule(&Scene_Lottery::moveFrame, 0);
}

// Time left over after a move is carried into the next, so the pace does not depend on the frame
// rate. With a delay of 0.2 and frames of 0.03, the seventh frame brings waited_ to 0.21; the
// frame moves and 0.01 remains. In fast mode every delay is 0, so the whole path runs in the first
// call and only the prize slot is seen.
void Scene_Lottery::moveFrame(float dt) {
    waited_ += dt;
    // Several moves may fall in one frame in fast mode.
    while (nextMove_ < path_.size() && waited_ >= path_[nextMove_].delay) {
        waited_ -= path_[nextMove_].delay;
        shownSlot_ = path_[nextMove_].slot;
        frame_->setPosition(slotPoint(shownSlot_));
        if (highlight_) highlight_->setPosition(slotPoint(shownSlot_));
        ++nextMove_;
    }
    if (nextMove_ < path_.size()) return;
    // Unscheduled before endSpin, so the prize is announced once for each spin.
    unschedule(&Scene_Lottery::moveFrame);
    endSpin();
}

// Everything that would give the result away waits until the wheel has stopped: the notice to the
// server, an emptied pool's 0 and the prize message. The notice is skipped when its text is empty
// or there is no connection, and the rest goes on regardless.
void Scene_Lottery::endSpin() {
    if (!notice_.empty())
        if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection()) {
            auto notice = std::make_unique<LotterySendNotice>();
            notice->notice = notice_;
            connection->send(std::move(notice), false);
        }
    if (poolValue_ == 0) showPool(0);
    const std::string name = pq::columnAt(names_, prizeIndex_ - 1);
    const std::string& got = lookupClientText("E_LOTTERY_GETED");
    // The Japanese text has a place for the name inside it and is formatted; in the other
    // languages the name follows the text.
    WuiHelper::showMessage(pq::ui::language() == "ja" ? Format(got, name) : got + name);
    enableButtons(true);
    if (ticketPrize_) setChances(chances_ + 1);
    spinning_ = ticketPrize_ = false;
    // Uses the target_ of the spin just finished: 19 becomes 3, the slot after prize 3, and 32
    // becomes 0. Start steps thus stay between 0 and 15 and do not grow from spin to spin.
    startStep_ = lottery::nextStart(target_);
}

// Picks up changes made to the role record elsewhere. The text is written only when the number
// differs from shownChances_, not at every frame, and chances_ is left alone.
void Scene_Lottery::update(float) {
    // The chances follow the role record, one fewer while a won ticket is on its way.
    const AccountRoleActorLoginOk* r = role();
    if (!r || !chancesLabel_) return;
    const int shown = r->heart - (spinning_ && ticketPrize_ ? 1 : 0);
    if (shown == shownChances_) return;
    shownChances_ = shown;
    chancesLabel_->setString(itoa(shown));
}
