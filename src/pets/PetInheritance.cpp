/*
 * Runs the inheritance screen on a candidate list and two optional slots. The list reply fills
 * candidates_, a tap on a row moves that pet into the receiving slot first and the giving slot
 * second, and a tap on a slot moves its pet back. A pet is therefore in just one of these three
 * places at a time. After such a move both halves are redrawn, and drawing the right half also
 * computes the preview values. The success reply later writes those same values into the receiver,
 * so what the player saw is what the screen keeps.
 */
#include "pets/PetInheritance.h"

#include "base/Format.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "pets/PetDrawing.h"
#include "pets/PetItem.h"
#include "pets/Scene_SelectPet.h"
#include "protocol/Columns.h"
#include "protocol/pet/PetRules.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScrollMenu.h"
#include "ui/zrQoxDirector.h"
#include "widgets/NoticeBoxes.h"

#include <algorithm>

using namespace eng;
namespace pets = pq::pets;
namespace rules = pq::pet_rules;

namespace {

constexpr const char* kUi = "gameResources/ui/pet/";
constexpr const char* kSlot = "gameResources/ui/strengthen/Item_icon_bg.png";
const Color3B kGreen{0, 255, 0};
const Color3B kGain{127, 255, 0};
// The answer code that onPetHeritage takes as consent; another code only plays the click.
constexpr int kOkCode = 2;
// A slot's button, glow and pet picture are all placed from the same point, so changing it moves
// the three together.
const Vec2 kLowerSlot{400, -60};
const Vec2 kUpperSlot{400, 150};

std::string ui(const char* name) {
    return kUi + std::string(name);
}

/// The rows that every column of the reply holds.
size_t inheritanceRows(const PetGetInteritanceListOk& l) {
    // Taking the shortest column keeps transDataToVector's indexing in range when the columns
    // differ: 5 ids with 4 names give 4 rows, and the fifth pet is dropped.
    size_t n = l.petIds.size();
    for (size_t size :
         {l.names.size(), l.pictures.size(), l.levels.size(), l.hpMax.size(), l.attackMax.size(),
          l.defenseMax.size(), l.hp.size(), l.attack.size(), l.defense.size(),
          l.inheritanceGiven.size(), l.inheritanceReceived.size(), l.column14.size(),
          l.hpGains.size(), l.attackGains.size(), l.defenseGains.size(), l.hpBonuses.size(),
          l.attackBonuses.size(), l.defenseBonuses.size()})
        n = std::min(n, size);
    return n;
}

} // namespace

Ptr<Scene> PetInheritance::scene(int tag) {
    return pq::screenScene<PetInheritance>(tag);
}

Ptr<PetInheritance> PetInheritance::node() {
    return Ptr<PetInheritance>::adopt(new PetInheritance());
}

void PetInheritance::onEnter() {
    WUtil::setFPS();
    PetLayerFrame::onEnter();
    // The glows of the slots follow the slots through update, so without this they would all stay
    // as they were made.
    scheduleUpdate();
}

void PetInheritance::onExit() {
    WUtil::resetFPS();
    unscheduleUpdate();
    PetLayerFrame::onExit();
}

void PetInheritance::onExitClick() {
    pets::click();
    Ptr<Scene> next = Scene_SelectPet::scene(pq::SceneTag::SelectPet);
    // The index is set before the scene is shown, so that the entry opens on the inheritance card
    // the player came from.
    if (Scene_SelectPet* entry = Scene_SelectPet::of(next.get()))
        entry->setCurrentIndex(Scene_SelectPet::Inheritance);
    if (next) zrQoxDirector::sharedDirector()->replaceScene(next.get());
}

void PetInheritance::registerProcessProtocol() {
    on<PetGetInteritanceListOk>([this](PetGetInteritanceListOk& reply) {
        pets::endLoading();
        transDataToVector(reply);
    });
    // The reply's own content is not read. The receiver takes the preview values that the last
    // initialRight computed, and the changes go to the copies in the slots, which are what
    // giveBack later returns to the list.
    on<PetInheritageOk>([this](PetInheritageOk&) {
        pets::endLoading();
        if (receiver_) {
            receiver_->level = newLevel_;
            receiver_->hp = newHp_;
            receiver_->attack = newAttack_;
            receiver_->defense = newDefense_;
            receiver_->received = 1;
        }
        if (giver_) giver_->given = 1;
        buttonFlag_ = false;
        // The two marks must be set before this redraw: with both slots filled, initialRight works
        // out buttonFlag_ again from them, and that is what keeps the button hidden for a finished
        // pair.
        initialRight(0);
        WuiHelper::showMessage(pets::text("E_INHERITANCE_SUCCESS"));
    });
    on<PetGetIntroduceOk>([this](PetGetIntroduceOk& reply) {
        pets::endLoading();
        addIntroduceButton(reply.inheritanceIntroduction);
    });
}

void PetInheritance::sendProtocol() {
    Send(std::make_unique<PetGetInteritanceList>(), true, true);
    Send(std::make_unique<PetGetIntroduce>(), true, true);
}

void PetInheritance::transDataToVector(const PetGetInteritanceListOk& l) {
    // A second list replaces the first: the candidates and both slots start again.
    candidates_.clear();
    giver_.reset();
    receiver_.reset();
    price_ = l.inheritPrice;
    const size_t n = inheritanceRows(l);
    for (size_t i = 0; i < n; ++i) {
        // A pet that has done only one of the two stays listed, because it can still fill the
        // other slot; onSelectPetItem refuses it for the wrong one.
        if (l.inheritanceGiven[i] != 0 && l.inheritanceReceived[i] != 0) continue;
        PetInheriInfo p;
        p.id = l.petIds[i];
        p.name = l.names[i];
        p.picture = l.pictures[i];
        p.level = l.levels[i];
        p.hpBase = l.hpMax[i];
        p.attackBase = l.attackMax[i];
        p.defenseBase = l.defenseMax[i];
        p.hp = l.hp[i];
        p.attack = l.attack[i];
        p.defense = l.defense[i];
        p.given = l.inheritanceGiven[i];
        p.received = l.inheritanceReceived[i];
        // initialLeft compares this value with 1 to decide whether the row gets its second line.
        p.played = l.column14[i];
        p.hpGrowth = l.hpGains[i];
        p.attackGrowth = l.attackGains[i];
        p.defenseGrowth = l.defenseGains[i];
        p.hpCulture = l.hpBonuses[i];
        p.attackCulture = l.attackBonuses[i];
        p.defenseCulture = l.defenseBonuses[i];
        // Pets keep the order of the reply, as nothing here sorts them. The place that giveBack
        // finds suits a list that runs from high to low level.
        candidates_.push_back(std::move(p));
    }
    items_.clear();
    initialLeft();
    initialRight(0);
}

// A row's tag is its index in candidates_, and onSelectPetItem finds the pet by it, so the rows
// must be rebuilt after each insert or erase. With pets A, B and C, taking B away moves C to index
// 1, and an old row would still say 2.
void PetInheritance::initialLeft() {
    clearRows();
    pq::WeakLifeline weak = lifeline();
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const PetInheriInfo& p = candidates_[i];
        PetItem* row = addRow(static_cast<int>(i), [this, weak](MenuItem* sender) {
            // The lifeline is tested before the screen is touched, so a tap handled after the
            // screen has gone does nothing.
            if (pq::alive(weak)) onSelectPetItem(sender->tag());
        });
        row->setText1(p.name);
        row->setIcon(p.picture);
        row->addLevelSign(p.level, 1);
        row->petId = p.id;
        if (p.played == 1) row->setText2(pets::text("E_PET_PLAYED_IN"));
    }
    if (leftMenu_) leftMenu_->alignItemsVerticallyWithPadding(0, true);
    if (!candidates_.empty()) markRow(0);
}

// The receiving slot has priority whenever it is empty: if the receiver goes back while the giver
// stays, the next tap fills the receiving slot again. A placed pet leaves candidates_, which keeps
// it from being chosen for both slots. A refused tap moves nothing, though both halves are still
// redrawn.
void PetInheritance::onSelectPetItem(int row) {
    if (row < 0 || static_cast<size_t>(row) >= candidates_.size()) return;
    const PetInheriInfo picked = candidates_[static_cast<size_t>(row)];
    if (!receiver_) {
        if (picked.received != 0) {
            pets::fade(pets::text("E_NITICE_PET_NO_BE_INHERITAGED"));
        } else {
            receiver_ = picked;
            candidates_.erase(candidates_.begin() + row);
        }
    } else if (!giver_) {
        if (picked.given != 0) {
            pets::fade(pets::text("E_NOTICE_PET_NO_INHERITANCE"));
        } else {
            giver_ = picked;
            candidates_.erase(candidates_.begin() + row);
        }
    } else {
        pets::fade(pets::text("E_SLOTS_FULL_NO_PLACED_PETS"));
    }
    items_.clear();
    initialLeft();
    initialRight(row);
}

void PetInheritance::giveBack(std::optional<PetInheriInfo>& slot) {
    if (!slot) return;
    // The comparison is strict, so a returning pet goes behind those of its own level: 40 put back
    // into 50, 40, 30 lands just before 30. When no candidate is lower, it goes to the end.
    auto at = std::find_if(candidates_.begin(), candidates_.end(),
                           [&](const PetInheriInfo& c) { return c.level < slot->level; });
    candidates_.insert(at, *slot);
    // The slot is emptied only after the insert, since both the search and the copy read from it.
    slot.reset();
    items_.clear();
    initialLeft();
    initialRight(0);
}

void PetInheritance::onSpriteClickUp() {
    giveBack(giver_);
}

void PetInheritance::onSpriteClickDown() {
    giveBack(receiver_);
}

// Draws the right half anew from the two slots. The preview values are set by the drawing steps,
// so when there is no panel they keep what they held before.
void PetInheritance::initialRight(int) {
    clearRight();
    Node* panel = right_.get();
    if (!panel) return;
    pq::WeakLifeline weak = lifeline();
    // Makes one slot's button in a menu of its own. The button lies at depth 1, the glow at 2 and
    // the pet picture at 3, so the pet covers both.
    auto slotButton = [&](Vec2 at, void (PetInheritance::*handler)()) {
        auto button = pq::plistItem(kSlot, kSlot, kSlot, [this, weak, handler](MenuItem*) {
            if (pq::alive(weak)) (this->*handler)();
        });
        if (!button) return button;
        button->setPosition(at);
        auto menu = Menu::create({button});
        menu->setPosition(Vec2(0, 0));
        panel->addChild(menu, 1);
        return button;
    };
    slotButton(kLowerSlot, &PetInheritance::onInheriPetClickCallback);
    slotButton(kUpperSlot, &PetInheritance::onIBeInheritedClickCallback);
    auto glow = [&](Vec2 at) -> Ptr<Node> {
        Ptr<zrQoxSprite> effect =
            WAnimationManagerQox::createAnime("uieffect", "effect3", -1, 0.2f);
        if (!effect) return nullptr;
        const Size size = effect->contentSize();
        // Placed by its lower left corner, so that the unscaled glow is centred on the slot.
        effect->setAnchorPoint(Vec2(0, 0));
        effect->setScale(1.2f);
        effect->setPosition(Vec2(at.x - size.width / 2, at.y - size.height / 2));
        panel->addChild(effect, 2);
        return effect;
    };
    lowerGlow_ = glow(kLowerSlot);
    upperGlow_ = glow(kUpperSlot);
    // The order matters: initialRightSecond sets the preview to the receiver's present values, and
    // initialRightFirst replaces them once there is a giver too. The other way round, the
    // inherited values would be lost.
    initialRightSecond();
    initialRightFirst();
    const std::string& lang = pets::language();
    const bool ja = lang == "ja";
    std::string hint;
    if (!receiver_)
        hint = pets::text("E_PET_BE_INHERITAGE");
    else if (!giver_)
        hint = pets::text("E_PET_INHERITAGE");
    // Only the Japanese hint is wrapped, to half the window's width less a margin. With both slots
    // filled the hint is empty.
    const float size = ja ? 32 : (lang == "pt" || lang == "en") ? 28 : 48;
    Ptr<Label> label;
    const float s = pq::ui::contentScale();
    if (ja)
        label = Label::create(hint, pets::kFont, size / s,
                              Size(Director::instance().winSize().width / 2 - 40 / s, 0),
                              TextAlign::Center);
    else
        label = Label::create(hint, pets::kFont, size / s);
    label->setColor(kGreen);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(Vec2(ja ? 570 : 590, -190));
    panel->addChild(label, 3);
    // Picking refuses a receiver that has received and a giver that has given, so a newly placed
    // pair shows the button. The success reply sets both marks and hides it.
    if (receiver_ && giver_) {
        // Fixed: either flag set means the pair is done, not only both.
        buttonFlag_ = !(giver_->given == 1 || receiver_->received == 1);
        addInheritanceBottomButton();
    }
}

// Its caller, initialRight, has already checked the panel, so right_ is used here without another
// test.
void PetInheritance::initialRightSecond() {
    if (!receiver_) return;
    Node* panel = right_.get();
    const PetInheriInfo& r = *receiver_;
    if (Node* picture =
            pets::place(panel, pets::serverPicture(r.picture), Vec2(0.5f, 0.5f), kUpperSlot, 3))
        picture->setScale(1.2f);
    panel->addChild(
        pets::label(Format("LV.%d", r.level), 24, colors::white, Vec2(0.5f, 0.5f), Vec2(530, 190)),
        3);
    struct Row {
        const char* title;
        int32_t current, base;
        float y;
    };
    const Row rows[] = {{"E_PET_HP", r.hp, r.hpBase, 80},
                        {"E_PET_ATTACK", r.attack, r.attackBase, 15},
                        {"E_PET_DEFENSE", r.defense, r.defenseBase, -50}};
    for (const Row& row : rows)
        setProgressTimer(pets::text(row.title), Format("%d", row.current), Vec2(650, row.y),
                         rules::barPercent(row.current, 0, row.base), 0, rules::kBarLowest);
    newHp_ = r.hp;
    newAttack_ = r.attack;
    newDefense_ = r.defense;
    newLevel_ = r.level;
    if (Node* arrow = pets::place(panel, ui("pet_arrow.png"), Vec2(0.5f, 0.5f), Vec2(610, 190), 3))
        arrow->setRotation(270);
}

void PetInheritance::initialRightFirst() {
    if (!giver_) return;
    Node* panel = right_.get();
    const PetInheriInfo& g = *giver_;
    if (Node* picture =
            pets::place(panel, pets::serverPicture(g.picture), Vec2(0.5f, 0.5f), kLowerSlot, 3))
        picture->setScale(1.2f);
    if (Node* arrow = pets::place(panel, ui("pet_arrow.png"), Vec2(0.5f, 0.5f), Vec2(400, 45), 3))
        arrow->setRotation(180);
    // A giver can be alone here after the receiver was sent back; then only its picture and the
    // arrow are drawn.
    if (!receiver_) return;
    const PetInheriInfo& r = *receiver_;
    // The new level comes before the rows because each inherited value is computed from it.
    newLevel_ = rules::inheritedLevel(g.level, r.level);
    panel->addChild(
        pets::label(Format("LV.%d", newLevel_), 24, kGreen, Vec2(0.5f, 0.5f), Vec2(700, 190)), 3);
    // Each row carries a pointer to the preview field it fills, so one loop serves all three
    // values.
    struct Row {
        int32_t growth, base, culture, current, giverCulture;
        int32_t* result;
        float y;
    };
    const Row rows[] = {
        {r.hpGrowth, r.hpBase, r.hpCulture, r.hp, g.hpCulture, &newHp_, 80},
        {r.attackGrowth, r.attackBase, r.attackCulture, r.attack, g.attackCulture, &newAttack_, 15},
        {r.defenseGrowth, r.defenseBase, r.defenseCulture, r.defense, g.defenseCulture,
         &newDefense_, -50}};
    for (const Row& row : rows) {
        // Only the culture value comes from the giver; growth, base, culture and current value are
        // the receiver's. The gain is just shown, while the value is kept for the success reply.
        const rules::InheritedValue v = rules::inheritedValue(
            newLevel_, row.growth, row.base, row.culture, row.current, row.giverCulture);
        *row.result = v.value;
        panel->addChild(
            pets::label(Format("+ %d", v.gain), 24, kGain, Vec2(0.5f, 0.5f), Vec2(700, row.y)), 3);
    }
}

// Called only with both slots filled. buttonFlag_ hides the button alone; the price and its
// picture stay in view after a finished inheritance.
void PetInheritance::addInheritanceBottomButton() {
    Node* panel = right_.get();
    panel->addChild(
        pets::label(Format("%d", price_), 24, colors::white, Vec2(0.5f, 0.5f), Vec2(440, -180)), 3);
    pets::place(panel, "gameResources/ui/shop/tickets_s.png", Vec2(0.5f, 0.5f), Vec2(400, -180), 3);
    pq::WeakLifeline weak = lifeline();
    heritage_ = pq::plistItem(ui("pet_heritage.png"), ui("pet_heritage_sel.png"),
                              ui("pet_heritage_not.png"), [this, weak](MenuItem*) {
                                  if (pq::alive(weak)) onPetHeritage();
                              });
    if (!heritage_) return;
    heritage_->setPosition(Vec2(700, -190));
    heritage_->setVisible(buttonFlag_);
    auto menu = Menu::create({heritage_});
    menu->setPosition(Vec2(0, 0));
    panel->addChild(menu, 3);
}

// heritage_ can still hold the button of an earlier drawing, so being visible is not enough: its
// menu must also hang directly on the present panel.
bool PetInheritance::buttonShown() const {
    return heritage_ && heritage_->isVisible() && heritage_->parent() &&
           heritage_->parent()->parent() == right_.get();
}

void PetInheritance::onPetHeritage() {
    pets::click();
    if (!giver_ || !receiver_) return;
    // Having exactly the price is enough: at a price of 100, 99 diamonds lead to the purchase
    // layer and 100 to the question.
    if (pets::roleDiamonds() < price_) return showPurchaseLayer();
    pq::NoticeReply reply;
    reply.owner = lifeline();
    reply.onAnswer = [this](int code) {
        pets::click();
        if (code == kOkCode) onHeritageOkClick();
    };
    // The client text must take its values in this order: giver's name, receiver's name, price.
    pq::sendNotice(
        Format(pets::text("E_NOTICE_PET_IHERITAGE"), giver_->name, receiver_->name, price_),
        WNotifyManager::kMessageBox, std::move(reply));
}

void PetInheritance::onHeritageSend() {
    // The slots are tested again because the answer arrives later than the tap that asked the
    // question.
    if (!giver_ || !receiver_) return;
    auto request = std::make_unique<PetPetInheritance>();
    // The giver goes first and the receiver second; swapping them would reverse the inheritance.
    request->petId1 = giver_->id;
    request->petId2 = receiver_->id;
    Send(std::move(request), true, true);
}

// The upper slot glows while the receiver is missing and the lower one once it is placed; with
// both pets in place both glow. A giver alone lights only the upper slot. If either glow could not
// be made, the other is left as it is.
void PetInheritance::update(float) {
    if (!lowerGlow_ || !upperGlow_) return;
    lowerGlow_->setVisible(receiver_.has_value());
    upperGlow_->setVisible(!receiver_ || giver_);
}
