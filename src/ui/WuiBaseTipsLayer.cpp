/*
 * Shows a reward panel: a background, a title and a grid of icons with name and count bars.
 * loadData stores three parallel lists, from a caller or from a reward reply, and initScrollMenu
 * turns them into cells. The cells need the size that initial takes from the background, so lists
 * that come earlier are kept until onEnter runs it. Closing removes the layer and, when
 * refreshOnClose_ is set, first sends a request.
 */
#include "ui/WuiBaseTipsLayer.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/MessageFactory.h"
#include "protocol/task/TaskMessages.h"
#include "ui/ItemBars.h"
#include "ui/Pictures.h"
#include "ui/TipsGrid.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace {
// Only the size of this picture is used; it is not added to the panel.
constexpr const char* kScrollReference = "gameResources/ui/daily_rewards/bg.png";
/// Where the scroll layer stands against its reference picture, in pixels.
constexpr float kScrollReferenceRise = 30;
constexpr Vec2 kScrollShift{-50, -80};
constexpr float kScrollExtraWidth = 200, kScrollHeightCut = 350;
constexpr float kScrollClipY = 12;
constexpr const char* kIconBackground = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kResourceRoot = "gameResources/";
constexpr const char* kDefaultTitle = "E_SPREE_SUCCESS";
constexpr const char* kFont = "Helvetica";
constexpr float kTitleSize = 16;
constexpr float kTitleSideMargin = 80;
constexpr float kTitleShiftX = 20;
constexpr float kEnglishIconDrop = 70, kIconDrop = 40;
/// The icon height whose bars sit at the very edges.
constexpr float kFullIconHeight = 128;

} // namespace

Ptr<WuiBaseTipsLayer> WuiBaseTipsLayer::node() {
    return Ptr<WuiBaseTipsLayer>::adopt(new WuiBaseTipsLayer());
}

Ptr<WuiBaseTipsLayerLittle> WuiBaseTipsLayerLittle::node() {
    return Ptr<WuiBaseTipsLayerLittle>::adopt(new WuiBaseTipsLayerLittle());
}

void WuiBaseTipsLayer::onEnter() {
    if (title_.empty()) title_ = lookupClientText(kDefaultTitle);
    // The layer may enter the stage more than once, but it is laid out only the first time.
    if (!initialised_) initial();
    registerProcessProtocol();
    setIsTouchEnabled(true, true);
    Layer_Frame::onEnter();
}

void WuiBaseTipsLayer::initial() {
    initialised_ = true;
    if (auto background = pq::plistSprite(style_.background)) {
        Size size = background->contentSize();
        // Half its size puts the background's lower left corner at the layer's origin, and the
        // layer then takes over that size for all later placing.
        background->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(background, 0, Node::kNoTag);
        setContentSize(size);
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    const Size size = contentSize();
    const Size win = Director::instance().winSizeInPixels();
    // Worked out for the panel's lower left corner: a panel 400 wide in a window 960 wide gets x =
    // 280.
    setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));

    // At a content scale of 2 the title has size 16 and is 80 / 2 = 40 narrower than the panel; at
    // 1 it has size 32 and is 80 narrower.
    const float scale = pq::ui::contentScale();
    titleLabel_ = Label::create(title_, kFont, scale == 2.0f ? kTitleSize : kTitleSize * 2,
                                Size(size.width - kTitleSideMargin / scale, 0), titleAlign_);
    // Held by its top edge, so a title that wraps grows downwards.
    titleLabel_->setAnchorPoint(Vec2(0.5f, 1));
    titleLabel_->setPosition(
        Vec2(size.width / 2 + kTitleShiftX, size.height / 2 + style_.titleRise));
    titleLabel_->setColor(titleColour_);
    addChild(titleLabel_);
    if (!names_.empty()) initScrollMenu();
}

void WuiBaseTipsLayer::loadData(const std::vector<std::string>& names,
                                const std::vector<std::string>& icons,
                                const std::vector<int>& counts) {
    names_ = names;
    iconPaths_ = icons;
    counts_ = counts;
    // Before the layer is laid out the grid waits for its size.
    if (initialised_) initScrollMenu();
}

void WuiBaseTipsLayer::loadData(AbstractData* reply) {
    // A reply of another type, or null, leaves the shown rewards as they are.
    auto* rewards = dynamic_cast<TaskAttendanceGetRewardOk*>(reply);
    if (!rewards) return;
    loadData(rewards->rewardNames, rewards->rewardIcons, rewards->rewardCounts);
}

void WuiBaseTipsLayer::registerProcessProtocol() {
    on<TaskAttendanceGetRewardOk>([this](TaskAttendanceGetRewardOk& rewards) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        loadData(&rewards);
    });
}

void WuiBaseTipsLayer::sendProtocol() {
    // Nothing is sent when the request cannot be created.
    if (auto request = CreateProtocol(kSignInListMain, kSignInListSub))
        Send(std::move(request), true, true);
}

bool WuiBaseTipsLayer::OnReceiveCallback(AbstractData* message) {
    // An error reply stops here: it takes down the loading indicator and is not handed on to the
    // base class.
    if (message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void WuiBaseTipsLayer::onOk(Node* sender) {
    (void)sender;
    // Sent before the removal, which may drop the last reference to this layer.
    if (refreshOnClose_) sendProtocol();
    removeFromParent(true);
}

void WuiBaseTipsLayer::onCloseClick(Node* sender) {
    WMusic::shareMusic().PlaySound(kCloseSound, false);
    onOk(sender);
}

// Takes down the cells but keeps names_, iconPaths_ and counts_, because initScrollMenu calls this
// first and then builds the new cells from them. A slot is null where its picture could not be
// made.
void WuiBaseTipsLayer::onRemoveItems() {
    for (auto* slots : {&icons_, &backgrounds_})
        for (Ptr<Node>& node : *slots)
            if (node) node->removeFromParent(true);
    icons_.clear();
    backgrounds_.clear();
    items_.clear();
}

void WuiBaseTipsLayer::initScrollMenu() {
    onRemoveItems();
    // The grid's empty scroll layer, sized from the reward panel's picture; a new grid replaces
    // the earlier one.
    if (scrollLayer_) scrollLayer_->removeFromParent(true);
    scrollLayer_ = WuiScrollLayer::node();
    Size reference;
    if (Ptr<Node> picture = pq::plistSprite(kScrollReference)) reference = picture->contentSize();
    const Vec2 referenceAt(contentSize().width / 2,
                           contentSize().height / 2 + kScrollReferenceRise);
    // Centred on its place: a layer placed by its corner would spread the clip over the
    // panel's close item and take its taps.
    scrollLayer_->setAnchorPoint(Vec2(0.5f, 0.5f));
    scrollLayer_->setPositionAtAnchor(true);
    // With the rise of 30 in referenceAt, the layer's centre lands 50 to the left of the panel's
    // centre and 80 - 30 = 50 below it.
    scrollLayer_->setPositionInPixels(referenceAt + kScrollShift);
    scrollLayer_->setContentSizeInPixels(
        Size(reference.width + kScrollExtraWidth, reference.height - kScrollHeightCut));
    scrollLayer_->setClipPosition(Vec2(0, kScrollClipY));
    const Size scrollSize = scrollLayer_->contentSize();
    // The cut comes off the layer's already reduced height: a layer 550 high gets a clip 200 high.
    scrollLayer_->setClipContentSize(Size(scrollSize.width, scrollSize.height - kScrollHeightCut));
    scrollLayer_->setIsTouchEnabled(true);
    addChild(scrollLayer_);

    // The loops below read all three lists at the same index, so n must not exceed the length of
    // the shortest.
    const size_t n = pq::tipsGridRows(names_.size(), iconPaths_.size(), counts_.size());
    for (size_t i = 0; i < n; ++i)
        items_.push_back({names_[i], iconPaths_[i], counts_[i]});

    const Size size = contentSize();
    // With englishShift on, the icons stand 70 lower for "en" and 40 lower for other languages;
    // with it off they keep their grid places.
    const float drop = !style_.englishShift         ? 0
                       : pq::ui::language() == "en" ? kEnglishIconDrop
                                                    : kIconDrop;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 offset = pq::tipsGridOffset(i, n);
        const Vec2 at(size.width / 2 + offset.x, size.height / 2 + offset.y - drop);
        Ptr<Node> background;
        // A null icon is stored too, so that icons_, backgrounds_ and items_ keep matching
        // indexes.
        icons_.push_back(addRewardCell(this, at, items_[i].icon, items_[i].name,
                                       itoa(items_[i].count), &background));
        backgrounds_.push_back(background);
    }
}

Ptr<Node> WuiBaseTipsLayer::addRewardCell(Node* parent, Vec2 at, const std::string& icon,
                                          const std::string& name, const std::string& countText,
                                          Ptr<Node>* background) {
    Ptr<Node> back = pq::plistSprite(kIconBackground);
    if (back) {
        back->setPosition(at);
        parent->addChild(back);
    }
    // Handed out before the early return below, so the caller can still remove the background of a
    // cell whose icon is missing.
    if (background) *background = back;
    // Icon paths come from the server; the resource lookup refuses any that climb out.
    Ptr<Node> picture = pq::plistSprite(std::string(kResourceRoot) + icon);
    if (!picture) return nullptr;
    picture->setPosition(at);
    parent->addChild(picture);
    addItemNameAndCount(picture, countText, name);
    return picture;
}

void WuiBaseTipsLayer::addItemNameAndCount(Node* icon, const std::string& countText,
                                           const std::string& name) {
    if (!icon) return;
    const Size size = icon->contentSize();
    // Only a height of exactly 128 counts as full; any other icon gets its bars moved inwards.
    const bool full = size.height == kFullIconHeight;
    const std::string shortName =
        WUtil::getLimitedString(name, pq::ui::language() == "ja" ? 8 : 10);
    // The name bar of an icon 128 high is placed at y = 128, that of one 100 high at y = 90.
    pq::addItemNameBar(icon, shortName,
                       Vec2(size.width / 2, full ? size.height : size.height - 10));
    if (countText == kNoCount) return;
    // An icon of 128 by 128 has its count bar at (124, 12), one of 100 by 100 at (87, 22). A count
    // text equal to kNoCount has already returned above and gets no bar.
    pq::addItemCountBar(icon, countText,
                        full ? Vec2(size.width - 4, 12) : Vec2(size.width - 13, 22));
}
