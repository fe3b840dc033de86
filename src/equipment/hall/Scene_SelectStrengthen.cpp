/*
 * Builds the hall's entry layer and turns a tap on a card into a change of screen. The first
 * onEnter builds the title, close button and carousel through initial; each onEnter then runs
 * loadCards, which tells the carousel its starting card. The carousel asks makeCard for a card's
 * node, and both the card tap and the card's enter button end in onClickEnter. Tutorial progress
 * lives in WKVT_GLOBAL (equipmentOrigin, teachRunning, teachStep) and so outlasts this layer. The
 * tap callbacks check the layer's lifeline before they touch it.
 */
#include "equipment/hall/Scene_SelectStrengthen.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "equipment/hall/HallRules.h"
#include "equipment/hall/StrengthenFrame.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/chat/ChatMessages.h"
#include "ui/CardCarousel.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "widgets/OptionalTeach.h"

using namespace eng;
namespace hall = pq::hall;

namespace {

constexpr Color3B kCardText{132, 73, 49};
// Dialog slots of the shared tutorial object: the hall shows, hides and removes its hint in slot
// 2, while slot 1 is forgotten on the way back to the island.
constexpr int kHintSlot = 2, kIslandHintSlot = 1;
// The feature tutorial's steps in the hall: 16 leads to strengthening, 11 to merging.
constexpr int kStrengthenHint = 16, kStrengthenHintShown = 17, kMergeHint = 11,
              kMergeHintShown = 12;
// Values of teachStep: at 22 the novice guide points at the enter button, and entering the
// strengthening card moves it to 23.
constexpr int kGuideEnterStep = 22, kGuideScreenStep = 23;

struct Card {
    const char* picture;
    const char* title;
    const char* explanation;
    int pageId;
};
// The position in this table is the card index and also the hall::Function number given to
// openScreen, so the order must follow that enum: entry 0 is merging, entry 5 transfer. A table
// with fewer than kCards entries would still compile and leave null pointers in the rest.
constexpr Card kCardTable[Scene_SelectStrengthen::kCards] = {
    {"gameResources/ui/strengthen/composite_card.png",
     "gameResources/ui/strengthen/composite_card_title.png", "E_EXPLAIN_HECHENG_EXPLAIN", 45},
    {"gameResources/ui/strengthen/strengthen_card.png",
     "gameResources/ui/strengthen/strengthen_card_title.png", "E_EXPLAIN_QIANGHUAN_EXPLAIN", 44},
    {"gameResources/ui/strengthen/mosaic_card.png",
     "gameResources/ui/strengthen/mosaic_card_title.png", "E_EXPLAIN_XIANGQIANG_EXPLAIN", 47},
    {"gameResources/ui/strengthen/rising_star_card.png",
     "gameResources/ui/strengthen/rising_star_card_title.png", "E_EXPLAIN_SHENGXING_EXPLAIN", 47},
    {"gameResources/ui/strengthen/purification_of_card.png",
     "gameResources/ui/strengthen/purification_of_card_title.png", "E_EXPLAIN_CHONGZHU_EXPLAIN",
     46},
    {"gameResources/ui/strengthen/transfer_card.png",
     "gameResources/ui/strengthen/transfer_card_title.png", "E_EXPLAIN_QIANYI_EXPLAIN", 47},
};

// Null when there is no tutorial object and also when the object is of another type, so callers
// test the result before use.
OptionalTeach* hints() {
    return dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get());
}

Node* hintNode() {
    return WKVT_GLOBAL.optionalTeach ? WKVT_GLOBAL.optionalTeach->dialogNode(kHintSlot) : nullptr;
}

void removeHint() {
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->removeCurrentDialog(kHintSlot);
}

} // namespace

// A card ---------------------------------------------------------------------------------------

StrengthenItem::~StrengthenItem() = default;

// Assembles one card, measured from its background. Without the background there is no size to lay
// out against, so the result is null; a missing picture, title or enter button is merely left out.
Ptr<StrengthenItem>
StrengthenItem::StrengthenItemWithFile(const std::string& background, const std::string& card,
                                       const std::string& title, const std::string& heading,
                                       const std::string& explanation, int index,
                                       std::function<void(int)> enter) {
    Ptr<StrengthenItem> item = Ptr<StrengthenItem>::adopt(new StrengthenItem());
    Ptr<Node> back = pq::plistSprite(background);
    if (!back) return nullptr;
    back->setAnchorPoint(Vec2(0, 0));
    back->setPosition(Vec2(0, 0));
    item->addChild(back, 0);
    const Size size = back->contentSize();
    item->setContentSize(size);
    // The row places a card by its centre.
    item->setPositionAtAnchor(true);
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (Ptr<Node> picture = pq::plistSprite(card)) {
        picture->setAnchorPoint(Vec2(0.5f, 1));
        picture->setPosition(Vec2(size.width / 2, size.height - 60));
        item->addChild(picture, 1);
    }
    if (Ptr<Node> name = pq::plistSprite(title)) {
        name->setAnchorPoint(Vec2(0, 1));
        name->setPosition(Vec2(20, size.height));
        item->addChild(name, 2);
    }
    // At a content scale of 2 or more the font sizes and the text box height are halved: the
    // explanation goes from size 22 in a box 144 high to size 11 in a box 72 high. The box width
    // follows the background and is not halved.
    const float half = pq::ui::contentScale() >= 2 ? 0.5f : 1.0f;
    Ptr<Label> head = Label::create(heading, "Helvetica", 28 * half);
    head->setColor(kCardText);
    head->setAnchorPoint(Vec2(0, 1));
    // The heading stands above the explanation so the two never share a line.
    head->setPosition(Vec2(30, 290));
    item->addChild(head, 2);
    Ptr<Label> text = Label::create(explanation, "Helvetica", 22 * half,
                                    Size(size.width - 80, 144 * half), TextAlign::Left);
    text->setColor(kCardText);
    text->setAnchorPoint(Vec2(0.5f, 1));
    text->setPosition(Vec2(size.width / 2, 246));
    item->addChild(text, 2);
    item->setTag(index);
    // The callback and the index are stored by value in the button, so they stay valid after this
    // function returns. An empty callback makes the tap do nothing.
    Ptr<MenuItemSprite> button = pq::plistItem("gameResources/ui/strengthen/enter.png",
                                               "gameResources/ui/strengthen/enter_sel.png", "",
                                               [enter = std::move(enter), index](MenuItem*) {
                                                   if (enter) enter(index);
                                               });
    if (button) {
        button->setTag(index);
        button->setPosition(Vec2(size.width / 2, pq::ui::language() == "pt" ? 60 : 70));
        Ptr<Menu> menu = Menu::create({button});
        menu->setPosition(Vec2(0, 0));
        item->addChild(menu, 3);
    }
    return item;
}

// The hall -------------------------------------------------------------------------------------

Ptr<Scene> Scene_SelectStrengthen::scene(int tag) {
    return pq::screenScene<Scene_SelectStrengthen>(tag);
}

Ptr<Scene_SelectStrengthen> Scene_SelectStrengthen::node() {
    return Ptr<Scene_SelectStrengthen>::adopt(new Scene_SelectStrengthen());
}

// Looks at the direct children of the scene, not deeper, and returns the first hall layer; null
// for a null scene or one without a hall.
Scene_SelectStrengthen* Scene_SelectStrengthen::hallOf(Node* scene) {
    if (!scene) return nullptr;
    for (const Ptr<Node>& child : scene->children())
        if (auto* hall = dynamic_cast<Scene_SelectStrengthen*>(child.get())) return hall;
    return nullptr;
}

// initial has to come before loadCards, which uses carousel_ without a test. built_ keeps a second
// entry from adding the title, buttons and carousel again, while the cards are loaded anew on each
// entry.
void Scene_SelectStrengthen::onEnter() {
    WuiHelper::setPageId(kHallPageId);
    WMusic::shareMusic().PlayBackGroundMusic(2);
    auto channel = std::make_unique<ChatChangeChannel>();
    channel->location = ChatChangeChannel::kEquipmentHall;
    Send(std::move(channel), true, false);
    // The invitations, with the enter-room replies of rooms and boss-map rooms, go to the game
    // state, which opens the room of an accepted invitation.
    onInvitations();
    if (!built_) initial();
    Layer_Frame::onEnter();
    WUtil::setFPS();
    // The card row and the buttons take the touches; the hall layer claims none of its own.
    loadCards();
}

void Scene_SelectStrengthen::onExit() {
    WUtil::resetFPS();
    guide_.remove();
    Layer_Frame::onExit();
}

// An error reply ends the loading notice, which would otherwise stay up, and stops here with
// false; other messages go on to Layer_Frame.
bool Scene_SelectStrengthen::OnReceiveCallback(AbstractData* message) {
    if (dynamic_cast<ErrorProtocol*>(message)) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void Scene_SelectStrengthen::initial() {
    built_ = true;
    const Size win = Director::instance().winSize();
    WuiHelper::addBackGround(this, "gameResources/ui/bossmap/select_hurdle_bg");
    if (Ptr<Node> title =
            pq::plistSprite("gameResources/ui/strengthen/strengthen_hall_title.png")) {
        title->setPosition(Vec2(win.width / 2, win.height - 50));
        addChild(title, 2);
    }
    Ptr<MenuItemSprite> close =
        pq::plistItem("gameResources/ui/common/close.png", "gameResources/ui/common/close_sel.png",
                      "", [this, weak = lifeline()](MenuItem*) {
                          if (pq::alive(weak)) onCloseClick();
                      });
    if (close) {
        if (pq::ui::language() == "ja") pq::enlargeButton(close, 0.5f, 0.5f);
        close->setPosition(Vec2(win.width - 60, win.height - 44));
        Ptr<Menu> menu = Menu::create({close});
        menu->setPosition(Vec2(0, 0));
        addChild(menu, 3);
    }
    CarouselLook look;
    look.cardLine = win.height / 2 - 40;
    look.creationOrder = {pq::carousel::FarLeft, pq::carousel::Centre, pq::carousel::Right,
                          pq::carousel::Left, pq::carousel::FarRight};
    look.shadeAlpha = 200;
    look.shadeHeight = win.height - 86;
    carousel_ = CardCarousel::create(look, [this](int index) { return makeCard(index); });
    pq::WeakLifeline weak = lifeline();
    carousel_->setCardAction([this, weak](int index) {
        if (pq::alive(weak)) onClickEnter(index);
    });
    // Once a rotation has ended, unused pictures are dropped and the hint's visibility is worked
    // out again for the card that is now current.
    carousel_->setAfterRotation([this, weak] {
        if (!pq::alive(weak)) return;
        pq::purgeUnusedPictures();
        afterGesture();
    });
    addChild(carousel_, 1);
}

// Gives null outside 0 to 5. The heading text is the same on all cards; pictures and explanation
// come from the table entry.
Ptr<Node> Scene_SelectStrengthen::makeCard(int index) {
    if (index < 0 || index >= kCards) return nullptr;
    const Card& card = kCardTable[index];
    pq::WeakLifeline weak = lifeline();
    return StrengthenItem::StrengthenItemWithFile(
        "gameResources/ui/strengthen/strengthen_hall_bg.png", card.picture, card.title,
        lookupClientText("E_EXPLAIN_STRANTH_LAN_EXPLAIN"), lookupClientText(card.explanation),
        index, [this, weak](int tag) {
            if (pq::alive(weak)) onClickEnter(tag);
        });
}

// Moves a pending feature hint on from 11 to 12 or from 16 to 17 as it puts it up, so entering the
// hall again does not start the same hint twice. With the default current_ of 1, the merging hint
// starts the row at card 0.
void Scene_SelectStrengthen::loadCards() {
    kvt_global& g = WKVT_GLOBAL;
    OptionalTeach* teach = hints();
    int centre = current_;
    if (g.equipmentOrigin == kMergeHint) {
        // The merging card in the centre with strengthening to its right; the centre card is
        // the current one, so a tap on it enters what it shows.
        centre = current_ - 1;
        if (teach) teach->setNextOptionalTeach(this, kMergeHint, kHintSlot);
        g.equipmentOrigin = kMergeHintShown;
    } else if (g.equipmentOrigin == kStrengthenHint) {
        if (teach) teach->setNextOptionalTeach(this, kStrengthenHint, kHintSlot);
        g.equipmentOrigin = kStrengthenHintShown;
    }
    // The double remainder brings a negative start back into range, since % keeps the sign in C++:
    // current_ 0 with the merging hint gives -1, then -1 + 6 = 5, the last card.
    carousel_->setCards(kCards, (centre % kCards + kCards) % kCards);
    carousel_->loadBossmapList();
    // The step stays at 22 here and moves in onClickEnter, so the guide comes back if the hall is
    // left and entered again before the card is chosen.
    if (g.teachRunning && g.teachStep == kGuideEnterStep) {
        TeachStepLook look;
        const float scale = pq::ui::contentScale();
        // The numbers are divided by the content scale: at scale 2 the opening stands at (210, 20)
        // and measures 60 by 30.
        look.open = Rect{{420 / scale, 40 / scale}, {120 / scale, 60 / scale}};
        // The glow flashes over the centre card's enter button.
        look.flashSize = Size(120, 80);
        look.flashAt = Vec2(480 / scale, 90 / scale);
        look.text = "E_TEACH_STRENGTHEN_DIALOG_2";
        look.bubbleAt = Vec2(220 / scale, 100 / scale);
        look.bubbleZ = 2;
        guide_.show(this, look);
    }
    afterGesture();
}

// Runs after the cards are loaded and after each rotation. It changes nothing without a hint
// dialog or a carousel, or when equipmentOrigin is neither 12 nor 17.
void Scene_SelectStrengthen::afterGesture() {
    const int step = WKVT_GLOBAL.equipmentOrigin;
    Node* hint = hintNode();
    if (!hint || !carousel_) return;
    if (step == kStrengthenHintShown) hint->setVisible(carousel_->currentIndex() == hall::kMerge);
    if (step == kMergeHintShown) hint->setVisible(carousel_->currentIndex() == hall::kStrengthen);
}

// Settles the tutorial state for the chosen card before the screen changes, because the next
// screen reads the same globals. Mosaic and rising star leave a shown hint and its step untouched.
void Scene_SelectStrengthen::onClickEnter(int index) {
    WMusic::shareMusic().PlaySound(kClickSound);
    kvt_global& g = WKVT_GLOBAL;
    const int step = g.equipmentOrigin;
    const bool hinted = step == kStrengthenHintShown || step == kMergeHintShown;
    if (index >= 0 && index < kCards) WuiHelper::setPageId(kCardTable[index].pageId);
    switch (index) {
    case hall::kMerge:
        if (hinted) removeHint();
        if (step == kMergeHintShown) g.equipmentOrigin = 0;
        break;
    case hall::kStrengthen:
        if (g.teachRunning && g.teachStep == kGuideEnterStep) {
            guide_.remove();
            g.teachStep = kGuideScreenStep;
        }
        if (hinted) removeHint();
        if (step == kStrengthenHintShown) g.equipmentOrigin = 0;
        break;
    case hall::kRecast:
    case hall::kTransfer:
        if (hinted) {
            removeHint();
            g.equipmentOrigin = 0;
        }
        break;
    default: break;
    }
    WuiHelper::setParentPageId(g.pageId);
    // An index outside the table opens nothing. The -1 stands for no remembered tab, so the screen
    // picks its own default.
    if (index >= 0 && index < kCards) StrengthenFrame::openScreen(index, -1);
}

void Scene_SelectStrengthen::onCloseClick() {
    WMusic::shareMusic().PlaySound(kClickSound);
    // As a layer the hall just takes itself off the scene below. That may release this object, so
    // nothing may follow the removal.
    if (mode_ == kLayerMode) return removeFromParent(true);
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kIslandHintSlot);
    pq::navigation().island.open(pq::SceneTag::Island);
}
