/*
 * Runs the pet screen: a column of slots on the left, the chosen pet's details on the right, and
 * buttons to send it into battle, train it or raise it. Two limits split the slots: rows below the
 * pet count hold pets, rows below the open count are empty, and the rest are locked. Drawing and
 * tapping must agree on that split. A tap on a locked slot asks the server for the price, the
 * reply opens a confirming box, and accepting it sends the real request. The row and id of the
 * chosen pet are kept for the buttons.
 */
#include "pets/PetCenter.h"

#include "base/Format.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "pets/PetCulture.h"
#include "pets/PetDrawing.h"
#include "pets/PetItem.h"
#include "pets/PetTraining.h"
#include "pets/Scene_SelectPet.h"
#include "protocol/Columns.h"
#include "protocol/pet/PetRules.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "ui/zrQoxDirector.h"
#include "widgets/RechargeTipLayer.h"

#include <algorithm>

using namespace eng;
namespace pets = pq::pets;
namespace rules = pq::pet_rules;
using pq::columnAt;

namespace {

constexpr const char* kUi = "gameResources/ui/pet/";
constexpr const char* kEmptySlot = "battle/pet_card/pet_card_head_not2.png";
constexpr const char* kLockedSlot = "battle/pet_card/pet_card_head_not.png";
constexpr const char* kLock = "gameResources/ui/pet/pet_role_bg_not.png";
constexpr const char* kTipBack = "gameResources/ui/property/property_bg.png";

std::string ui(const char* name) {
    return kUi + std::string(name);
}

} // namespace

Ptr<Scene> PetCenter::scene(int tag) {
    return pq::screenScene<PetCenter>(tag);
}

Ptr<PetCenter> PetCenter::node() {
    return Ptr<PetCenter>::adopt(new PetCenter());
}

void PetCenter::onEnter() {
    kvt_global& g = WKVT_GLOBAL;
    PetLayerFrame::onEnter();
    WUtil::setFPS();
    // The guide is drawn only while the tutorial stands at this screen's step; the culture button
    // clears it and moves the tutorial on.
    if (g.teachRunning && g.teachStep == kGuideStage) {
        const float s = pq::ui::contentScale();
        createGuide(this, Rect(552 / s, 40 / s, 170 / s, 82 / s),
                    pets::text("E_TEACH_PET_DIALOG_3"), Vec2(0, 0), -40 / s, kAbove, true, 3);
        createGuideAni(this, Rect(637 / s, 82.7f / s, 190, 142), true, 1);
        createGuideFinger(this, Rect(622 / s, 0, 0, 0), 3);
    }
}

void PetCenter::onExit() {
    // Undoes the frame rate set on entering, so the two calls must stay paired.
    WUtil::resetFPS();
    PetLayerFrame::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    WMusic::shareMusic().PlayBackGroundMusic(pets::kMusic);
}

void PetCenter::registerProcessProtocol() {
    PetLayerFrame::registerProcessProtocol();
    on<PetReceiveOpenBarInfo>([this](PetReceiveOpenBarInfo& info) {
        pets::endLoading();
        // Kept beyond this reply because the confirm handler later compares it with the player's
        // diamonds.
        slotPrice_ = info.value1;
        const bool ja = pets::language() == "ja";
        // The box is added to the running scene, not to this screen, and can outlast it. The weak
        // handle lets the button do nothing once the screen is gone.
        pq::WeakLifeline weak = lifeline();
        // In Japanese a single text carries the price and fills the box alone. The other languages
        // put the price in the first text and pass the second one as a separate piece.
        auto box = RechargeTipLayer::createTipsBox(
            Format(pets::text(ja ? "E_PET_BAR_NOT_OPEN2" : "E_PET_BAR_NOT_OPEN1"), slotPrice_), "",
            ja ? "" : pets::text("E_PET_BAR_NOT_OPEN2"),
            ja ? RechargeTipLayer::kMessageOnly : RechargeTipLayer::kMessageIconSecond,
            RechargeTipLayer::kOkButton, weak, [this, weak](int, int, int) {
                if (pq::alive(weak)) diamondOpenBarClicked();
            });
        if (box)
            if (Scene* running = Director::instance().runningScene()) running->addChild(box, 100);
    });
    on<PetBarOpenOk>([this](PetBarOpenOk&) {
        pets::endLoading();
        pets::fade(pets::text("E_PET_OPENBAR_OK"));
        // The server confirmed one more slot, so the count is raised locally and the column
        // redrawn. The cap keeps it within the rows drawn: at the full count another reply changes
        // nothing.
        openSlots_ = std::min(openSlots_ + 1, kCentreRows);
        items_.clear();
        initialLeft();
    });
}

void PetCenter::addMenuButton() {
    const float w = Director::instance().winSize().width;
    struct Button {
        const char *normal, *selected, *disabled;
        float x;
        void (PetCenter::*handler)();
        eng::Ptr<MenuItemSprite> PetCenter::*slot;
    };
    // Each entry pairs a button's pictures and position with the method it calls and the member
    // that stores it, so one loop builds all three. They stand 200 apart, counted from the right
    // edge of the window.
    const Button buttons[] = {
        {"gameResources/ui/pet/pet_button_train.png",
         "gameResources/ui/pet/pet_button_train_sel.png",
         "gameResources/ui/pet/pet_button_train_not.png", w - 120, &PetCenter::onPetTrainClicked,
         &PetCenter::train_},
        {"gameResources/ui/pet/pet_button_culture.png",
         "gameResources/ui/pet/pet_button_culture_sel.png",
         "gameResources/ui/pet/pet_button_culture_not.png", w - 320,
         &PetCenter::onPetCultureClicked, &PetCenter::culture_},
        {"gameResources/ui/pet/pet_button_attack.png",
         "gameResources/ui/pet/pet_button_attack_sel.png",
         "gameResources/ui/pet/pet_button_attack_not.png", w - 520, &PetCenter::onPetAttackClicked,
         &PetCenter::play_},
    };
    for (const Button& b : buttons) {
        // Copied so that the callback holds the method pointer by value; the table is local and
        // gone by the time a button is pressed.
        auto handler = b.handler;
        auto button = WuiHelper::addSingleButton(
            this, b.normal, b.selected, b.disabled,
            [this, handler](MenuItem*) { (this->*handler)(); }, Vec2(b.x, 80), 4);
        if (button) {
            button->setScaleX(0.8f);
            // Off until the rows or a pet's details have been drawn, since the handlers read the
            // pet list and the chosen row.
            button->setEnabled(false);
        }
        this->*b.slot = button;
    }
}

void PetCenter::enableButtons(bool on) {
    for (MenuItemSprite* button : {play_.get(), culture_.get(), train_.get()})
        if (button) button->setEnabled(on);
}

void PetCenter::initialLeft() {
    clearRows();
    // With no pets the column stays blank: not even the empty or locked slots are drawn.
    if (petCount_ >= 1) {
        pq::WeakLifeline weak = lifeline();
        for (int i = 0; i < kCentreRows; ++i) {
            PetItem* row = addRow(i, [this, weak](MenuItem* sender) {
                if (pq::alive(weak)) onSelectPetItem(sender->tag());
            });
            // With 2 pets and 4 open slots, rows 0 and 1 show pets, rows 2 and 3 the empty
            // picture, and rows from 4 on the lock.
            if (i < petCount_) {
                fillPetRow(row, i);
            } else if (i < openSlots_) {
                row->setIcon(kEmptySlot);
            } else {
                row->setIsLocked(kLock);
                row->setIcon(kLockedSlot);
            }
        }
        leftMenu_->alignItemsVerticallyWithPadding(0, true);
    }
    enableButtons(true);
}

void PetCenter::initialRight(int index) {
    // A row without a pet leaves the earlier choice and its panel as they are.
    if (index < 0 || index >= petCount_) return;
    chosen_ = index;
    markRow(index);
    // The battle request names the pet by id, while the other screens are handed the row, so both
    // are kept and must change together.
    chosenId_ = columnAt(list_->petIds, index);
    const std::string& lang = pets::language();
    const bool advanced = columnAt(list_->advanced, index) != 0;
    HeadLook head;
    head.name = Vec2(305, 145);
    // English always takes the smaller size 10; Portuguese takes it only for pets that are not
    // advanced. Everything else gets 12.
    head.nameSize = lang == "en" || (lang == "pt" && !advanced) ? 10 : 12;
    head.level = Vec2(500, 100);
    head.heading = ui("pet_basic_information.png");
    head.headingAt = Vec2(580, 150);
    drawPetHead(index, head);
    Node* panel = right_.get();
    // The references point into the pet list, so the table costs no copies but is good only while
    // that list stays unchanged, as it does during this call.
    struct Row {
        const char* title;
        const std::vector<int32_t>& current;
        const std::vector<int32_t>& most;
        float y;
    };
    const Row rows[] = {{"E_PET_HP", list_->hp, list_->hpMax, 80},
                        {"E_PET_ATTACK", list_->attack, list_->attackMax, 15},
                        {"E_PET_DEFENSE", list_->defense, list_->defenseMax, -50}};
    for (const Row& row : rows) {
        const int value = columnAt(row.current, index), most = columnAt(row.most, index);
        // The label shows current over highest, such as "35/80", and the bar is worked out from
        // the same two numbers with 0 as its lower end.
        setProgressTimer(pets::text(row.title), Format("%d/%d", value, most), Vec2(690, row.y),
                         rules::barPercent(value, 0, most), 0, rules::kBarLowest);
    }
    auto skill = pets::label(columnAt(list_->skillLabels, index), 24, Color3B{0, 0, 0},
                             Vec2(0.5f, 0.5f), Vec2(700, -170));
    panel->addChild(skill, 2);
    const std::string icon = pets::serverPicture(columnAt(list_->skillIcons, index));
    pq::WeakLifeline weak = lifeline();
    // Set to null when the pet has no skill picture, so the touch handler cannot test against the
    // button of the pet shown before.
    skillButton_ =
        icon.empty() ? nullptr : pq::plistItem(icon, icon, icon, [this, weak](MenuItem*) {
            if (pq::alive(weak)) SkillMenuClicked();
        });
    if (skillButton_) {
        skillButton_->setTag(index);
        skillButton_->setScale(1.2f);
        auto menu = Menu::create({skillButton_});
        menu->setPosition(Vec2(700, -110));
        panel->addChild(menu, 2);
    }
    addSkillIconLayer(columnAt(list_->skillDescriptions, index));
    // Needed after a tap on an empty slot, which switches the buttons off.
    enableButtons(true);
}

void PetCenter::addSkillIconLayer(const std::string& description) {
    // The tip hangs on the screen itself, not on the right panel, so the previous pet's tip has to
    // be taken off here or it would stay underneath the new one.
    if (skillText_) skillText_->removeFromParent();
    if (skillBack_) skillBack_->removeFromParent();
    const float s = pq::ui::contentScale();
    const bool en = pets::language() == "en";
    skillText_ = Label::create(description, pets::kFont, (en ? 20 : 24) / s, Size(240 / s, 0),
                               TextAlign::Left);
    skillText_->setColor(Color3B{0, 0, 0});
    // Anchored at the bottom right corner, so a longer text grows to the left and upwards. The
    // background uses the same corner, set a little further out.
    skillText_->setAnchorPoint(Vec2(1, 0));
    skillText_->setPosition(Vec2(755, 230));
    skillText_->setVisible(false);
    if (Ptr<NineSlice> back = NineSlice::create(kTipBack)) {
        const Size original = back->originalSize();
        back->setCentre(Rect(10, 10, std::max(1.0f, original.width - 20),
                             std::max(1.0f, original.height - 20)));
        back->setAnchorPoint(Vec2(1, 0));
        back->setPosition(Vec2(780, 200));
        const Size own = back->contentSize(), text = skillText_->contentSize();
        if (own.width > 0 && own.height > 0) {
            // Scales the background to 1.2 times the text, but never below 1.2. Text 240 wide on a
            // picture 100 wide gives 2.88; text 50 wide would give 0.6 and is raised to 1.2.
            back->setScaleX(std::max(1.2f, text.width / own.width * 1.2f));
            back->setScaleY(std::max(1.2f, text.height / own.height * 1.2f));
        }
        back->setVisible(false);
        skillBack_ = back;
        addChild(skillBack_, 20);
    }
    // Added beside the background and one level above it, not inside it, so the background's scale
    // does not distort the letters.
    addChild(skillText_, 21);
}

void PetCenter::SkillMenuClicked() {
    if (skillText_) skillText_->setVisible(true);
    if (skillBack_) skillBack_->setVisible(true);
}

bool PetCenter::skillTipShown() const {
    return skillText_ && skillText_->isVisible();
}

// A press away from the skill button closes the tip; a press on it leaves the tip to the button's
// own handler. The point is converted into the button's space, which takes in its position and
// enlargement.
bool PetCenter::touchBegan(Touch* touch) {
    if (skillButton_ && touch) {
        const Vec2 at = skillButton_->convertTouchToNodeSpace(touch);
        if (!skillButton_->rect().contains(at)) {
            if (skillText_) skillText_->setVisible(false);
            if (skillBack_) skillBack_->setVisible(false);
        }
    }
    return true;
}

void PetCenter::onSelectPetItem(int row) {
    pets::click();
    // Uses the same two limits as the drawing of the rows, tested in the same order.
    if (row < petCount_) {
        chosen_ = row;
        initialRight(row);
    } else if (row < openSlots_) {
        pets::fade(pets::text("E_PET_GOTO_CALLED"));
        // The previously chosen pet is still stored, so the buttons go off to keep them from
        // acting on it while an empty slot is selected.
        enableButtons(false);
    } else {
        // Only asks for the price. Nothing is bought until the player accepts the box that the
        // reply opens.
        Send(std::make_unique<PetRequestOpenBar>(), true, true);
    }
}

void PetCenter::diamondOpenBarClicked() {
    pets::click();
    // An exact match is enough: 100 diamonds pay a price of 100, while 99 lead to the purchase
    // layer and send nothing.
    if (pets::roleDiamonds() < slotPrice_) return showPurchaseLayer();
    Send(std::make_unique<PetBarOpen>(), true, true);
}

void PetCenter::onPetAttackClicked() {
    pets::click();
    // A pet already in battle gets a notice and no request is sent.
    if (columnAt(list_->inBattle, chosen_) == 1)
        return pets::fade(pets::text("E_PET_ALREADY_PLAYED"));
    auto played = std::make_unique<PetPlayed>();
    played->petId = chosenId_;
    Send(std::move(played), true, true);
}

void PetCenter::onPetTrainClicked() {
    pets::click();
    // The level that opens training comes with the pet list. At 20, a level 19 player sees the
    // notice and stays here, while level 20 goes on.
    if (pets::roleLevel() < list_->trainOpenLevel)
        return pets::fade(Format(pets::text("E_PET_OPEN_LEVEL"), list_->trainOpenLevel));
    Send(std::make_unique<PetGetIntroduce>(), true, true);
    Ptr<Scene> next = PetTraining::scene(pq::SceneTag::Untagged);
    // Handed over before the scene is shown, so the training screen knows which pet was chosen
    // here.
    if (auto* training = screenIn<PetTraining>(next.get())) training->setChosenIndex(chosen_);
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
}

void PetCenter::onPetCultureClicked() {
    pets::click();
    if (pets::roleLevel() < list_->cultureOpenLevel)
        return pets::fade(Format(pets::text("E_PET_OPEN_LEVEL"), list_->cultureOpenLevel));
    Send(std::make_unique<PetGetIntroduce>(), true, true);
    Ptr<Scene> next = PetCulture::scene(pq::SceneTag::Untagged);
    if (auto* culture = screenIn<PetCulture>(next.get())) culture->setChosenIndex(chosen_);
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
    kvt_global& g = WKVT_GLOBAL;
    // The tutorial moves on only through this button; leaving by training or by the exit keeps the
    // step, and the guide is drawn again on the next visit.
    if (g.teachRunning && g.teachStep == kGuideStage) {
        clearGuide();
        clearGuideAni();
        clearGuideFinger();
        g.teachStep = kCultureStage;
    }
}

void PetCenter::onExitClick() {
    pets::click();
    Ptr<Scene> next = Scene_SelectPet::scene(pq::SceneTag::SelectPet);
    // The entry screen's index is set to the centre entry before the switch to it.
    if (Scene_SelectPet* entry = Scene_SelectPet::of(next.get()))
        entry->setCurrentIndex(Scene_SelectPet::Centre);
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
}
