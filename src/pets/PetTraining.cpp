/*
 * Runs the training screen, where one pet at a time trains for gold or diamonds. A list reply
 * rebuilds the rows; if a pet is in training its remaining time is requested and the countdown
 * panel follows, otherwise the chosen pet's start panel is drawn. Starting pays in gold, or, when
 * gold is short, asks for a price and offers diamonds in a box. The countdown calls itself once a
 * second and reports completion when it reaches zero, even while another pet is shown. Sparkles
 * run apart from this in update, over the panel of the pet in training.
 */
#include "pets/PetTraining.h"

#include "base/Format.h"
#include "base/Random.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "pets/PetCenter.h"
#include "pets/PetDrawing.h"
#include "pets/PetItem.h"
#include "protocol/Columns.h"
#include "protocol/pet/PetRules.h"
#include "protocol/system/DiamondOffer.h"
#include "protocol/system/SystemMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "ui/zrQoxDirector.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/RechargeTipLayer.h"

#include <charconv>

using namespace eng;
namespace pets = pq::pets;
namespace rules = pq::pet_rules;
using pq::columnAt;

namespace {

constexpr const char* kUi = "gameResources/ui/pet/";
const Color3B kRowColour{77, 42, 10};
const Color3B kGainColour{127, 255, 0};
const Color3B kTimeColour{64, 64, 255};
// Leaves a gap in the experience text, between the current value and the slash, into which
// drawStart lays the gain.
constexpr const char* kTwelveSpaces = "            ";

std::string ui(const char* name) {
    return kUi + std::string(name);
}

// Pads to two digits but does not cut: 5 gives "05" and 120 gives "120".
std::string twoDigits(int n) {
    return Format("%02d", n);
}

} // namespace

Ptr<Scene> PetTraining::scene(int tag) {
    return pq::screenScene<PetTraining>(tag);
}

Ptr<PetTraining> PetTraining::node() {
    return Ptr<PetTraining>::adopt(new PetTraining());
}

void PetTraining::onEnter() {
    PetLayerFrame::onEnter();
    // Starts the per-frame update, which drives the sparkles; the countdown has a timer of its
    // own.
    scheduleUpdate();
}

void PetTraining::onExit() {
    PetLayerFrame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    WMusic::shareMusic().PlayBackGroundMusic(pets::kMusic);
    // Both timers are stopped, the one-second countdown and the per-frame update, so neither runs
    // on after the screen is left.
    unschedule(&PetTraining::updateShowTrainingLeftTime);
    unscheduleUpdate();
}

void PetTraining::onExitClick() {
    pets::click();
    // If the centre's scene cannot be made, this screen stays where it is.
    if (Ptr<Scene> centre = PetCenter::scene(pq::SceneTag::PetCenter))
        zrQoxDirector::sharedDirector()->replaceScene(centre.get());
}

void PetTraining::registerProcessProtocol() {
    on<PetGetPetListOk>([this](PetGetPetListOk& reply) {
        pets::endLoading();
        const bool any = keepList(reply);
        items_.clear();
        // keepList leaves the old count when the list is empty; without the reset, initialLeft
        // would draw rows for pets that are gone.
        if (!any) petCount_ = 0;
        initialLeft();
        clearSparkles();
        // Runs after the new list is stored, since it looks there for a pet in training.
        announceTraining();
    });
    on<PetGetTrainTimeLeftOk>([this](PetGetTrainTimeLeftOk& reply) {
        pets::endLoading();
        // The time and price are stored before the panel is drawn, because initialTraining fills
        // its labels from them at once.
        secondsLeft_ = reply.timeLeft;
        fullPrice_ = reply.finishPrice;
        // The list may have been locked when a training was started or finished, and this reply
        // opens it again.
        setListTouch(true);
        initialTraining();
    });
    on<SystemGetItemPriceAndVipOk>([this](SystemGetItemPriceAndVipOk& reply) {
        pets::endLoading();
        // Reached after a start for which the gold was short: the gold price kept in goldPrice_ is
        // turned into diamonds at the rate found in the reply.
        const std::optional<int32_t> price =
            pq::diamond_offer::ceilingPrice(goldPrice_, pq::diamond_offer::rateIn(reply.priceJson));
        if (!price) {
            // Without a rate the gold cannot be paid in diamonds: the not-enough box, nothing
            // is sent.
            showPurchaseLayer();
            if (start_) start_->setEnabled(true);
            setListTouch(true);
            return;
        }
        diamondPrice_ = *price;
        pq::WeakLifeline weak = lifeline();
        auto box = RechargeTipLayer::createTipsBox(
            Format(pets::text("E_PET_TRAIN_OK1"), diamondPrice_), "", pets::text("E_PET_TRAIN_OK2"),
            RechargeTipLayer::kMessageIconSecond, RechargeTipLayer::kOkButton, weak,
            [this, weak](int, int, int) {
                if (pq::alive(weak)) diamondTrainClicked();
            });
        if (!box) return;
        // Closing the box makes the start button usable again, as it was disabled when the start
        // was pressed.
        box->RegisterExitCallBack([this, weak](int, int, int) {
            if (pq::alive(weak)) ExitPayLayer();
        });
        // The box hangs on the running scene and not on this screen, so its callbacks check the
        // lifeline before they use the screen.
        if (Scene* running = Director::instance().runningScene()) running->addChild(box, 100);
    });
    on<PetGetIntroduceOk>([this](PetGetIntroduceOk& reply) {
        pets::endLoading();
        addIntroduceButton(reply.trainingIntroduction);
    });
}

// Shows the message prepared at the start press once a list confirms that some pet is training.
// The message is dropped after the first list either way, so a start that did not take effect is
// not announced later.
void PetTraining::announceTraining() {
    if (pendingUpgrade_.empty()) return;
    for (int i = 0; i < petCount_; ++i)
        if (columnAt(list_->training, i) == 1) {
            pets::fade(pendingUpgrade_);
            break;
        }
    pendingUpgrade_.clear();
}

void PetTraining::setListTouch(bool on) {
    if (leftMenu_) leftMenu_->setTouchEnabled(on);
}

// Also called with no pets: the rows are then cleared, the loop adds none, and initialRight
// empties the panel.
void PetTraining::initialLeft() {
    clearRows();
    pq::WeakLifeline weak = lifeline();
    for (int i = 0; i < petCount_; ++i) {
        PetItem* row = addRow(i, [this, weak](MenuItem* sender) {
            if (pq::alive(weak)) onSelectPetItem(sender->tag());
        });
        fillPetRow(row, i);
    }
    leftMenu_->alignItemsVerticallyWithPadding(0, true);
    setListTouch(true);
    // Rebuilding the rows loses the pressed look, so it is given back to the chosen pet if that
    // index still exists in the new list.
    if (chosen_ >= 0 && chosen_ < petCount_) markRow(chosen_);
    initialRight(chosen_);
}

// A pet in training takes precedence over the requested index: with pet 3 training, a call for pet
// 0 selects row 3. Its panel is not drawn here but when the time reply arrives, as the remaining
// seconds are not known yet.
void PetTraining::initialRight(int index) {
    petToTrain_ = index;
    // Keeps a countdown still running from writing to its labels until the training panel is drawn
    // again.
    trainingView_ = false;
    if (petCount_ < 1) return clearRight();
    for (int i = 0; i < petCount_; ++i) {
        if (columnAt(list_->training, i) != 1) continue;
        sparkleOn_ = true;
        chosen_ = shown_ = trainingIndex_ = i;
        inTraining_ = true;
        markRow(i);
        Send(std::make_unique<PetGetTrainTimeLeft>(), true, true);
        return;
    }
    inTraining_ = false;
    if (index < 0 || index >= petCount_) return clearRight();
    shown_ = index;
    petToTrain_ = columnAt(list_->petIds, index);
    goldPrice_ = columnAt(list_->trainCosts, index);
    drawStart(index, false);
}

void PetTraining::onSelectPetItem(int row) {
    clearSparkles();
    // Set before drawing because update reads the training state of shown_ to decide whether
    // sparkles belong on the screen.
    shown_ = row;
    initialRightByTag(row);
    chosen_ = row;
}

void PetTraining::initialRightByTag(int index) {
    if (index < 0 || index >= petCount_) return;
    petToTrain_ = columnAt(list_->petIds, index);
    goldPrice_ = columnAt(list_->trainCosts, index);
    // The pet in training is drawn from the seconds and price already held; a tap sends no new
    // time request.
    if (columnAt(list_->training, index) == 1) {
        sparkleOn_ = true;
        trainingIndex_ = index;
        initialTraining();
        trainingView_ = true;
        return;
    }
    // The countdown goes on in the background, but its labels are no longer on the panel.
    trainingView_ = false;
    drawStart(index, true);
}

void PetTraining::drawHead(int pet, const std::string& heading, Vec2 headingAt) {
    HeadLook head;
    head.name = Vec2(295, 190);
    head.level = Vec2(500, 120);
    head.heading = heading;
    head.headingAt = headingAt;
    head.experienceY = -170;
    head.floorAtStart = true;
    head.lowest = rules::kTrainingBarLowest;
    drawPetHead(pet, head);
}

// Draws the panel of a pet that can be started. afterTap tells a row press from the first drawing
// after a list reply and only shifts some positions.
void PetTraining::drawStart(int pet, bool afterTap) {
    const std::string& lang = pets::language();
    const bool ja = lang == "ja", en = lang == "en";
    // Must come before the other drawing, since it empties the panel.
    drawHead(pet, ui("pet_training.png"), Vec2(580, ja ? 150 : 170));
    Node* panel = right_.get();
    const int level = columnAt(list_->levels, pet);
    const int gain = columnAt(list_->trainLevelGain, pet);
    addLevelSign(panel, Vec2(620, 100), level, 1);
    if (Node* arrow = pets::place(panel, ui("pet_arrow.png"), Vec2(0.5f, 0.5f), Vec2(710, 100), 1))
        arrow->setRotation(270);
    addLevelSign(panel, Vec2(770, 100), level + gain, 1);
    const int exp = columnAt(list_->exp, pet), start = columnAt(list_->levelExp, pet),
              next = columnAt(list_->expMax, pet), add = columnAt(list_->trainExpGain, pet);
    // Progress within the level, with the gain already added. For experience 150, level start 100,
    // level end 300 and a gain of 50 it is 50 + 50 = 100, measured against 300 - 100 = 200.
    // Experience below the start counts as none.
    const double done = std::max(0, exp - start) + static_cast<double>(add);
    const Vec2 barAt(710, 30), gainAt(afterTap ? 705 : 710, 30);
    Label* value =
        setProgressTimer("", Format("%d%s/%d", exp, kTwelveSpaces, next), barAt,
                         rules::barPercent(static_cast<int64_t>(done), 0, int64_t(next) - start), 2,
                         rules::kTrainingBarLowest);
    // The gain fills the gap the value leaves in its middle: it is a piece of that text, so it
    // is placed on the value's label.
    Ptr<Label> gainLabel =
        pets::label(Format("+%d", add), 24, kGainColour, Vec2(0.5f, 0.5f), gainAt);
    if (value) {
        const eng::Size box = value->contentSize();
        // The label's own middle plus the offset between the two points: no shift on the first
        // drawing, 5 to the left after a tap.
        gainLabel->setPosition(Vec2(box.width / 2, box.height / 2) + (gainAt - barAt));
        value->addChild(gainLabel, 1);
    } else {
        // Without a value label the gain goes straight onto the panel, where gainAt is already a
        // panel position.
        panel->addChild(gainLabel, 4);
    }
    // The rows' places by view and language.
    float labelX = 585, iconX = en ? 720 : 700;
    Vec2 anchor(0, 0.5f);
    // Japanese keeps the left-anchored captions at 585 in both cases. Other languages centre them
    // on 640 after a tap; on the first drawing English starts at 575 and the rest at 585.
    if (!ja && afterTap) {
        labelX = 640;
        anchor = Vec2(0.5f, 0.5f);
    } else if (en) {
        labelX = 575;
    }
    struct Row {
        const char* key;
        const char* icon;
        std::string value;
        float y;
    };
    const Row rows[] = {
        {"E_PET_TRAIN_TIME", "gameResources/ui/pet/pet_time.png", setTimeToString(pet), -25},
        {"E_PET_TRAIN_COSTS", "gameResources/ui/shop/gold_s.png",
         Format("%d", columnAt(list_->trainCosts, pet)), -70}};
    for (const Row& row : rows) {
        auto caption =
            pets::label(pets::text(row.key), 24, kRowColour, anchor, Vec2(labelX, row.y));
        if (ja) caption->setScaleX(0.6f);
        panel->addChild(caption, 2);
        pets::place(panel, row.icon, Vec2(0, 0.5f), Vec2(iconX, row.y), 2);
        panel->addChild(
            pets::label(row.value, 24, colors::white, Vec2(0.5f, 0.5f), Vec2(800, row.y)), 2);
    }
    pq::WeakLifeline weak = lifeline();
    start_ = pq::plistItem(ui("pet_start_training.png"), ui("pet_start_training_sel.png"),
                           ui("pet_start_training_not.png"), [this, weak](MenuItem*) {
                               if (pq::alive(weak)) onPetStartTraining();
                           });
    // The panel has either a start or a finish button, and the other pointer is cleared so that
    // its null check stops code from enabling a button that is no longer shown.
    finish_ = nullptr;
    if (start_) {
        start_->setPosition(Vec2(710, -160));
        auto menu = Menu::create({start_});
        menu->setPosition(Vec2(0, 0));
        panel->addChild(menu, 3);
    }
}

void PetTraining::initialTraining() {
    // Guards against a time reply that comes when no pet is known to be training, or after the
    // list has become shorter.
    if (trainingIndex_ < 0 || trainingIndex_ >= petCount_) return;
    trainingView_ = true;
    drawHead(trainingIndex_, ui("pet_remaining_time.png"), Vec2(580, 170));
    Node* panel = right_.get();
    const bool ja = pets::language() == "ja";
    // This label and the price below are created empty; the call at the end of the method fills
    // them in.
    timeLabel_ = pets::label("", 64, kTimeColour, Vec2(0, 0.5f), Vec2(590, 60));
    panel->addChild(timeLabel_, 2);
    auto caption = pets::label(pets::text("E_PET_ACCELERATED_COSTS"), 24, colors::white,
                               Vec2(0.5f, 0.5f), Vec2(ja ? 660 : 650, -50));
    caption->setScale(ja ? 1.2f : 1.3f);
    panel->addChild(caption, 2);
    pets::place(panel, "gameResources/ui/shop/tickets_s.png", Vec2(0.5f, 0.5f),
                Vec2(ja ? 770 : 750, -50), 2);
    priceLabel_ = pets::label("", 24, colors::white, Vec2(0, 0.5f), Vec2(ja ? 800 : 780, -50));
    priceLabel_->setScale(ja ? 1.2f : 1.3f);
    panel->addChild(priceLabel_, 2);
    pq::WeakLifeline weak = lifeline();
    start_ = nullptr;
    finish_ = pq::plistItem(ui("Completed_training.png"), ui("Completed_training_sel.png"),
                            ui("Completed_training_not.png"), [this, weak](MenuItem*) {
                                if (pq::alive(weak)) onCompletedImmediately();
                            });
    if (finish_) {
        finish_->setPosition(Vec2(710, -160));
        auto menu = Menu::create({finish_});
        menu->setPosition(Vec2(0, 0));
        panel->addChild(menu, 3);
    }
    // Needs the labels and trainingView_ set beforehand. It also starts the one-second timer.
    updateShowTrainingLeftTime(0);
}

// Takes one second off per call and schedules the next. The direct call from initialTraining
// counts too, so a reply of 60 seconds first shows 00:00:59.
void PetTraining::updateShowTrainingLeftTime(float) {
    // A direct call can come while the timer is waiting; cancelling it first starts the second
    // afresh.
    unschedule(&PetTraining::updateShowTrainingLeftTime);
    // Nothing is scheduled after this, so the completion is sent once per countdown. From 1 second
    // left, the label shows 00:00:00 and the next tick sends it.
    if (secondsLeft_ <= 0) {
        Send(std::make_unique<PetCompletionTraining>(), true, true);
        return;
    }
    --secondsLeft_;
    if (trainingView_) {
        if (timeLabel_) timeLabel_->setString(setUpdateTimeToString(secondsLeft_));
        // The price for finishing now is worked out again each second from the time left and the
        // full price in the reply.
        if (priceLabel_)
            priceLabel_->setString(Format("%d", rules::finishNowPrice(secondsLeft_, fullPrice_)));
    }
    schedule(&PetTraining::updateShowTrainingLeftTime, 1.0f);
}

// Splits into hours, minutes and seconds: 3725 gives "01:02:05". Negative input is shown as zero.
std::string PetTraining::setUpdateTimeToString(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
           twoDigits(seconds % 60);
}

// The training time comes in whole minutes, so the seconds are fixed text: 90 gives "01:30:00".
std::string PetTraining::setTimeToString(int index) const {
    const int minutes = std::max(columnAt(list_->trainMinutes, index), 0);
    return twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60) + ":00";
}

void PetTraining::onPetStartTraining() {
    pets::click();
    sparkleOn_ = true;
    // The refusal comes before the list and the button are locked, so both stay usable.
    if (inTraining_) return pets::fade(pets::text("E_PET_ONLY_ONE_IN_TRAINING"));
    setListTouch(false);
    if (start_) start_->setEnabled(false);
    // With too little gold no training is sent yet; the price reply decides between the diamond
    // offer and the recharge prompt.
    if (pets::roleGold() < goldPrice_) {
        Send(std::make_unique<SystemGetItemPriceAndVip>(), true, true);
        return;
    }
    auto train = std::make_unique<SendTrainPetId>();
    train->petId = petToTrain_;
    train->accelerate = rules::kPayGold;
    Send(std::move(train), true, true);
    // The message is built from the list as it stands before the training: level 4 with a gain of
    // 2 is formatted with 6 and 2. A gain of zero prepares none.
    const int added = columnAt(list_->trainLevelGain, shown_);
    if (added > 0)
        pendingUpgrade_ =
            Format(pets::text("E_PET_UPGRADE"), columnAt(list_->levels, shown_) + added, added);
}

void PetTraining::diamondTrainClicked() {
    pets::click();
    if (pets::roleDiamonds() < diamondPrice_) return showPurchaseLayer();
    auto train = std::make_unique<SendTrainPetId>();
    train->petId = petToTrain_;
    train->accelerate = rules::kPayDiamonds;
    Send(std::move(train), true, true);
    const int added = columnAt(list_->trainLevelGain, shown_);
    if (added > 0)
        pendingUpgrade_ =
            Format(pets::text("E_PET_UPGRADE"), columnAt(list_->levels, shown_) + added, added);
}

void PetTraining::ExitPayLayer() {
    if (start_) start_->setEnabled(true);
}

void PetTraining::onCompletedImmediately() {
    pets::click();
    setListTouch(false);
    sparkleOn_ = false;
    clearSparkles();
    // The price is read back from the label so that the check uses the figure the player sees. An
    // empty or non-numeric label leaves it at 0. It serves for this check only and is not part of
    // the message sent.
    int price = 0;
    if (priceLabel_) {
        const std::string& shown = priceLabel_->string();
        std::from_chars(shown.data(), shown.data() + shown.size(), price);
    }
    if (finish_) finish_->setEnabled(false);
    if (pets::roleDiamonds() < price) return showPurchaseLayer();
    Send(std::make_unique<PetCompletionTraining>(), true, true);
}

void PetTraining::clearSparkles() {
    for (const Ptr<Node>& sparkle : sparkles_)
        sparkle->removeFromParent();
    sparkles_.clear();
}

void PetTraining::bgAni() {
    Ptr<zrQoxSprite> sparkle = WAnimationManagerQox::createAnime("uieffect", "effect1", 1, 0.1f);
    if (!sparkle) return;
    pq::Random48& random = pq::random();
    // Drawn in separate steps so that the order is fixed; as arguments of one call, the order of
    // evaluation would not be.
    const int32_t r1 = random.lrand48(), r2 = random.lrand48(), r3 = random.lrand48();
    sparkle->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The remainders keep x within 430 to 579 and y within 270 to 285, and the scale below between
    // 0.6 and 1.0.
    sparkle->setPosition(Vec2(430 + float(r1 % 150), 270 + float(r2 % 16)));
    sparkle->setScale(0.6f + float(r3 % 5) / 10);
    addChild(sparkle, 6);
    // Kept so that update can remove the sparkle when its animation ends and clearSparkles can
    // remove it earlier.
    sparkles_.push_back(sparkle);
}

void PetTraining::update(float dt) {
    if (petCount_ < 1) return;
    const bool training = columnAt(list_->training, shown_) == 1;
    if (sparkleOn_) {
        if (training) {
            sparkleTime_ += dt;
            // Counts from the previous sparkle, so the first one appears only after a full
            // interval.
            if (sparkleTime_ - lastSparkle_ >= kSparkleSeconds) {
                lastSparkle_ = sparkleTime_;
                bgAni();
            }
        } else {
            // Resets the clock while another pet is shown, so coming back to the pet in training
            // starts with a full interval.
            sparkleTime_ = lastSparkle_ = 0;
        }
    }
    // Sparkles belong only to the pet in training. With sparkleOn_ off but that pet still shown,
    // no new ones appear and the existing ones play to their end below.
    if (!training) return clearSparkles();
    std::erase_if(sparkles_, [](const Ptr<Node>& sparkle) {
        auto* tile = dynamic_cast<zrQoxSprite*>(sparkle.get());
        if (tile && !tile->isCurrentAnimationDone()) return false;
        // Detached from the screen before its entry is erased; dropping the entry alone would
        // leave the finished sparkle among the layer's children.
        sparkle->removeFromParent();
        return true;
    });
}
