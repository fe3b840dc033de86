/*
 * Builds the page shared by the pet screens and keeps it in step with the server's pet list.
 * Entering sends the list request and, the first time, builds the page; the list reply is then
 * copied into list_, counted, and handed to the virtual initialLeft and initialRight. Drawing
 * reads list_ by pet index, so a reply has to be stored before any row or head is drawn. Rows
 * belong to the left menu and are also held in items_ as plain pointers, so the two must be
 * emptied together. What the right panel shows is thrown away and redrawn for each pet, while its
 * background and dividers stay on the layer itself.
 */
#include "pets/PetLayerFrame.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "pets/PetDrawing.h"
#include "pets/PetItem.h"
#include "protocol/Columns.h"
#include "protocol/pet/PetRules.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/Shop_Buy.h"

#include <algorithm>
#include <initializer_list>

using namespace eng;
namespace pets = pq::pets;

namespace {

constexpr const char* kBackground = "gameResources/ui/bossmap/select_hurdle_bg";
constexpr const char* kBoard = "gameResources/ui/pet/pet_bg1.png";
constexpr const char* kListPanel = "gameResources/ui/pet/pet_bg2.png";
constexpr const char* kTransverse = "gameResources/ui/pet/pet_transverse.png";
constexpr const char* kVertical = "gameResources/ui/pet/pet_vertical.png";
constexpr const char* kLevelSign = "gameResources/ui/pet/pet_lv.png";
const Color3B kTitleColour{77, 42, 10};
// Passed to getLimitedString for the name on a plate; the rows in the left list get their names
// unshortened.
constexpr int kNameLimit = 8;
// The right panel's background and its dividers, under the panel's content.
constexpr int kDividerOrder = 2;

struct BarLook {
    const char* frame;
    const char* fill;
};
// Indexed by the type given to setProgressTimer, so the order of the entries matters.
constexpr BarLook kBars[] = {
    {"gameResources/ui/pet/pet_property_bg3.png", "gameResources/ui/pet/pet_property_slip3.png"},
    {"gameResources/ui/pet/pet_property_bg2.png", "gameResources/ui/pet/pet_property_slip2.png"},
    {"gameResources/ui/pet/pet_property_bg1.png", "gameResources/ui/pet/pet_property_slip1.png"},
};

} // namespace

// The columns arrive as separate vectors, and a pet exists only where every one of them has an
// entry. With five ids but four icons the result is 4, and the fifth pet is ignored.
size_t pq::pets::petRows(const PetGetPetListOk& l) {
    size_t rows = l.petIds.size();
    // The fold runs the minimum over each argument in turn, so a new column of the reply is
    // covered by adding it to the call below.
    auto fit = [&rows](const auto&... columns) { ((rows = std::min(rows, columns.size())), ...); };
    fit(l.names, l.icons, l.pictures, l.levels, l.advanced, l.hpMax, l.attackMax, l.defenseMax,
        l.hp, l.attack, l.defense, l.skillIcons, l.levelExp, l.exp, l.expMax, l.training,
        l.trainMinutes, l.trainExpGain, l.trainCosts, l.cultureCostGold, l.cultureCostDiamonds,
        l.hpGrowth, l.attackGrowth, l.defenseGrowth, l.hpGrowthMax, l.attackGrowthMax,
        l.defenseGrowthMax, l.inBattle, l.skillDescriptions, l.skillLabels, l.trainLevelGain);
    return rows;
}

PetLayerFrame::PetLayerFrame() : list_(std::make_unique<PetGetPetListOk>()) {}

PetLayerFrame::~PetLayerFrame() = default;

// The request goes out on every enter, but the page is built once: built_ keeps a second enter
// from adding another background, title and set of panels.
void PetLayerFrame::onEnter() {
    Layer_Frame::onEnter();
    sendProtocol();
    if (!built_) initialBg();
    built_ = true;
    WMusic::shareMusic().PlayBackGroundMusic(pets::kMusic);
}

void PetLayerFrame::onExit() {
    Layer_Frame::onExit();
}

// registerProcessProtocol is virtual, so a screen that overrides it replaces the subscriptions
// below rather than adding to them, unless it calls this version too.
void PetLayerFrame::InitProtocol() {
    onInvitations();
    registerProcessProtocol();
}

void PetLayerFrame::registerProcessProtocol() {
    on<PetGetPetListOk>([this](PetGetPetListOk& reply) {
        pets::endLoading();
        // An empty list leaves the rows and the right panel as they were; a screen that wants them
        // cleared has to handle the reply itself.
        if (!keepList(reply)) return;
        initialLeft();
        initialRight(0);
    });
    on<PetPlayedOk>([this](PetPlayedOk&) {
        pets::endLoading();
        pets::fade(pets::text("E_PET_PLAYED_OK"));
        items_.clear();
    });
}

void PetLayerFrame::sendProtocol() {
    Send(std::make_unique<PetGetPetList>(), true, true);
}

// The copy is made before the count, so after a false return list_ already holds the new reply
// while petCount_ and openSlots_ still have their earlier values. A caller that goes on after
// false must reset the count itself.
bool PetLayerFrame::keepList(const PetGetPetListOk& reply) {
    *list_ = reply;
    const size_t rows = pets::petRows(*list_);
    if (rows == 0) return false;
    petCount_ = static_cast<int>(rows);
    // The server's number is forced into 0 to 20, so 25 becomes 20 and -1 becomes 0.
    openSlots_ = std::clamp(list_->openSlots, 0, kCentreRows);
    return true;
}

bool PetLayerFrame::OnReceiveCallback(AbstractData* message) {
    // An error reply ends the loading state here, because it does not go on to the base class and
    // the typed handlers that would otherwise end it.
    if (message->isError()) {
        pets::endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

bool PetLayerFrame::touchBegan(Touch*) {
    return true;
}

// The base version does not leave the screen; a screen that can be left overrides this.
void PetLayerFrame::onExitClick() {
    pets::click();
}

void PetLayerFrame::initialBg() {
    WuiHelper::addBackGround(this, kBackground);
    const Size window = Director::instance().winSize();
    pets::place(this, setTitle(), Vec2(0.5f, 0.5f), Vec2(window.width / 2, window.height - 50), 3);
    auto close = WuiHelper::addSingleButton(
        this, WuiHelper::kCloseNormal, WuiHelper::kCloseSelected, {},
        [this](MenuItem*) { onExitClick(); }, Vec2(window.width - 60, window.height - 44), 5);
    if (close && pets::language() == "ja") pq::enlargeButton(close.get(), 0.5f, 0.5f);
    pets::place(this, kBoard, Vec2(0.5f, 0), Vec2(window.width / 2, 10), 1);
    InitPetItemPropList();
    InitPetRightLayer();
    // Comes last so that a screen adding its own buttons finds the left menu and the right panel
    // already made.
    addMenuButton();
}

void PetLayerFrame::InitPetItemPropList() {
    // The panel and menu are created on the first call only; later calls just align the rows and
    // set the clipping again.
    if (!leftPanel_) {
        auto panel = UI_BackgroundLayer::node(kListPanel);
        panel->setPosition(Vec2(30, 40));
        leftPanel_ = panel;
        addChild(leftPanel_, 2);
        leftMenu_ = WuiScrollMenu::node();
        const Size size = panel->contentSize();
        leftMenu_->setContentSize(size);
        leftMenu_->setPosition(Vec2(30 + size.width / 2, 40 + size.height / 2 + 4));
        addChild(leftMenu_, 3);
    }
    const Size size = leftMenu_->contentSize();
    leftMenu_->alignItemsVerticallyWithPadding(0, true);
    leftMenu_->setClipContentSize(Size(size.width, size.height - 10));
    // The clip area is given relative to the menu's centre, hence the negative halves that reach
    // its lower left corner.
    leftMenu_->setClipPosition(Vec2(-size.width / 2, -size.height / 2));
}

// The background picture hangs from its top left corner at (360, 527), while right_ is centred on
// that same point. With a 580 x 380 picture, its top left corner is therefore (290, 190) in
// right_'s coordinates and its bottom right corner (870, -190), which is why the screens place
// children at negative heights.
void PetLayerFrame::InitPetRightLayer() {
    Ptr<Node> back = pq::plistSprite(setRightBg());
    // Without a background picture the panel still gets a size, so the coordinates of its children
    // keep their meaning.
    const Size size = back ? back->contentSize() : Size(580, 380);
    right_ = Node::create();
    right_->setPositionAtAnchor(true);
    right_->setAnchorPoint(Vec2(0.5f, 0.5f));
    right_->setPosition(Vec2(kPanelX, kPanelTop));
    right_->setContentSize(size);
    if (back) {
        back->setAnchorPoint(Vec2(0, 1));
        back->setPosition(Vec2(kPanelX, kPanelTop));
        // Added to the layer and not to right_, so that clearRight leaves the background standing.
        addChild(back, 2);
    }
    addChild(right_, 3);
    // The dividers lie on the panel's background, under what the panel shows: the bars,
    // figures and buttons that cross them stay whole.
    switch (IsInheritance()) {
    case Inheritance:
        pets::place(this, kTransverse, Vec2(0, 1), Vec2(530, 430), kDividerOrder);
        pets::place(this, kTransverse, Vec2(0, 1), Vec2(530, 150), kDividerOrder);
        break;
    case Training:
        if (Node* line = pets::place(this, kVertical, Vec2(0, 1), Vec2(640, 530), kDividerOrder))
            line->setScaleY(1.4f);
        break;
    default: pets::place(this, kVertical, Vec2(0, 1), Vec2(640, 530), kDividerOrder); break;
    }
}

void PetLayerFrame::clearRight() {
    if (right_) right_->removeAllChildren();
}

void PetLayerFrame::callback(int tag) {
    for (PetItem* item : items_) {
        if (item->tag() == tag) continue;
        touchedTag_ = tag;
        item->removeFrame();
    }
}

PetItem* PetLayerFrame::addRow(int tag, MenuItem::Callback select) {
    // The row's hook captures this, so it checks the lifeline before touching the screen.
    pq::WeakLifeline weak = lifeline();
    Ptr<PetItem> item = PetItem::itemWithTarget(std::move(select), tag, [this, weak](int t) {
        if (pq::alive(weak)) callback(t);
    });
    leftMenu_->addChild(item, 0, tag);
    // A plain pointer that does not keep the row alive; it is valid only while leftMenu_ holds the
    // row.
    items_.push_back(item.get());
    return item.get();
}

void PetLayerFrame::clearRows() {
    // The pointers are dropped before the menu lets go of the rows, so items_ is never left
    // pointing at removed ones.
    items_.clear();
    if (leftMenu_) leftMenu_->removeAllChildren();
}

void PetLayerFrame::markRow(int tag) {
    if (!leftMenu_) return;
    if (auto* row = dynamic_cast<PetItem*>(leftMenu_->childByTag(tag))) row->selected();
}

Label* PetLayerFrame::setProgressTimer(const std::string& title, const std::string& value,
                                       Vec2 point, double percent, int type, double lowest) {
    if (!right_) return nullptr;
    WuiHelper::addLabel(right_.get(), title, Vec2(point.x - 60, point.y + 30), kTitleColour);
    // Any type other than 1 or 2 falls back to the attribute look at index 0.
    const BarLook& look = kBars[type == 1 ? 1 : type == 2 ? 2 : 0];
    pets::place(right_.get(), look.frame, Vec2(0.5f, 0.5f), point, 1);
    if (Ptr<ProgressTimer> bar = ProgressTimer::create(WUtil::GetAllFilePath(look.fill))) {
        bar->setType(ProgressTimer::Type::Bar);
        bar->setBarDirection(ProgressTimer::BarDirection::LeftToRight);
        bar->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar->setPosition(point);
        bar->setPercentage(static_cast<float>(pq::pet_rules::shownPercent(percent, lowest)));
        right_->addChild(bar, 2);
    }
    auto text = WuiHelper::addLabel(right_.get(), value, point, colors::white);
    // The value is lifted to order 3, above the frame at 1 and the fill at 2; otherwise the fill
    // could cover it.
    if (text) right_->reorderChild(text.get(), 3);
    return text.get();
}

void PetLayerFrame::addLevelSign(Node* parent, Vec2 point, int level, float scale) {
    if (Node* sign = pets::place(parent, kLevelSign, Vec2(0.5f, 0.5f), point, 2))
        sign->setScale(scale);
    pets::levelDigits(parent, Vec2(point.x + (level > 9 ? 35 : 25), point.y), level, scale);
}

void PetLayerFrame::addSpriteAndLabel(Node* parent, const std::string& sign,
                                      const std::string& text, Vec2 point, Color3B colour,
                                      float fontSize) {
    if (!parent) return;
    Ptr<Node> group = Node::create();
    group->setAnchorPoint(Vec2(0.5f, 0.5f));
    group->setPosition(point);
    // Stays 0 when the plate's picture cannot be placed, and the name is then still drawn,
    // starting at x -20. With a plate 200 wide it starts at 80.
    float signWidth = 0;
    if (Node* picture = pets::place(group.get(), sign, Vec2(0, 0.5f), Vec2(0, 0)))
        signWidth = picture->contentSize().width;
    // The size is doubled on the way to the label, so the default nameSize of 12 gives a 24 point
    // name.
    auto name = pets::label(WUtil::getLimitedString(text, kNameLimit), fontSize * 2, colour,
                            Vec2(0, 0.5f), Vec2(signWidth / 2 - 20, -5));
    if (pets::language() == "ja") name->setScale(0.8f);
    group->addChild(name, 1);
    parent->addChild(group, 2);
}

void PetLayerFrame::showBuyGoldLayer() {
    pq::BuyDialogRequest request;
    request.buyMode = 0;
    request.itemId = kBuyGoldItem;
    request.iconPath = Shop_Buy::kGoldIcon;
    request.shopKind = kBuyGoldShopKind;
    Ptr<Node> dialog = pq::navigation().buyDialog(request);
    if (!dialog) return;
    const Size window = Director::instance().winSize();
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(Vec2(window.width / 2, window.height / 2));
    // The same number serves as the drawing order, one above this layer's own, and as the dialog's
    // tag.
    addChild(dialog, zOrder() + 1, zOrder() + 1);
}

void PetLayerFrame::showPurchaseLayer() {
    // The prompt is put on the running scene, not on this layer, so it does not depend on this
    // layer's children or their order.
    if (Scene* scene = Director::instance().runningScene())
        scene->addChild(RechargeTipLayer::node(), zOrder());
}

void PetLayerFrame::drawPetHead(int index, const HeadLook& look) {
    // Comes first because everything below adds to the panel. Labels and buttons from the previous
    // drawing leave the panel here, so a screen must not expect to update them on screen
    // afterwards.
    clearRight();
    Node* panel = right_.get();
    if (!panel) return;
    using pq::columnAt;
    const bool advanced = columnAt(list_->advanced, index) != 0;
    addSpriteAndLabel(
        panel,
        advanced ? "gameResources/ui/pet/pet_advanced.png" : "gameResources/ui/pet/pet_low.png",
        columnAt(list_->names, index), look.name, Color3B{255, 203, 0}, look.nameSize);
    addLevelSign(panel, look.level, columnAt(list_->levels, index), 1);
    if (Node* head = pets::place(panel, look.heading, Vec2(0, 0.5f), look.headingAt, 1))
        head->setScale(look.headingScale);
    if (Ptr<zrQoxSprite> glow =
            WAnimationManagerQox::createAnime("uieffect", "effect2", -1, 0.1f)) {
        glow->setPosition(Vec2(430, -148));
        panel->addChild(glow, 0);
    }
    pets::place(panel, pets::serverPicture(columnAt(list_->pictures, index)), Vec2(0.5f, 0.5f),
                Vec2(430, -10), 1);
    const int exp = columnAt(list_->exp, index), start = columnAt(list_->levelExp, index),
              next = columnAt(list_->expMax, index);
    // The text shows the raw experience and the level's end, while the bar's share also takes the
    // level's start into account. The title is empty because the head has no caption for this bar.
    setProgressTimer("", Format("%d/%d", exp, next), Vec2(440, look.experienceY),
                     pq::pet_rules::barPercent(exp, start, next, look.floorAtStart), 1,
                     look.lowest);
}

void PetLayerFrame::fillPetRow(PetItem* row, int index) {
    using pq::columnAt;
    row->setText1(columnAt(list_->names, index));
    row->setIcon(columnAt(list_->icons, index));
    row->addLevelSign(columnAt(list_->levels, index), 1);
    row->petId = columnAt(list_->petIds, index);
    if (columnAt(list_->inBattle, index) == 1) row->setText2(pets::text("E_PET_PLAYED_IN"));
}

void PetLayerFrame::addIntroduceButton(const std::string& text) {
    // The text is replaced on every call although the button is made once; the button reads
    // introduction_ when pressed, so it opens the latest text.
    introduction_ = text;
    if (intro_) return;
    pq::WeakLifeline weak = lifeline();
    intro_ = WuiHelper::addSingleButton(
        this, "gameResources/ui/pet/pet_turn.png", "gameResources/ui/pet/pet_turn_sel.png",
        "gameResources/ui/pet/pet_turn.png",
        [this, weak](MenuItem*) {
            if (!pq::alive(weak)) return;
            pets::click();
            if (auto box = AdvisingCenterLayer::layerWithString(introduction_, false, false))
                addChild(box, 10);
        },
        Vec2(890, 490), 4);
    if (intro_) intro_->setScale(1.2f);
}
