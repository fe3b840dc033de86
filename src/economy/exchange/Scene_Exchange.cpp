/*
 * Drives the exchange shop screen from the offer list kept in WKVT_GLOBAL, which outlives the
 * scene. onEnter builds the controls once and asks for the list and the worn equipment; the
 * handlers in InitProtocol store the answers there and redraw from the stored copies. showOffer
 * fills the cards and starts the countdown, which lowers the seconds inside the kept list and asks
 * for a new one at zero. A refresh or an exchange is remembered in refresh_ or exchange_ when it
 * is sent, so that its answer can take the price off the role's balance.
 */
#include "economy/exchange/Scene_Exchange.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "protocol/exchange/ExchangeRules.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "spritekit/WAnimationManager.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/OptionalTeach.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"
#include "widgets/PlayerStatus.h"

using namespace eng;
namespace exchange = pq::exchange;

namespace {
constexpr const char* kBackground = "gameResources/ui/exchange/exchange_bg";
constexpr const char* kListPanel = "gameResources/ui/exchange/exchange_p_bg.png";
constexpr const char* kDiamondIcon = "gameResources/ui/exchange/diamond_icon.png";
constexpr const char* kMedalIcon = "gameResources/ui/exchange/medal_icon.png";
constexpr const char* kDiamondStem = "gameResources/ui/exchange/diamond";
constexpr const char* kMedalStem = "gameResources/ui/exchange/medal";
constexpr const char* kReturnStem = "gameResources/ui/common/return";
constexpr const char* kFont = "Helvetica";
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kCountdownColour{255, 175, 2};
constexpr Vec2 kPanelCorner{24, 96};
constexpr Vec2 kTitleAt{54, 224};
constexpr float kTitleGap = 5, kBalanceGap = 6;
constexpr float kCardGap = 15;
constexpr float kButtonX = 440, kButtonY = 224, kButtonGap = 5, kPtDrop = 20, kPtGap = 10;
constexpr Vec2 kInfoAt{735, 440}, kAvatarAt{725, 265}, kStatusAt{730, 90};
constexpr Vec2 kReturnAt{808, 46};
constexpr Vec2 kPlayerPlateAt{712, 10};
constexpr const char* kPlayerPlate = "gameResources/ui/shop/status_bg.png";
constexpr int kReturnTag = 0;
constexpr int kButtonSound = 3, kBackgroundMusic = 2;
/// The exchange tutorial: due, running, and the bubble slot and steps of its hints.
constexpr int kTutorialDue = 8, kTutorialRunning = 9, kHintSlot = 4;
constexpr int kFirstHint = 8, kSecondHint = 9;
constexpr int kOk = 2;

// The login record of the current role, or null when there is none; the callers here test for null
// before they read it.
AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}
int actorId() {
    return role() ? role()->playerId : 0;
}
// Null both when no equipment is kept and when the kept object is of another type, so callers need
// one test for the two cases.
PlayerGetBodyEquipmentOk* keptWorn() {
    return dynamic_cast<PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
}
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}
// Does nothing unless the exchange tutorial is running, so the button handlers can call it without
// asking first.
void showHint(bool shown) {
    if (WKVT_GLOBAL.featureOrigin != kTutorialRunning || !WKVT_GLOBAL.optionalTeach) return;
    if (Node* bubble = WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot)) bubble->setVisible(shown);
}
/// The role record's balance of a currency.
int32_t* balance(int32_t currency) {
    // The pointer leads into the role record itself, so the answer handlers subtract in place. It
    // is null without a role or for an unknown currency, and the caller then skips the
    // subtraction.
    AccountRoleActorLoginOk* r = role();
    if (!r) return nullptr;
    switch (currency) {
    case exchange::kDiamonds: return &r->ticket;
    case exchange::kGold: return &r->gold;
    case exchange::kMedals: return &r->badge;
    default: return nullptr;
    }
}
/// The avatar's look with a weapon of that level and proficiency, and the role's signs.
PlayerAnimeProperty propertyOf(int strengthenLevel, int proficiency) {
    PlayerAnimeProperty property;
    property.showWeapon = true;
    property.strengthenLevel = strengthenLevel;
    property.proficiency = proficiency;
    // Without a role the three signs keep the defaults of PlayerAnimeProperty, and the avatar can
    // still be drawn.
    if (const AccountRoleActorLoginOk* r = role()) {
        property.vipLevel = r->vipLevel;
        property.qualifyingTier = r->qualifyingTier;
        property.doubleExpCard = r->doubleExpCard;
    }
    return property;
}
float titleSize() {
    return pq::ui::doubledFontSize(pq::ui::language() == "pt" ? 13 : 16);
}
} // namespace

Ptr<Scene_Exchange> Scene_Exchange::node() {
    Ptr<Scene_Exchange> screen = Ptr<Scene_Exchange>::adopt(new Scene_Exchange());
    screen->setIsTouchEnabled(true, true);
    return screen;
}

Ptr<Scene> Scene_Exchange::scene(int tag) {
    return pq::screenScene<Scene_Exchange>(tag);
}

void Scene_Exchange::onEnter() {
    WuiHelper::setPageId(kPageId);
    // panel_ doubles as the mark that the controls exist, so entering again adds no second set.
    // They must exist before RequestItemList below, which may call showOffer at once, and that
    // uses cards_ and the labels without a null test.
    if (!panel_) buildControls();
    Layer_Frame::onEnter();
    RequestItemList(false);
    RequestBodyEquimemt();
    WMusic::shareMusic().PlayBackGroundMusic(kBackgroundMusic);
}

// Stops the timer while the screen is away. The seconds left stay in the kept list, from which the
// next onEnter can start the countdown again.
void Scene_Exchange::onExit() {
    counting_ = false;
    unschedule(&Scene_Exchange::tickCountdown);
    Layer_Frame::onExit();
}

void Scene_Exchange::buildControls() {
    const Size win = Director::instance().winSize();
    setContentSize(win);
    WuiHelper::addBackGround(this, kBackground);
    // Set a second time so that the layer ends up as large as the window whatever addBackGround
    // did to its size.
    setContentSize(win);
    if (WKVT_GLOBAL.featureOrigin == kTutorialDue) {
        if (OptionalTeach* teach = hints())
            teach->setNextOptionalTeach(this, kFirstHint, kHintSlot);
        // The state moves from 8 to 9 as the first hint is put up, so a later build of this screen
        // does not start the tutorial again.
        WKVT_GLOBAL.featureOrigin = kTutorialRunning;
    }

    panel_ = pq::plistSprite(kListPanel);
    // An empty node stands in when the picture is missing: the cards still get a parent, and
    // panel_ is still set as the mark that onEnter tests.
    if (!panel_) panel_ = Node::create();
    panel_->setAnchorPoint(Vec2(0, 1));
    panel_->setPosition(Vec2(kPanelCorner.x, win.height - kPanelCorner.y));
    addChild(panel_, 1);
    cards_ = Node::create();
    cards_->setPosition(Vec2(kCardGap, panel_->contentSize().height / 2));
    panel_->addChild(cards_, kCardZ);

    // The refresh panel: the countdown after its title, then the two balances.
    Ptr<Label> title =
        Label::create(lookupClientText("E_EXCHANGE_REFRESH_TIME_TITLE"), kFont, titleSize());
    title->setAnchorPoint(Vec2(0, 1));
    title->setColor(kWhite);
    title->setPosition(kTitleAt);
    addChild(title, 2);
    countdown_ = Label::create("00:00:00", kFont, titleSize());
    countdown_->setAnchorPoint(Vec2(0, 1));
    countdown_->setColor(kCountdownColour);
    countdown_->setPosition(kTitleAt + Vec2(title->contentSize().width + kTitleGap, 0));
    addChild(countdown_, 2);
    // y is the top of the next balance row, and the lambda moves it down through its reference, so
    // the order of the calls is the order on the screen. With a title 20 high, y starts at 224 -
    // 20 - 6 = 198; an icon 30 high puts its number at 183 and the next row at 162.
    float y = kTitleAt.y - title->contentSize().height - kBalanceGap;
    auto balanceRow = [&](const char* icon) {
        Ptr<Node> picture =
            WuiHelper::addSprite(this, Vec2(0, 1), Vec2(kTitleAt.x, y), icon, -1, 2);
        const float width = picture ? picture->contentSize().width : 0;
        const float height = picture ? picture->contentSize().height : titleSize();
        Ptr<Label> value = Label::create("0000", kFont, titleSize());
        value->setAnchorPoint(Vec2(0, 0.5f));
        value->setColor(kWhite);
        value->setPosition(Vec2(kTitleAt.x + width + kTitleGap, y - height / 2));
        addChild(value, 2);
        y -= height + kBalanceGap;
        return value;
    };
    diamonds_ = balanceRow(kDiamondIcon);
    medals_ = balanceRow(kMedalIcon);

    const std::string& language = pq::ui::language();
    // The mode is captured by value because the press comes long after this function has returned.
    auto refreshButton = [&](const char* stem, int mode) {
        Ptr<MenuItemSprite> item = pq::stemItem(stem, true, [this, mode](MenuItem*) {
            WMusic::shareMusic().PlaySound(kButtonSound);
            onRefreshClick(mode);
        });
        return item;
    };
    Ptr<MenuItemSprite> diamond = refreshButton(kDiamondStem, exchange::kRefreshByDiamonds);
    Ptr<MenuItemSprite> medal = refreshButton(kMedalStem, exchange::kRefreshByMedals);
    // The medal button is placed by the diamond button's size, so the pair is shown together or
    // not at all.
    if (diamond && medal) {
        const Size d = diamond->contentSize();
        // Three layouts start from the same corner. For a button of 100 by 40 the default puts
        // diamonds at (490, 204) and medals below at (490, 159). Japanese raises both by the
        // button's height, to 244 and 199. Portuguese sets them side by side, at (390, 224) and
        // (500, 224).
        Vec2 at(kButtonX + d.width / 2, kButtonY - d.height / 2);
        if (language == "ja") at = Vec2(kButtonX + d.width / 2, kButtonY + d.height / 2);
        if (language == "pt") at = Vec2(kButtonX - d.width / 2, kButtonY + d.height / 2 - kPtDrop);
        const Vec2 medalAt =
            language == "pt" ? at + Vec2(d.width + kPtGap, 0) : at - Vec2(0, d.height + kButtonGap);
        diamond->setPosition(at);
        medal->setPosition(medalAt);
        Ptr<Menu> menu = Menu::create({diamond, medal});
        menu->setPosition(Vec2(0, 0));
        addChild(menu, 2);
    }

    // A dark plate behind the player's column keeps its light texts readable.
    WuiHelper::addSprite(this, Vec2(0, 0), kPlayerPlateAt, kPlayerPlate, -1, 1);
    info_ = PlayerInfo::node();
    info_->setPosition(kInfoAt);
    info_->ResetData();
    addChild(info_, 2);
    avatar_ = PlayerAnime::node();
    avatar_->setPosition(kAvatarAt);
    // The sex is set before ResetData, so that the reset already finds it.
    if (const AccountRoleActorLoginOk* r = role()) avatar_->sex = r->sex;
    avatar_->ResetData();
    addChild(avatar_, 2);
    status_ = PlayerStatus::node();
    status_->setPosition(kStatusAt);
    addChild(status_, 2);

    // The item has no handler of its own; its press arrives in onClickGlobalMenu and is known
    // there by kReturnTag.
    if (Ptr<MenuItemSprite> back = pq::stemItem(kReturnStem, true, nullptr)) {
        back->setAnchorPoint(Vec2(0, 0.5f));
        addGlobalItem(back.get(), kReturnTag, kReturnAt);
    }
}

void Scene_Exchange::InitProtocol() {
    on<ExchangeResponseItemList>([this](ExchangeResponseItemList& list) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        // The list is copied because the answer belongs to the caller, while the countdown goes on
        // changing the kept copy and later visits read it. The actor's id is stored with it, so
        // that RequestItemList never shows one actor the offer kept for another.
        auto kept = std::make_unique<ExchangeResponseItemList>(list);
        WKVT_GLOBAL.account.exchangeList = std::move(kept);
        WKVT_GLOBAL.account.exchangeActorId = actorId();
        showOffer(*WKVT_GLOBAL.account.exchangeList);
    });
    // The equipment and the player's data are asked for again whatever the result. With result 0
    // the remembered price comes off the currency it was paid in: 500 medals less a price of 120
    // leave 380. exchange_ is then emptied, so that a further answer can't subtract the same price
    // twice.
    on<ExchangeResponseExchange>([this](ExchangeResponseExchange& answer) {
        RequestBodyEquimemt();
        protocolGetPlayerInfo();
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        WuiHelper::showMessage(answer.message);
        if (answer.result == 0 && exchange_)
            if (int32_t* held = balance(exchange_->priceType)) *held -= exchange_->price;
        exchange_.reset();
        if (const AccountRoleActorLoginOk* r = role()) {
            diamonds_->setString(Format("%d", r->ticket));
            medals_->setString(Format("%d", r->badge));
        }
    });
    // On success the cost leaves the balance first and the list is asked for afterwards, so the
    // labels show the new balance when showOffer runs. The request passes true because the kept
    // offer is the one just paid to replace.
    on<ExchangeResponseRefresh>([this](ExchangeResponseRefresh& answer) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        WuiHelper::showMessage(answer.message);
        if (answer.result == 0 && refresh_) {
            if (int32_t* held =
                    balance(refresh_->mode == exchange::kRefreshByDiamonds ? exchange::kDiamonds
                                                                           : exchange::kMedals))
                *held -= refresh_->cost;
            refresh_.reset();
            RequestItemList(true);
        }
        refresh_.reset();
    });
    // The answer must be stored before dressAvatar, which reads the kept copy. The player info
    // asked for at the end dresses the avatar once more, with the role's new signs; its handler
    // asks for nothing further, so the chain ends there.
    on<PlayerGetBodyEquipmentOk>([this](PlayerGetBodyEquipmentOk& worn) {
        WKVT_GLOBAL.account.equipmentList = std::make_unique<PlayerGetBodyEquipmentOk>(worn);
        dressAvatar();
        if (status_) status_->ResetData();
        protocolGetPlayerInfo();
    });
    on<PlayerGetPlayerInfoOk>([this](PlayerGetPlayerInfoOk& info) {
        if (AccountRoleActorLoginOk* r = role()) info.tranferToAccountRoleActorLoginOk(*r);
        if (info_) info_->ResetData();
        if (status_) status_->ResetData();
        if (keptWorn()) dressAvatar();
    });
    // The diamond figure comes from the message itself, and the medal figure from the role record.
    on<PurchaseBuySuccess>([this](PurchaseBuySuccess& recharge) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        diamonds_->setString(Format("%d", recharge.diamonds));
        if (const AccountRoleActorLoginOk* r = role()) medals_->setString(Format("%d", r->badge));
    });
    onInvitations();
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = kChatLocation;
    Send(std::move(channel), false, false);
}

bool Scene_Exchange::OnReceiveCallback(AbstractData* message) {
    // Error replies leave the pending refresh or exchange for its next answer.
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void Scene_Exchange::onClickGlobalMenu(MenuItem* item) {
    if (item->tag() != kReturnTag) return;
    WMusic::shareMusic().PlaySound(kButtonSound);
    pq::navigation().island.open(pq::SceneTag::Island);
}

// When the countdown has just ended, the kept list holds 0 seconds, so the old offer is not drawn
// again and the request alone goes out.
void Scene_Exchange::RequestItemList(bool skipKept) {
    const ExchangeResponseItemList* kept = WKVT_GLOBAL.account.exchangeList.get();
    if (!skipKept && kept && WKVT_GLOBAL.account.exchangeActorId == actorId() &&
        kept->refreshSeconds > 0)
        showOffer(*kept);
    Send(std::make_unique<ExchangeRequestItemList>(), false, true);
}

// The cost is remembered as sent, since the answer's handler takes this amount off the balance.
// Another request before the answer replaces the remembered one.
void Scene_Exchange::RequestRefresh(int mode, int cost) {
    refresh_ = PendingRefresh{mode, cost};
    auto request = std::make_unique<ExchangeRequestRefresh>();
    request->payKind = mode;
    request->price = cost;
    Send(std::move(request), false, true);
}

// The data is copied, not referenced: a new list may arrive before the answer, and showOffer then
// destroys the card that held it.
void Scene_Exchange::RequestExchange(const CExchangeItem::ItemData& data) {
    exchange_ = data;
    auto request = std::make_unique<ExchangeRequestExchange>();
    request->itemId = data.itemId;
    request->days = data.days;
    request->counts = data.counts;
    request->price = data.price;
    request->priceType = data.priceType;
    Send(std::move(request), false, true);
}

void Scene_Exchange::RequestBodyEquimemt() {
    if (actorId() == 0) return;
    auto request = std::make_unique<PlayerGetBodyEquipment>();
    request->playerId = actorId();
    Send(std::move(request), false, false);
}

// Rebuilds the cards from nothing, which makes earlier card pointers invalid. The width is read
// after the data is set, and x moves on by the width and the gap: cards 200 wide stand at 0, 215
// and 430. Without a role the balances read 0.
void Scene_Exchange::showOffer(const ExchangeResponseItemList& list) {
    cards_->removeAllChildren(true);
    float x = 0;
    for (int i = 0; i < exchange::kOffers; ++i) {
        Ptr<CExchangeItem> card = CExchangeItem::itemWithTarget(
            [this](CExchangeItem* tapped) { OnItemSelected(tapped); },
            [this](const CExchangeItem::ItemData& data) { OnClickExchange(data); });
        card->setItemData(list, size_t(i));
        card->setPosition(Vec2(x, 0));
        x += card->contentSize().width + kCardGap;
        cards_->addChild(card, kCardZ, i);
    }
    const AccountRoleActorLoginOk* r = role();
    UpdateRefreshPanel(list.refreshSeconds, r ? r->ticket : 0, r ? r->badge : 0);
}

// The pointers are borrowed from the card node and last until the next showOffer clears it. Before
// the controls are built the result is empty.
std::vector<CExchangeItem*> Scene_Exchange::cards() const {
    std::vector<CExchangeItem*> out;
    if (cards_)
        for (const auto& child : cards_->children())
            if (auto* card = dynamic_cast<CExchangeItem*>(child.get())) out.push_back(card);
    return out;
}

void Scene_Exchange::UpdateRefreshPanel(int seconds, int diamonds, int medals) {
    if (seconds > 0) countdown_->setString(exchange::countdown(seconds));
    diamonds_->setString(Format("%d", diamonds));
    medals_->setString(Format("%d", medals));
    sinceTick_ = 0;
    counting_ = true;
    // The timer is removed before it is added, so repeated lists leave one timer running and the
    // seconds are not counted twice.
    unschedule(&Scene_Exchange::tickCountdown);
    schedule(&Scene_Exchange::tickCountdown, 1.0f);
}

void Scene_Exchange::tickCountdown(float dt) {
    ExchangeResponseItemList* kept = WKVT_GLOBAL.account.exchangeList.get();
    if (!kept || !counting_) return;
    countdown_->setString(exchange::countdown(kept->refreshSeconds));
    // A list that arrived with no seconds left stops here. Going on would send a request at every
    // tick for as long as the server answers with 0.
    if (kept->refreshSeconds <= 0) return;
    // The kept list counts whole seconds, so the fraction of a late tick is carried over. Four
    // ticks of 1.3 s take off 1, 1, 1 and 2 seconds, 5 of the 5.2 that passed; dropping the
    // fraction would take off 4.
    sinceTick_ += dt;
    const int whole = int(sinceTick_);
    sinceTick_ -= float(whole);
    kept->refreshSeconds = std::max(0, kept->refreshSeconds - whole);
    if (kept->refreshSeconds > 0) return;
    countdown_->setString(exchange::countdown(0));
    // Counting stops before the request, so that zero is handled once. The answer starts the timer
    // again through showOffer.
    counting_ = false;
    unschedule(&Scene_Exchange::tickCountdown);
    RequestItemList(false);
}

void Scene_Exchange::onRefreshClick(int mode) {
    showHint(false);
    const ExchangeResponseItemList* kept = WKVT_GLOBAL.account.exchangeList.get();
    if (!kept) return;
    const bool diamonds = mode == exchange::kRefreshByDiamonds;
    const int cost = diamonds ? kept->diamondRefreshPrice : kept->medalRefreshPrice;
    const std::string text = Format(lookupClientText(diamonds ? "E_EXCHANGE_MSG_REFRESH_BY_DIAMOND"
                                                              : "E_EXCHANGE_MSG_REFRESH_BY_METAL"),
                                    cost);
    pq::sendNotice(
        text, WNotifyManager::kOkCancelBox,
        {lifeline(),
         [this, mode](int code) {
             // The list may have been replaced or dropped while the box was open, so it is looked
             // up again, and the request carries the price of the list kept at the moment of the
             // OK.
             const ExchangeResponseItemList* list = WKVT_GLOBAL.account.exchangeList.get();
             if (code != kOk || !list) return;
             const bool byDiamonds = mode == exchange::kRefreshByDiamonds;
             RequestRefresh(mode, byDiamonds ? list->diamondRefreshPrice : list->medalRefreshPrice);
             // The tutorial moves on when a refresh for diamonds is confirmed. The first hint
             // leaves the slot before the second takes it.
             if (byDiamonds && WKVT_GLOBAL.featureOrigin == kTutorialRunning)
                 if (OptionalTeach* teach = hints()) {
                     teach->removeCurrentDialog(kHintSlot);
                     teach->setNextOptionalTeach(this, kSecondHint, kHintSlot);
                 }
         },
         nullptr});
}

void Scene_Exchange::OnClickExchange(const CExchangeItem::ItemData& data) {
    // The dialog hands back its own data, which is what gets sent. The weak lifeline is tested
    // before `this` is used, as the callback may run when the scene is gone. At 20 the dialog
    // stands above the cards' panel, which is at 1.
    addChild(CExchangeConfirmDlg::sceneWithTarget(
                 [weak = lifeline(), this](const CExchangeItem::ItemData& chosen) {
                     if (pq::alive(weak)) RequestExchange(chosen);
                 },
                 data),
             20);
    showHint(false);
}

void Scene_Exchange::OnItemSelected(CExchangeItem* card) {
    if (!card || !card->hasContent()) return;
    const CExchangeItem::ItemData& data = card->data();
    std::string part, resource;
    // An item without an appearance, or with one that does not split into a part and a resource,
    // leaves the avatar as it is; its values are still previewed below. Kinds 0 and 1 are weapons:
    // they clear the skill icon and pass their proficiency, while other kinds pass -1.
    if (!data.appearance.empty() &&
        WAnimationManagerQox::getKeyAndValue(data.appearance.c_str(), part, resource)) {
        const bool weapon = data.kind == 0 || data.kind == 1;
        if (weapon) avatar_->cleanSkillIcon();
        avatar_->setAnimePart(part, resource,
                              propertyOf(data.strengthenLevel, weapon ? data.proficiency : -1));
    }
    setPlayerStatus(&data);
}

void Scene_Exchange::setPlayerStatus(const CExchangeItem::ItemData* data) {
    const PlayerGetBodyEquipmentOk* worn = keptWorn();
    if (!worn || !status_ || !data) return;
    const int kind = data->kind;
    // Kinds 0 to 4 can be set against a worn piece of the same kind. For any other kind rows 1 to
    // 4 are cleared, and row 5 shows the role's own critRate, or 0 without a role.
    if (kind < 0 || kind > 4) {
        for (int row = 1; row <= 4; ++row)
            status_->setStatus(row, 0, 0, 0);
        status_->setStatus(5, 0, role() ? role()->critRate : 0, 0);
        return;
    }
    // The first figure comes from what is worn of this kind and the second from the card, so the
    // row can set one against the other. Row 5 has no worn figure and passes 0.
    status_->setStatus(1, worn->onGetValueByType(kind, PlayerGetBodyEquipmentOk::kSelectHp),
                       data->hp, 0);
    status_->setStatus(2, worn->onGetValueByType(kind, PlayerGetBodyEquipmentOk::kSelectAttack),
                       data->attack, 0);
    status_->setStatus(3, worn->onGetValueByType(kind, PlayerGetBodyEquipmentOk::kSelectPhysical),
                       data->physical, 0);
    status_->setStatus(4, worn->onGetValueByType(kind, PlayerGetBodyEquipmentOk::kSelectAttackArea),
                       data->aoe, 0);
    status_->setStatus(5, 0, data->crit, 0);
}

void Scene_Exchange::dressAvatar() {
    const PlayerGetBodyEquipmentOk* worn = keptWorn();
    if (!worn || !avatar_) return;
    // The announced count and the number of names may differ, so rowsPresent settles how many rows
    // are used. The result must stay within animeNames, because the range copied below ends at
    // begin() + rows. The proficiencies are summed over the same rows.
    const size_t rows = pq::rowsPresent(worn->count, worn->animeNames.size());
    if (rows == 0) return;
    std::vector<std::string> parts(worn->animeNames.begin(),
                                   worn->animeNames.begin() + std::ptrdiff_t(rows));
    avatar_->setAinmeShow(parts, propertyOf(worn->getWeaponLevel(),
                                            pq::sumOfFirst(worn->proficiencies, int64_t(rows))));
}
