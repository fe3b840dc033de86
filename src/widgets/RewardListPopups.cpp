/*
 * Builds two item popups on one shared panel. The reward list makes everything in initial, while
 * the gift pack waits: onEnter sets the size and starts the updates, update plays the box opening,
 * and showPanel builds the panel once that ends. buildPanel reads the layer's size, title, colour
 * and alignment as they stand, so these must be set before it, and it creates the menu that later
 * items join.
 */
#include "widgets/RewardListPopups.h"

#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetSocketConnection.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kTitleSize = 16;
// Pixels from the popup's centre.
constexpr float kPanelTop = 335;
constexpr Vec2 kCloseAt{355, 217};
constexpr float kTitleAt = 170;
/// The OK item stands this far above the popup's bottom edge.
constexpr float kOkRise = 150;
/// How much narrower than the panel the titles are, in points.
constexpr float kListTitleCut = 420, kSpreeTitleCut = 20;
/// The gift pack's grid layer is taller: its clip is cut less.
constexpr float kSpreeHeightCut = 280, kSpreeClipCut = 20;

constexpr Vec2 kBoxAt{480, 320};
constexpr float kShrinkSpeed = 4;
} // namespace

// The reward list ----------------------------------------------------------------------------

Ptr<CommonRewardsLayer> CommonRewardsLayer::node() {
    return Ptr<CommonRewardsLayer>::adopt(new CommonRewardsLayer());
}

CommonRewardsLayer::CommonRewardsLayer() : WuiBaseTipsLayer(kRewardStyle) {
    titleAlign_ = TextAlign::Center;
}

void CommonRewardsLayer::buildPanel(float titleCut) {
    const Size size = contentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    panel_ = pq::plistSprite(kPanel);
    if (panel_) {
        panel_->setAnchorPoint(Vec2(0.5f, 1));
        panel_->setPositionInPixels(centre + Vec2(0, kPanelTop));
        addChild(panel_, 0);
    }

    menu_ = Menu::create();
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_, 1);
    close_ = pq::stemItem(pq::kCloseStem, true, [this](MenuItem* s) { onCloseClick(s); });
    if (close_) {
        close_->setPositionInPixels(centre + kCloseAt);
        pq::enlargeCloseForJapanese(close_);
        menu_->addChild(close_);
    }

    const float scale = pq::ui::contentScale();
    const float panelWidth = panel_ ? panel_->contentSize().width : 0;
    // titleCut is divided by the content scale before it comes off the panel's width: at a scale
    // of 2, a cut of 420 takes 210.
    titleLabel_ = Label::create(title_, kFont, pq::ui::doubledFontSize(kTitleSize),
                                Size(panelWidth - titleCut / scale, 0), titleAlign_);
    // Anchored at its top edge, so a title of several lines grows downwards from the same height.
    titleLabel_->setAnchorPoint(Vec2(0.5f, 1));
    titleLabel_->setPositionInPixels(centre + Vec2(0, kTitleAt));
    titleLabel_->setColor(titleColour_);
    addChild(titleLabel_, 1);
}

void CommonRewardsLayer::initial() {
    initialised_ = true;
    const Size win = Director::instance().winSize();
    setContentSize(win);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setPosition(Vec2(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    buildPanel(kListTitleCut);
    // Has to follow buildPanel, which creates menu_. showPanel has no such step, so the gift
    // pack's panel comes without an OK item.
    ok_ = pq::stemItem(pq::kOkStem, true, [this](MenuItem* s) { onOk(s); });
    if (ok_) {
        ok_->setAnchorPoint(Vec2(0.5f, 0.5f));
        ok_->setPositionInPixels(Vec2(contentSizeInPixels().width / 2, kOkRise));
        ok_->setTag(kOkTag);
        menu_->addChild(ok_);
    }
    // With no items the title and buttons still appear, without a grid.
    if (!names_.empty()) initScrollMenu();
}

// The gift-pack opening ----------------------------------------------------------------------

Ptr<SpreeRewardsLayer> SpreeRewardsLayer::node() {
    return Ptr<SpreeRewardsLayer>::adopt(new SpreeRewardsLayer());
}

SpreeRewardsLayer::SpreeRewardsLayer() {
    refreshOnClose_ = false;
}

// Does the sizing that initial does for the reward list, since buildPanel later finds the centre
// from contentSize.
void SpreeRewardsLayer::onEnter() {
    const Size win = Director::instance().winSize();
    setContentSize(win);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setPosition(Vec2(win.width / 2, win.height / 2));
    stage_ = kNotStarted;
    scheduleUpdate();
    registerProcessProtocol();
    setIsTouchEnabled(true, true);
    // The panel is built when the box has opened, not on entry.
    Layer_Frame::onEnter();
}

void SpreeRewardsLayer::update(float dt) {
    // Polled ahead of the stage checks, so messages are still taken in while the box is moving.
    if (NetSocketConnection* connection = pq::ui::connection()) connection->receiveListener();
    if (stage_ == kNotStarted) {
        BoxOpening::Path path;
        // Scaled down by the content scale factor: at 2, (480, 320) becomes (240, 160). stopX
        // repeats the start's x, so the path has no sideways distance.
        path.start = kBoxAt * (1.0f / Director::instance().contentScaleFactor());
        path.stopX = path.start.x;
        path.shrinkSpeed = kShrinkSpeed;
        path.rewardLabel = false;
        opening_.start(*this, 1, path);
        stage_ = kGrowing;
        return;
    }
    if (stage_ == kDone) return;
    switch (opening_.step(dt)) {
    case BoxOpening::Growing: stage_ = kGrowing; return;
    case BoxOpening::Shrinking: stage_ = kShrinking; return;
    default:
        // Any result other than the two moving stages counts as finished. Setting the stage and
        // stopping the updates keeps later frames from building the panel again.
        stage_ = kDone;
        unscheduleUpdate();
        showPanel();
        return;
    }
}

void SpreeRewardsLayer::showPanel() {
    initialised_ = true;
    // Title and colour come first because buildPanel hands them to the label it creates.
    title_ = lookupClientText("E_SPREE_SUCCESS");
    titleColour_ = Color3B{0, 0, 0};
    buildPanel(kSpreeTitleCut);
    registerProcessProtocol();
    initScrollMenu();
    // Its grid layer is taller than the reward list's.
    if (WuiScrollLayer* grid = scrollLayer()) {
        // A panel of 800 x 600 gives a grid of 1000 x 320. The clip is worked out from the grid's
        // size read back afterwards, so it must come after the resize.
        Size reference = panel_ ? panel_->contentSize() : Size();
        grid->setContentSizeInPixels(
            Size(reference.width + 200, reference.height - kSpreeHeightCut));
        const Size content = grid->contentSize();
        grid->setClipContentSize(Size(content.width, content.height - kSpreeClipCut));
    }
}

// Errors end here with false and do not reach the base class; everything else takes the inherited
// path. The message must not be null.
bool SpreeRewardsLayer::OnReceiveCallback(AbstractData* message) {
    // The loading notice is left to whoever showed it.
    if (message->isError()) return false;
    return WuiBaseTipsLayer::OnReceiveCallback(message);
}

// Replaces the inherited handler without calling it, so a press brings only the sound and the
// removal.
void SpreeRewardsLayer::onCloseClick(Node* sender) {
    (void)sender;
    WMusic::shareMusic().PlaySound(kCloseSound, false);
    removeFromParent(true);
}
