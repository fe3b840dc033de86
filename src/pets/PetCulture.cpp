/*
 * The screen redraws from the server's pet list: the rows on the left, then the chosen pet's
 * panel, which also refreshes the prices and the pet id that later requests use. A culture reply
 * swaps the culture button for save and cancel and puts the three changes on the panel. Saving
 * sends a request and leaves the redraw to the next pet list, while cancelling redraws at once
 * without one. Each redraw of the panel brings the culture button back. The guide moves through
 * the shared teachStep from 31 to 34 along the same path and ends at 40 on exit.
 */
#include "pets/PetCulture.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "pets/PetCenter.h"
#include "pets/PetDrawing.h"
#include "pets/PetItem.h"
#include "protocol/Columns.h"
#include "protocol/pet/PetRules.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/OwnedNotice.h"
#include "ui/PassingNode.h"
#include "ui/Pictures.h"
#include "ui/RadioMenuItems.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "ui/zrQoxDirector.h"
#include "widgets/NoticeBoxes.h"

using namespace eng;
namespace pets = pq::pets;
namespace rules = pq::pet_rules;
using pq::columnAt;

namespace {

constexpr const char* kUi = "gameResources/ui/pet/";
// The answer code of the gold notice that leads on to buying gold; other codes only play the
// click.
constexpr int kOkCode = 2;
/// A background dot fades in, flies and fades out in three steps of 0.4 s.
constexpr float kDotFlightSeconds = 1.25f;

// Turns a bare picture name into its full path, so "dian.png" becomes
// "gameResources/ui/pet/dian.png".
std::string ui(const char* name) {
    return kUi + std::string(name);
}

} // namespace

Ptr<Scene> PetCulture::scene(int tag) {
    return pq::screenScene<PetCulture>(tag);
}

// The constructor is private, so outside code gets its instance through the static functions.
Ptr<PetCulture> PetCulture::node() {
    return Ptr<PetCulture>::adopt(new PetCulture());
}

// The per-frame update drives the flying dots, so it has to run for as long as the screen is
// shown.
void PetCulture::onEnter() {
    PetLayerFrame::onEnter();
    scheduleUpdate();
}

// Stops the per-frame update before the base class leaves, then restarts the pets' music from a
// stop.
void PetCulture::onExit() {
    unscheduleUpdate();
    PetLayerFrame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    WMusic::shareMusic().PlayBackGroundMusic(pets::kMusic);
}

// Ties three server replies to the screen. Each handler ends the loading state first, then changes
// what is shown.
void PetCulture::registerProcessProtocol() {
    on<PetReceiveCultureValue>([this](PetReceiveCultureValue& changes) {
        pets::endLoading();
        // The changes are stored before the buttons are swapped, because refreshButton goes on to
        // draw them from changes_.
        changes_ = changes;
        refreshButton();
    });
    on<PetGetIntroduceOk>([this](PetGetIntroduceOk& reply) {
        pets::endLoading();
        addIntroduceButton(reply.cultureIntroduction);
    });
    // A new list makes unsaved changes stale, so they are dropped before the redraw. With an empty
    // list petCount_ becomes 0: no rows are added, the range check skips the right panel, and the
    // guide check still runs.
    on<PetGetPetListOk>([this](PetGetPetListOk& reply) {
        pets::endLoading();
        const bool any = keepList(reply);
        if (!any) petCount_ = 0;
        items_.clear();
        changes_.reset();
        initialLeft();
        if (chosen_ >= 0 && chosen_ < petCount_) initialRight(chosen_);
        guideClose();
    });
}

// Rebuilds all rows from the kept list. The callbacks may outlive the screen, so each holds a weak
// lifeline and tests it before touching this. The row number comes back through the sender's tag.
// The mark is set last, once the rows exist and are aligned.
void PetCulture::initialLeft() {
    clearRows();
    pq::WeakLifeline weak = lifeline();
    for (int i = 0; i < petCount_; ++i) {
        PetItem* row = addRow(i, [this, weak](MenuItem* sender) {
            if (pq::alive(weak)) onSelectPetItem(sender->tag());
        });
        fillPetRow(row, i);
    }
    leftMenu_->alignItemsVerticallyWithPadding(0, true);
    if (chosen_ >= 0 && chosen_ < petCount_) markRow(chosen_);
}

// Choosing a row discards changes that were not saved, and the redraw puts the culture button back
// in place of save and cancel. Nothing is sent to the server.
void PetCulture::onSelectPetItem(int row) {
    chosen_ = row;
    changes_.reset();
    initialRight(chosen_);
}

// Redraws the panel for one pet and ends by restoring the culture button. An index outside the
// list leaves the panel, the prices and the pet id as they were.
void PetCulture::initialRight(int index) {
    if (index < 0 || index >= petCount_) return;
    goldPrice_ = columnAt(list_->cultureCostGold, index);
    diamondPrice_ = columnAt(list_->cultureCostDiamonds, index);
    // The id is read at chosen_ while the prices use index, so the two must be equal. The calls in
    // this class all pass chosen_.
    petId_ = columnAt(list_->petIds, chosen_);
    Node* panel = right_.get();
    kvt_global& g = WKVT_GLOBAL;
    const float s = pq::ui::contentScale();
    const std::string& lang = pets::language();
    const bool en = lang == "en", pt = lang == "pt";
    HeadLook head;
    head.name = Vec2(305, 145);
    head.level = Vec2(500, 100);
    head.heading = ui("pet_train_information.png");
    head.headingAt = Vec2(en ? 570 : 580, 150);
    head.headingScale = en ? 0.9f : pt ? 0.8f : 1.2f;
    drawPetHead(index, head);
    // The guide's highlight goes on the panel once the panel has been emptied.
    if (g.teachRunning && g.teachStep == kDiamondStage) {
        createGuide(this, Rect(812 / s, 140 / s, 68 / s, 54 / s),
                    pets::text("E_TEACH_PET_DIALOG_4"), Vec2(0, 0), lang == "pt" ? -60 : 0, kAbove,
                    true, 3);
        createGuideAni(panel, Rect(778 / s, -170 / s, 33, 33), false, 0);
        createGuideFinger(this, Rect(840 / s, 97 / s, 0, 0), 3);
    }
    // The rows refer to the list's columns without copying them, which is fine because the table
    // lives only within this call.
    struct Row {
        const char* title;
        const std::vector<int32_t>& value;
        const std::vector<int32_t>& cap;
        float y;
    };
    const Row rows[] = {{"E_PET_HP", list_->hpGrowth, list_->hpGrowthMax, 80},
                        {"E_PET_ATTACK", list_->attackGrowth, list_->attackGrowthMax, 15},
                        {"E_PET_DEFENSE", list_->defenseGrowth, list_->defenseGrowthMax, -50}};
    // Each bar runs from 0 to the pet's own cap, and its text shows both numbers, such as "30/50"
    // for a value of 30 with a cap of 50.
    for (const Row& row : rows) {
        const int value = columnAt(row.value, index), cap = columnAt(row.cap, index);
        setProgressTimer(pets::text(row.title), Format("%d/%d", value, cap), Vec2(690, row.y),
                         rules::barPercent(value, 0, cap), 0, rules::kBarLowest);
    }
    pets::place(panel, "gameResources/ui/shop/gold_s.png", Vec2(0.5f, 0.5f), Vec2(610, -100), 1);
    pets::place(panel, "gameResources/ui/shop/tickets_s.png", Vec2(0.5f, 0.5f), Vec2(610, -165), 1);
    panel->addChild(
        pets::label(Format("%d", goldPrice_), 24, colors::white, Vec2(0.5f, 0.5f), Vec2(680, -100)),
        1);
    panel->addChild(pets::label(Format("%d", diamondPrice_), 24, colors::white, Vec2(0.5f, 0.5f),
                                Vec2(680, -165)),
                    1);
    pq::WeakLifeline weak = lifeline();
    // Builds one payment choice in a menu of its own. Since the two choices share no menu,
    // markPayment has to set both. The inner callback copies weak and handler because it runs long
    // after this function has returned.
    auto radio = [&](int tag, Vec2 at, void (PetCulture::*handler)()) {
        Ptr<CRadioMenuItem> item = CRadioMenuItem::itemWithImageAndText(
            "gameResources/ui/pay/checkboxunsel.png", "gameResources/ui/pay/checkboxsel.png", "",
            "", [this, weak, handler](MenuItem*) {
                if (pq::alive(weak)) (this->*handler)();
            });
        if (!item) return item;
        item->setTag(tag);
        item->setAnchorPoint(Vec2(0, 1));
        auto menu = Menu::create({item});
        menu->setContentSize(item->contentSize());
        menu->setPosition(at);
        panel->addChild(menu, 1);
        return item;
    };
    // Both items must exist before addBottomRightButton, whose markPayment call shows the current
    // payment on them. That is how the player's choice carries over from one pet to the next.
    gold_ = radio(0, Vec2(750, -80), &PetCulture::onGoldCulSelected);
    diamond_ = radio(1, Vec2(750, -140), &PetCulture::onDiamondCulSelected);
    addBottomRightButton();
}

// Replaces whatever bottom menu is there, be it culture or save and cancel, so that only one is on
// screen. If the button's pictures give no item, the menu stays empty.
void PetCulture::addBottomRightButton() {
    if (bottom_) bottom_->removeFromParent();
    const float w = Director::instance().winSize().width;
    pq::WeakLifeline weak = lifeline();
    auto culture = pq::plistItem(ui("pet_button_culture.png"), ui("pet_button_culture_sel.png"),
                                 ui("pet_button_culture_not.png"), [this, weak](MenuItem*) {
                                     if (pq::alive(weak)) onPetTrainClick();
                                 });
    bottom_ = Menu::create();
    bottom_->setPosition(Vec2(0, 0));
    if (culture) {
        culture->setPosition(Vec2(w - 150, 80));
        bottom_->addChild(culture);
    }
    addChild(bottom_, 4);
    markPayment();
}

// Brings both radio items in line with payment_, selecting one and clearing the other. An item
// that could not be created is passed over.
void PetCulture::markPayment() {
    if (gold_) payment_ == rules::kPayGold ? gold_->selected() : gold_->unselected();
    if (diamond_) payment_ == rules::kPayDiamonds ? diamond_->selected() : diamond_->unselected();
}

void PetCulture::onGoldCulSelected() {
    payment_ = rules::kPayGold;
    markPayment();
}

// Switches to diamonds. During the guide's step 31 it also moves the highlight and finger to the
// culture button and sets step 32, which makes the next press the guided one. Choosing gold does
// not advance the guide.
void PetCulture::onDiamondCulSelected() {
    payment_ = rules::kPayDiamonds;
    markPayment();
    kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning || g.teachStep != kDiamondStage) return;
    const float s = pq::ui::contentScale();
    createGuide(this, Rect(702 / s, 34 / s, 214 / s, 90 / s), pets::text("E_TEACH_PET_DIALOG_5"),
                Vec2(0, 0), 0, kAbove, true, 3);
    Node* culture = bottom_ && !bottom_->children().empty() ? bottom_->children()[0].get() : this;
    createGuideAni(culture, Rect(110 / s, 50 / s, 224, 140), true, -1);
    createGuideFinger(this, Rect(815 / s, 20 / s, 0, 0), 3);
    g.teachStep = kCultureStage;
}

// Refuses when all three values stand exactly at their caps: 50/50, 50/50 and 49/50 still goes
// ahead. After that the payment mode decides which balance is checked and which request leaves.
// The new values come later, through the culture reply.
void PetCulture::onPetTrainClick() {
    pets::click();
    if (chosen_ < 0 || chosen_ >= petCount_) return;
    const size_t i = static_cast<size_t>(chosen_);
    if (list_->hpGrowth[i] == list_->hpGrowthMax[i] &&
        list_->attackGrowth[i] == list_->attackGrowthMax[i] &&
        list_->defenseGrowth[i] == list_->defenseGrowthMax[i])
        return pets::fade(pets::text("E_PET_NO_NEED_CUL"));
    kvt_global& g = WKVT_GLOBAL;
    if (payment_ == rules::kPayDiamonds) {
        // The guided press sends its own kind of request and skips the diamond check. The task is
        // marked finished and the step set to 33 right away, without waiting for a reply, so the
        // next pet list to arrive takes the guide onward through guideClose.
        if (g.teachRunning && g.teachStep == kCultureStage) {
            auto guided = std::make_unique<PetRequestGuideCulture>();
            guided->petId = petId_;
            guided->payDiamonds = rules::kPayDiamonds;
            Send(std::move(guided), true, true);
            const float s = pq::ui::contentScale();
            createGuide(this, Rect(392 / s, 32 / s, 232 / s, 94 / s),
                        pets::text("E_TEACH_PET_DIALOG_6"), Vec2(0, 0),
                        pets::language() == "pt" ? -20 : 0, kAbove, true, 3);
            createGuideAni(this, Rect(512 / s, 84 / s, 224, 140), true, 0);
            createGuideFinger(this, Rect(515 / s, 20 / s, 0, 0), 3);
            if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get()) tasks->finish(kGuideTask);
            g.teachStep = kSavedStage;
            return;
        }
        // A balance equal to the price is enough: at a price of 20, holding 20 sends the request
        // and holding 19 opens the purchase layer.
        if (pets::roleDiamonds() < diamondPrice_) return showPurchaseLayer();
        auto culture = std::make_unique<PetRequestCulture>();
        culture->petId = petId_;
        culture->payDiamonds = rules::kPayDiamonds;
        Send(std::move(culture), true, true);
        return;
    }
    if (pets::roleGold() >= goldPrice_) {
        auto culture = std::make_unique<PetRequestCulture>();
        culture->petId = petId_;
        culture->payDiamonds = rules::kPayGold;
        Send(std::move(culture), true, true);
        return;
    }
    // Too little gold leads to a question instead of a request. This callback does not test a
    // lifeline itself; the screen's lifeline travels with the reply as its owner.
    pq::NoticeReply reply;
    reply.owner = lifeline();
    reply.onAnswer = [this](int code) {
        pets::click();
        if (code == kOkCode) showBuyGoldLayer();
    };
    pq::sendNotice(pets::text("E_PET__NOGOLD"), WNotifyManager::kOkCancelBox, std::move(reply));
}

// Puts save and cancel where the culture button was, so the player settles this result before
// asking for another. Either item may be missing without affecting the other.
void PetCulture::refreshButton() {
    if (bottom_) bottom_->removeFromParent();
    const float w = Director::instance().winSize().width;
    pq::WeakLifeline weak = lifeline();
    auto save = pq::plistItem(ui("pet_button_save.png"), ui("pet_button_save_sel.png"),
                              ui("pet_button_save_not.png"), [this, weak](MenuItem*) {
                                  if (pq::alive(weak)) onPetCulSaveClick();
                              });
    auto cancel = pq::plistItem(ui("pet_button_cancle.png"), ui("pet_button_cancle_sel.png"),
                                ui("pet_button_cancle_not.png"), [this, weak](MenuItem*) {
                                    if (pq::alive(weak)) onPetCulCancleClick();
                                });
    bottom_ = Menu::create();
    bottom_->setPosition(Vec2(0, 0));
    if (save) {
        save->setPosition(Vec2(w - 450, 80));
        bottom_->addChild(save);
    }
    if (cancel) {
        cancel->setPosition(Vec2(w - 150, 80));
        bottom_->addChild(cancel);
    }
    addChild(bottom_, 4);
    addChangeValues();
}

// Draws on top of the panel that initialRight built, using the same three heights of 80, 15 and
// -50 so each change lines up with its bar. It removes nothing itself; the next full redraw clears
// it.
void PetCulture::addChangeValues() {
    if (!changes_ || !right_) return;
    const int values[] = {changes_->hpGrowth, changes_->attackGrowth, changes_->defenseGrowth};
    const float ys[] = {80, 15, -50};
    for (int k = 0; k < 3; ++k) {
        right_->addChild(pets::label(std::to_string(values[k]), 24, colors::white, Vec2(0.5f, 0.5f),
                                     Vec2(830, ys[k])),
                         4);
        // A change of 0 gets its number but no sign picture, while -3 shows the text "-3" beside
        // the reduction picture.
        if (values[k] > 0)
            pets::place(right_.get(), ui("pet_add.png"), Vec2(0.5f, 0.5f), Vec2(795, ys[k]), 4);
        else if (values[k] < 0)
            pets::place(right_.get(), ui("pet_reduction.png"), Vec2(0.5f, 0.5f), Vec2(795, ys[k]),
                        4);
    }
}

// Starts the dots and asks the server to keep the result. Only the pet id is sent, not the three
// values. The panel and buttons stay as they are until a pet list arrives.
void PetCulture::onPetCulSaveClick() {
    pets::click();
    dotsOn_ = true;
    auto keep = std::make_unique<PetDetermineCulture>();
    keep->petId = petId_;
    Send(std::move(keep), true, true);
}

// Dropping the result is purely local: the changes are forgotten and the redraw removes them from
// the panel.
void PetCulture::onPetCulCancleClick() {
    pets::click();
    changes_.reset();
    initialRight(chosen_);
}

// Runs after every pet list but acts only at step 33. It points the player to the exit and sets
// step 34, so a further list does not repeat it.
void PetCulture::guideClose() {
    kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning || g.teachStep != kSavedStage) return;
    const float s = pq::ui::contentScale();
    createGuide(this, Rect(864 / s, 560 / s, 72 / s, 68 / s), pets::text("E_TEACH_PET_DIALOG_7"),
                Vec2(0, 0), -120 / s, kBelow, true, 3);
    createGuideAni(this, Rect(900 / s, 595 / s, 60, 60), true, 0);
    clearGuideFinger();
    g.teachStep = kExitStage;
}

// At step 34 leaving also ends the guide, and the player goes to the island. At other times the
// exit returns to the pet centre, and the screen stays if that scene cannot be made.
void PetCulture::onExitClick() {
    kvt_global& g = WKVT_GLOBAL;
    if (g.teachRunning && g.teachStep == kExitStage) {
        g.teachRunning = false;
        g.teachStep = kDoneStage;
        clearGuide();
        clearGuideAni();
        pets::click();
        pq::navigation().island.open(pq::SceneTag::Island);
        return;
    }
    pets::click();
    if (Ptr<Scene> centre = PetCenter::scene(pq::SceneTag::PetCenter))
        zrQoxDirector::sharedDirector()->replaceScene(centre.get());
}

// Launches one dot from a random point in the 150 units left of the window's centre, at a scale
// from 0.5 to 0.9, drifting up and to a random side.
void PetCulture::bgAni() {
    Ptr<Node> dot = pq::plistSprite(ui("dian.png"));
    if (!dot) return;
    pq::Random48& random = pq::random();
    const int32_t r = random.lrand48(), r2 = random.lrand48(), side = random.lrand48() % 2;
    const Size window = Director::instance().winSize();
    const Vec2 from(window.width / 2 - 150 + float(r % 150), window.height / 2 - 150);
    dot->setAnchorPoint(Vec2(0.5f, 0.5f));
    dot->setPosition(from);
    dot->setOpacity(0);
    dot->setScale(0.5f + float(r2 % 5) / 10);
    // The dots fly over the panel's texts for a moment; their holder goes with the last one.
    Ptr<pq::PassingNode> flight = pq::PassingNode::create();
    flight->addChild(dot);
    addChild(flight, 6);
    flight->runAction(
        Sequence::create({DelayTime::create(kDotFlightSeconds), RemoveSelf::create()}));
    const float sign = side == 0 ? -1.0f : 1.0f;
    // The curve takes absolute points, so every leg needs its starting point worked out
    // beforehand. The last two points coincide, which makes the leg end at start + step.
    auto bezier = [&](float fraction, Vec2 start) {
        const Vec2 step(sign * window.width * fraction * 0.4f, window.height * fraction * 0.4f);
        return BezierTo::create(0.4f,
                                BezierPoints{start + step * 0.5f, start + step, start + step});
    };
    // Each leg starts where the one before ended. In a window 1000 wide the legs cover 30, 60 and
    // 88 units sideways, so a is 30 and b is 90 units from the start.
    const Vec2 a = from + Vec2(sign * window.width * 0.075f * 0.4f, window.height * 0.075f * 0.4f);
    const Vec2 b = a + Vec2(sign * window.width * 0.15f * 0.4f, window.height * 0.15f * 0.4f);
    // The dot takes itself away when its flight is over, at the end of that frame's actions.
    dot->runAction(Sequence::create(
        {Spawn::create({FadeIn::create(0.4f), bezier(0.075f, from)}), bezier(0.15f, a),
         Spawn::create({FadeOut::create(0.4f), bezier(0.22f, b)}), RemoveSelf::create()}));
}

// While the effect is off the counters are held at zero, so each new run starts afresh. The
// seventh dot brings dots_ to 7, above kDots, and the following frame switches the effect off.
void PetCulture::update(float dt) {
    if (!dotsOn_) {
        dotTime_ = lastDot_ = 0;
        dots_ = 0;
        return;
    }
    // Past the last dot the effect turns off, yet the frame that notices it still flies its dot.
    if (dots_ > kDots) dotsOn_ = false;
    dotTime_ += dt;
    // At most one dot leaves per frame. A frame of 0.35 s still launches a single dot, and the
    // next interval counts from that moment.
    if (dotTime_ - lastDot_ >= kDotSeconds) {
        lastDot_ = dotTime_;
        ++dots_;
        bgAni();
    }
}
