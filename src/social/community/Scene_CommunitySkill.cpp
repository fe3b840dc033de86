/*
 * Shows the community's skills as a scrolling grid of tiles and lets the player buy one through a
 * box laid over it. The screen asks for the skill list on each entry, and the reply is stored
 * whole and drives both the tiles and the contribution figure. A tap hands the tile's skill id and
 * a may-buy flag to the box, which fetches its own description and prices before its choices
 * appear. A successful purchase makes the running screen request its list again, so the screen
 * never edits its stored skills locally.
 */
#include "social/community/Scene_CommunitySkill.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "protocol/community/CommunityRules.h"
#include "social/community/CommunityHelper.h"
#include "social/community/CommunityKit.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "ui/ScenePattern.h"
#include "ui/UiHooks.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollLayer.h"

using namespace eng;
using namespace pq::community;

namespace {
constexpr float W = 960, H = 640;
constexpr Color3B kCaptionColour{236, 173, 70};
constexpr const char* kRating = "gameResources/ui/community_skill/number_rating.png";
constexpr const char* kTime = "gameResources/ui/community_skill/number_time.png";

// The anchor decides which way the text grows. The contribution caption ends at x 360 with anchor
// x 1 and its value starts at 370 with anchor x 0, so longer texts grow apart and never overlap.
// Callers pass -1 as the tag when they don't look the label up by tag later.
Ptr<Label> figure(Node* parent, const std::string& value, Vec2 at, Vec2 anchor, int tag,
                  Color3B colour = kRowColour) {
    Ptr<Label> label = Label::create(value, "Helvetica", 24);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label, 1, tag);
    return label;
}

// Prices arrive as strings. One that doesn't parse as a number counts as 0, so the choice is still
// listed, with a price of 0.
int32_t parsePrice(const std::string& price) {
    return idValue(price).value_or(0);
}
} // namespace

namespace pq::community {
// Both results come back through the last two references, and the caller keeps them to fill in the
// text later. The label has a fixed width of size.width - 56 and height 0, so long text wraps and
// extends downwards from its top-left anchor.
void addSkillDescription(Node* box, eng::Size size, Vec2 at, Vec2 clipOrigin, eng::Size clip,
                         float labelX, Ptr<WuiScrollLayer>& area, Ptr<Label>& label) {
    area = WuiScrollLayer::node();
    area->setContentSize(size);
    area->setPosition(at);
    area->setClipPosition(clipOrigin);
    area->setClipContentSize(clip);
    box->addChild(area, 1);
    label = Label::create("", "Helvetica", 32, eng::Size(size.width - 56, 0), TextAlign::Left);
    label->setColor(kInfoColour);
    label->setAnchorPoint(Vec2(0, 1));
    label->setPosition(Vec2(labelX, size.height + 15));
    area->addChild(label, 0);
}

// The text is set before the area recalculates its content size, because the scroll range has to
// follow the height of the new text. Either pointer may be null, and that half is then skipped.
void showSkillDescription(WuiScrollLayer* area, Label* label, const std::string& text) {
    if (label) label->setString(text);
    if (area) area->autoCalContentSize();
}

void requestSkillInfo(Layer_Frame& box, int32_t skillId) {
    auto info = std::make_unique<CommunityGetSkillInfo>();
    info->skillId = skillId;
    box.Send(std::move(info), true, true);
}
} // namespace pq::community

// ---- A tile ----------------------------------------------------------------------------------

Ptr<CommunitySkillItem> CommunitySkillItem::ItemWithFile(std::string_view background,
                                                         std::string_view icon,
                                                         std::string_view grade, int32_t seconds) {
    auto item = Ptr<CommunitySkillItem>::adopt(new CommunitySkillItem());
    if (!item->initWithFile(background)) return nullptr;
    // initItem places its parts by the content size, so the background must be loaded first.
    item->initTouchableSprite();
    item->initItem(icon, grade, seconds);
    return item;
}

// Takes the last byte only: "Power3" gives "3", while "Power10" gives "0".
std::string CommunitySkillItem::gradeOf(const std::string& name) {
    return name.empty() ? std::string() : name.substr(name.size() - 1);
}

Ptr<CommunitySkillItem> CommunitySkillItem::tile(std::string_view background,
                                                 const std::string& icon, const std::string& name,
                                                 int32_t seconds, Rect clip,
                                                 std::function<void(TouchableSprite*)> tapped) {
    Ptr<CommunitySkillItem> item =
        ItemWithFile(background, "gameResources/ui/" + icon, gradeOf(name), seconds);
    if (!item) return nullptr;
    // The sprite's callback carries a second context argument that tiles don't need, so the
    // wrapper drops it and null is registered for it.
    item->setTouchCallback(
        [tapped = std::move(tapped)](TouchableSprite* sprite, void*) { tapped(sprite); }, nullptr);
    item->setClipRect(clip);
    return item;
}

// Each part is optional. A missing icon picture leaves the background bare, a non-digit grade is
// skipped, and the countdown appears only when seconds is above 0. The figures are added at
// z-order 2, above the icon at 1.
void CommunitySkillItem::initItem(std::string_view icon, std::string_view grade, int32_t seconds) {
    const Size size = contentSize();
    if (Ptr<Node> picture = pq::plistSprite(icon)) {
        picture->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(picture, 1);
    }
    // A grade that is no digit has no glyph on the sheet: it shows nothing.
    if (!grade.empty() && allDigits(grade)) {
        // The sheet's glyph cells are 20 by 23 and begin at the character 0, so only characters
        // from there on can be drawn.
        Ptr<LabelAtlas> rating = LabelAtlas::create(grade, kRating, 20, 23, U'0');
        rating->setPosition(Vec2(size.width - 30, size.height - 34));
        addChild(rating, 2);
    }
    if (seconds > 0) {
        Ptr<LabelAtlas> time = LabelAtlas::create(skillTimeText(seconds), kTime, 18, 23, U'0');
        time->setAnchorPoint(Vec2(0.5f, 0.5f));
        time->setPosition(Vec2(size.width / 2, 18));
        addChild(time, 2);
    }
}

// ---- The skill screen ------------------------------------------------------------------------

Ptr<Scene> Scene_CommunitySkill::scene(int tag) {
    return pq::screenScene<Scene_CommunitySkill>(tag);
}

Ptr<Scene_CommunitySkill> Scene_CommunitySkill::node() {
    Ptr<Scene_CommunitySkill> layer = Ptr<Scene_CommunitySkill>::adopt(new Scene_CommunitySkill());
    layer->setIsTouchEnabled(true);
    return layer;
}

// Looks only at the direct children of the running scene and returns null when none is this
// screen. The purchase box relies on that null to skip the refresh.
Scene_CommunitySkill* Scene_CommunitySkill::running() {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<Scene_CommunitySkill*>(child.get())) return layer;
    return nullptr;
}

// The nodes are built once, on first entry, but the list is requested on every entry, so coming
// back refreshes the tiles without doubling the layout.
void Scene_CommunitySkill::onEnter() {
    if (!built_) inital();
    Send(std::make_unique<CommunityGetSkill>(), true, true);
    Layer_Frame::onEnter();
}

void Scene_CommunitySkill::inital() {
    built_ = true;
    CommunityHelper::addBackGround(this);
    CommunityHelper::addBanner(this);
    WuiHelper::addSprite(this, Vec2(0.5f, 0), Vec2(W / 2, H - 90),
                         localized("gameResources/ui/community_skill/society_of_skills.png"), -1,
                         1);
    // The bar is optional: the hook may be unset or may return null, and the screen is then built
    // without it.
    if (pq::uiHooks().systemBar)
        if (Ptr<Node> bar = pq::uiHooks().systemBar()) addChild(bar, 0);
    // The button callback holds a plain this, so it tests the weak lifeline before touching the
    // screen. The other callbacks handed to buttons and tiles follow the same pattern, and a new
    // one should too.
    const pq::WeakLifeline weak = lifeline();
    CommunityHelper::addReturnBtn(this, [this, weak](MenuItem*) {
        if (pq::alive(weak)) onReturnClick();
    });
    area_ = WuiScrollLayer::node();
    area_->setContentSize(Size(900, 360));
    area_->setPosition(Vec2(30, 110));
    area_->setClipPosition(Vec2(0, 0));
    area_->setClipContentSize(Size(900, 360));
    addChild(area_, 1);
    addCommunityPlayerInfo();
}

// The contribution reads "0/0" until the first list reply. Gold and diamonds are filled in at once
// from the player's own figures and carry tags so that showMoney can find them again.
void Scene_CommunitySkill::addCommunityPlayerInfo() {
    const float y1 = H - 150, y2 = H - 120;
    figure(this, text("E_COMMUNITYSKILL_CONBUTION"), Vec2(360, y1), Vec2(1, 0), -1, kCaptionColour);
    contribution_ = figure(this, "0/0", Vec2(370, y1), Vec2(0, 0), -1);
    WuiHelper::addSprite(this, Vec2(0, 1), Vec2(550, y2), "gameResources/ui/shop/gold_s.png", -1,
                         1);
    figure(this, std::to_string(ownGold()), Vec2(600, y2), Vec2(0, 1), kGoldLabelTag);
    WuiHelper::addSprite(this, Vec2(0, 1), Vec2(740, y2),
                         "gameResources/ui/exchange/diamond_icon.png", -1, 1);
    figure(this, std::to_string(ownDiamonds()), Vec2(790, y2), Vec2(0, 1), kDiamondLabelTag);
}

void Scene_CommunitySkill::showMoney() {
    if (auto* gold = dynamic_cast<Label*>(childByTag(kGoldLabelTag)))
        gold->setString(std::to_string(ownGold()));
    if (auto* diamonds = dynamic_cast<Label*>(childByTag(kDiamondLabelTag)))
        diamonds->setString(std::to_string(ownDiamonds()));
}

// Rebuilds the whole grid from kept_. Old children go first, otherwise every reply would stack
// another set of tiles, and the content size is recalculated last, once all rows are in place.
// With empty lists only the tier pictures appear.
void Scene_CommunitySkill::refreshItem() {
    if (!area_) return;
    area_->removeAllChildren();
    for (int tier = 1; tier <= kTiers; ++tier) {
        addLevelSprite(tier);
        for (int place = 1; place <= kPlaces; ++place)
            addSkillItem(tier, place);
    }
    area_->autoCalContentSize();
}

void Scene_CommunitySkill::addLevelSprite(int tier) {
    WuiHelper::addSprite(area_.get(), Vec2(0, 0.5f), Vec2(110, 491 - 120 * tier),
                         "gameResources/" + ::Format("ui/community_skill/lv%d.png", tier), -1, 0);
}

// Maps tier and place, both counted from 1, to an index into the reply's parallel lists. Tier 2,
// place 3 gives 6 * 1 + 2 = 8, and the last tile, tier 5, place 6, gives 29. An entry is drawn
// only if all five lists reach it.
void Scene_CommunitySkill::addSkillItem(int tier, int place) {
    const size_t k = static_cast<size_t>(6 * (tier - 1) + (place - 1));
    // A list shorter than thirty leaves the missing tiles out.
    if (k >= kept_.skillIds.size() || k >= kept_.icons.size() || k >= kept_.texts.size() ||
        k >= kept_.secondsLeft.size() || k >= kept_.requiredLevels.size())
        return;
    const pq::WeakLifeline weak = lifeline();
    Ptr<CommunitySkillItem> tile = CommunitySkillItem::tile(
        "gameResources/ui/community_skill/skill_bg.png",
        kept_.skillIcon(k, WKVT_GLOBAL.communityLevel), kept_.texts[k], kept_.secondsLeft[k],
        area_->getClipRect(), [this, weak](TouchableSprite* sprite) {
            if (pq::alive(weak)) onItemClickCallBack(sprite);
        });
    if (!tile) return;
    // Columns are 130 apart and rows 120, with higher tiers lower down: tier 1, place 1 lands at
    // (160, 315) and tier 2, place 1 at (160, 195).
    tile->setPosition(Vec2(130.0f * place + 30, 435.0f - 120 * tier));
    // The tag carries the list index, which is how a tap finds its skill again.
    area_->addChild(tile, 0, static_cast<int>(k));
}

// Checking skillIds alone is enough here, because a tile exists only if every list held its index,
// and the tiles are rebuilt whenever kept_ is replaced.
void Scene_CommunitySkill::onItemClickCallBack(TouchableSprite* tile) {
    if (!tile) return;
    WuiHelper::clickNodeScale(tile, 1);
    const size_t k = static_cast<size_t>(tile->tag());
    if (k >= kept_.skillIds.size()) return;
    Ptr<BuySkillLayer> buy = BuySkillLayer::node();
    buy->setSkillId(kept_.skillIds[k]);
    // A skill above the community's level, or one still running, can be viewed but not bought. At
    // community level 3, a skill requiring level 4 opens with the buy button disabled. Both
    // setters must come before addChild, since the box reads these values when it enters.
    if (WKVT_GLOBAL.communityLevel < kept_.requiredLevels[k] || kept_.secondsLeft[k] > 0)
        buy->setCanBuy(false);
    addChild(buy, 3);
}

void Scene_CommunitySkill::onReturnClick() {
    pq::navigation().communityRoom.open(pq::SceneTag::CommunityRoom);
}

// Errors are left unhandled by returning false. Community messages go to the handlers registered
// in InitProtocol, and everything else goes through the shared community routing.
bool Scene_CommunitySkill::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) return false;
    if (message->main == kCommunityMain) return Layer_Frame::OnReceiveCallback(message);
    return CommunityHelper::routeReply(message, false);
}

void Scene_CommunitySkill::InitProtocol() {
    onInvitations();
    on<CommunityGetSkillOk>([this](CommunityGetSkillOk& reply) {
        endLoading();
        // Stored before refreshItem runs, because the tiles are built from kept_ and not from the
        // reply. The label then shows own over total, such as "120/500".
        kept_ = reply;
        if (contribution_)
            contribution_->setString(std::to_string(kept_.contribution) + "/" +
                                     std::to_string(kept_.totalContribution));
        refreshItem();
    });
}

// ---- The purchase box ------------------------------------------------------------------------

Ptr<BuySkillLayer> BuySkillLayer::node() {
    return Ptr<BuySkillLayer>::adopt(new BuySkillLayer());
}

// setSkillId must have been called by now, as the request sent here uses that id.
void BuySkillLayer::onEnter() {
    if (!built_) initial();
    requestSkillInfo(*this, skillId_);
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void BuySkillLayer::initial() {
    built_ = true;
    centreInWindow(this);
    WuiHelper::addMessageBox(this, "gameResources/ui/community_skill/bg.png");
    const Size size = contentSize();
    const pq::WeakLifeline weak = lifeline();
    WuiHelper::addCloseBtn(
        this,
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onCloseClick();
        },
        -1);
    buy_ = WuiHelper::addSingleButton(
        this, localized("gameResources/ui/shop/buy.png"),
        localized("gameResources/ui/shop/buy_sel.png"),
        localized("gameResources/ui/shop/buy_not.png"),
        [this, weak](MenuItem*) {
            if (pq::alive(weak)) onBuySkillClick();
        },
        Vec2(size.width / 2, 80), 1);
    // canBuy_ is applied only here, so calling setCanBuy after the box is built doesn't change the
    // button.
    if (buy_) buy_->setEnabled(canBuy_);
    addSkillDescription(this, Size(size.width - 300, 450), Vec2(160, 240), Vec2(50, 16),
                        Size(480, 160), 120, area_, description_);
}

// Runs from the info reply, once the icon name and the three prices are stored, and adds the icon
// and the payment choices to the box.
void BuySkillLayer::loadData() {
    WuiHelper::addSprite(this, Vec2(0, 1), Vec2(90, 410), "gameResources/ui/shop/Item_icon_bg.png",
                         -1, 1);
    if (Ptr<Node> icon = pq::plistSprite("gameResources/ui/" + icon_)) {
        icon->setAnchorPoint(Vec2(0, 1));
        icon->setPosition(Vec2(90, 410));
        icon->setScale(1.5f);
        addChild(icon, 2);
    }
    const float w = contentSize().width, h = contentSize().height;
    const pq::WeakLifeline weak = lifeline();
    // Turns a member function into a menu callback with the lifeline check, so the three choices
    // share one wrapper.
    auto way = [this, weak](void (BuySkillLayer::*chosen)()) {
        return [this, weak, chosen](MenuItem*) {
            if (pq::alive(weak)) (this->*chosen)();
        };
    };
    struct Choice {
        const char* key;
        const std::string& price;
        void (BuySkillLayer::*way)();
    };
    const Choice choices[] = {
        {"E_COMMUNITYSKILLBUY_GOLD", goldPrice_, &BuySkillLayer::onGoldBuySelected},
        {"E_COMMUNITYSKILLBUY_DIAMOND", diamondPrice_, &BuySkillLayer::onDiamondBuySelected},
        {"E_COMMUNITYSKILLBUY_CONBUTION", contributionPrice_,
         &BuySkillLayer::onContributionBuySelected},
    };
    Ptr<RadioGroupMenu> group = RadioGroupMenu::node();
    std::vector<Ptr<CRadioMenuItem>> items;
    for (const Choice& choice : choices) {
        Ptr<CRadioMenuItem> item = CRadioMenuItem::itemWithImageAndText(
            "gameResources/ui/pay/checkboxunsel.png", "gameResources/ui/pay/checkboxsel.png", "",
            ::Format(text(choice.key), parsePrice(choice.price)), way(choice.way));
        if (!item) continue;
        item->setTextColor(Color3B{0, 0, 0});
        item->setAnchorPoint(Vec2(0, 0.5f));
        item->setContentSize(Size(w * 2 / 5, item->contentSize().height * 1.5f));
        group->addChild(item.get(), 0, 1);
        items.push_back(item);
    }
    group->setContentSize(Size(2 * w, h));
    group->setClipContentSize(Size(2 * w, h));
    group->setClipPosition(Vec2(-w / 2, -h / 2));
    group->alignItemsInColumns({2, 1});
    group->setPosition(Vec2(95, 200));
    addChild(group, 2);
    // Overrides the x positions from the column layout but keeps its y: the first two choices
    // share a row, at 0 and two fifths of the box width, and the third starts the next row at 0.
    // With a width of 600 the second sits at 240.
    const float xs[] = {0, w * 2 / 5, 0};
    for (size_t i = 0; i < items.size() && i < 3; ++i)
        items[i]->setPosition(Vec2(xs[i], items[i]->position().y));
}

void BuySkillLayer::onGoldBuySelected() {
    TheWayButCommunitySkill(static_cast<int32_t>(PayWay::Gold));
}

void BuySkillLayer::onDiamondBuySelected() {
    TheWayButCommunitySkill(static_cast<int32_t>(PayWay::Diamonds));
}

void BuySkillLayer::onContributionBuySelected() {
    TheWayButCommunitySkill(static_cast<int32_t>(PayWay::Contribution));
}

void BuySkillLayer::onBuySkillClick() {
    playButtonSound();
    // A way of 0 means nothing has been chosen yet, so only a notice appears and no request is
    // sent. Choosing another way simply overwrites way_, and the last choice is the one sent.
    if (way_ == 0) return fadingNotice(kChooseWayNotice);
    auto buy = std::make_unique<CommunityBuySkill>();
    buy->skillId = skillId_;
    buy->payType = way_;
    Send(std::move(buy), true, true);
}

void BuySkillLayer::onCloseClick() {
    playButtonSound();
    removeFromParent();
}

// An error reply must still end the loading state here, because it never reaches the handlers that
// would otherwise do so.
bool BuySkillLayer::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void BuySkillLayer::InitProtocol() {
    on<CommunityGetSkillInfoOk>([this](CommunityGetSkillInfoOk& reply) {
        showSkillDescription(area_.get(), description_.get(), reply.description);
        goldPrice_ = reply.goldPrice;
        diamondPrice_ = reply.diamondPrice;
        contributionPrice_ = reply.contributionPrice;
        icon_ = reply.icon;
        endLoading();
        loadData();
    });
    on<pq::At<CommunityBuySkillOk, 66>>([this](CommunityBuySkillOk&) {
        // The refresh is sent through the screen and not the box, because the box is about to be
        // removed and the list handler belongs to the screen.
        if (Scene_CommunitySkill* screen = Scene_CommunitySkill::running()) {
            screen->Send(std::make_unique<CommunityGetSkill>(), true, false);
            screen->showMoney();
        }
        fadingNotice(kBoughtNotice);
        endLoading();
        // The extra reference keeps the box alive until the handler returns, even if the parent
        // held the last other one.
        Ptr<Node> keep(this);
        removeFromParent();
    });
}
