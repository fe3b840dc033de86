/*
 * Builds a two-faced pet card from a plain record and handles its taps, turns and skill button.
 * The factory creates the whole card once; later calls only switch visibility and enabled states,
 * and nothing is redrawn when the data changes. A tap raises the frame and fires both hooks, while
 * the turn and skill buttons fire only the selection hook. Only the front background is required,
 * so the methods test the other parts for null before they use them.
 */
#include "pets/CallPetItem.h"

#include "base/Format.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSlice.h"
#include "engine/TouchDispatcher.h"
#include "pets/PetDrawing.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiLayer.h"

#include <algorithm>
#include <cmath>

using namespace eng;
namespace pets = pq::pets;

namespace {

constexpr const char* kUi = "gameResources/ui/pet/";
const Color3B kBrown{77, 42, 10};
const Color3B kRed{255, 0, 0};
const Color3B kNameColour{255, 203, 1};
constexpr int kTouchPriority = -128;

std::string ui(const char* name) {
    return kUi + std::string(name);
}

/// The text of "E_PET_NEED", looked up once a run.
const std::string& needText() {
    static const std::string text = pets::text("E_PET_NEED");
    return text;
}

} // namespace

// Returns null when the front background cannot be loaded. The hook is moved in only after a
// successful build, and an empty hook is allowed because each call tests it.
Ptr<CallPetItem> CallPetItem::CallPetItemWithFile(const Look& look, int tag, SelectHook select) {
    auto card = Ptr<CallPetItem>::adopt(new CallPetItem());
    if (!card->initCallPetItemWithFile(look, tag)) return nullptr;
    card->select_ = std::move(select);
    return card;
}

CallPetItem::~CallPetItem() {
    pq::purgeUnusedPictures();
}

bool CallPetItem::initCallPetItemWithFile(const Look& look, int tag) {
    look_ = look;
    setTag(tag);
    setPositionAtAnchor(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    front_ = pq::plistSprite(ui("pet_card_bg.png"));
    if (!front_) return false;
    // The card is 20 taller than its background picture. Positions written as h minus something
    // are measured down from that raised top.
    const float w = front_->contentSize().width, h = front_->contentSize().height + 20;
    setContentSize(Size(w, h));
    front_->setAnchorPoint(Vec2(0, 0));
    front_->setPosition(Vec2(0, 0));
    addChild(front_, -1);
    const float s = pq::ui::contentScale();
    const std::string& lang = pets::language();
    const bool en = lang == "en", ja = lang == "ja", pt = lang == "pt";

    pets::place(this, pets::serverPicture(look.picture), Vec2(0.5f, 0.5f), Vec2(w / 2, h / 2), 3);
    pets::place(this, ui("pet_card_price_bg.png"), Vec2(0.5f, 0.5f), Vec2(w / 2, h - 360), 3);
    // Currency 1 takes the ticket picture; any other value falls back to the gold one.
    Node* coin = pets::place(this,
                             look.currency == 1 ? "gameResources/ui/shop/tickets_s.png"
                                                : "gameResources/ui/shop/gold_s.png",
                             Vec2(0.5f, 0.5f), Vec2(w / 2 - 62, h - 362), 4);
    currency_ = coin;
    price_ =
        pets::label(Format("%d", look.price), 24, kBrown, Vec2(0, 0.5f), Vec2(w / 2 - 40, h - 362));
    // A price the player's gold cannot meet is red, whatever the pet's currency.
    if (pets::roleGold() < look.price) price_->setColor(kRed);
    // Ownership is tested before the level, so an owned pet shows the owned text even when the
    // player is below the required level. The brown set here also undoes the red a high price may
    // have given the label.
    if (look.owned) {
        if (coin) coin->setVisible(false);
        price_->setString(pets::text("E_GET_PET_OK"));
        price_->setColor(kBrown);
        if (en) price_->setPosition(Vec2(w / 2 - 70, h - 362));
        if (ja || pt) price_->setPosition(Vec2(w / 2 - 72, h - 362));
    } else if (pets::roleLevel() < look.requiredLevel) {
        if (coin) coin->setVisible(false);
        // An unowned pet that needs level 20 shows the need text followed by "Lv20" to a level 10
        // player, in place of the price. The coin is hidden too, so the text may start further
        // left, by an amount that depends on the language.
        price_->setString(Format("%sLv%d", needText(), look.requiredLevel));
        price_->setColor(kRed);
        price_->setPosition(Vec2(w / 2 - (en ? 85 : pt ? 88 : 70), h - 360));
    }
    addChild(price_, 5);
    pets::place(this, ui(look.advanced ? "pet_advanced.png" : "pet_low.png"), Vec2(0.5f, 0.5f),
                Vec2(w - 180, h - 80), 4);
    // English and Portuguese names get the smaller size 20; Japanese and Portuguese names are also
    // squeezed to 80 per cent of their width.
    auto name = pets::label(look.name, en || pt ? 20 : 28, kNameColour, Vec2(0, 1), Vec2(105, 350));
    if (ja || pt) name->setScaleX(0.8f);
    addChild(name, 7);

    frontTurn_ = pq::plistItem(ui("pet_turn.png"), ui("pet_turn_sel.png"), {},
                               [this](MenuItem*) { onCheckMsg(); });
    if (frontTurn_) {
        frontTurn_->setTag(tag);
        auto menu = Menu::create({frontTurn_});
        menu->setPosition(Vec2(w / 2 + 105, h / 2 + 147));
        front_->addChild(menu, 1);
    }
    back_ = pq::plistSprite(ui("pet_card_turn_bg.png"));
    if (back_) {
        back_->setAnchorPoint(Vec2(0, 0));
        back_->setPosition(Vec2(0, 0));
        back_->setVisible(false);
        addChild(back_, 0);
        backTurn_ = pq::plistItem(ui("pet_turn.png"), ui("pet_turn_sel.png"), {},
                                  [this](MenuItem*) { onFlip(); });
        if (backTurn_) {
            backTurn_->setTag(tag);
            // Starts disabled because the front is showing. Turning enables the button of the face
            // that comes up and disables the other.
            backTurn_->setEnabled(false);
            auto menu = Menu::create({backTurn_});
            menu->setPosition(Vec2(w / 2 + 95, h / 2 + 147));
            back_->addChild(menu, 1);
        }
        const std::string skill = pets::serverPicture(look.skillPicture);
        // A pet without a skill picture gets no skill button, so nothing on its card opens the
        // description.
        skill_ = skill.empty()
                     ? nullptr
                     : pq::plistItem(skill, skill, {}, [this](MenuItem*) { SkillInfo(); });
        if (skill_) {
            skill_->setTag(tag);
            auto menu = Menu::create({skill_});
            menu->setPosition(Vec2(w / 2, h / 2 - 140));
            back_->addChild(menu, 1);
        }
        const char* captions[] = {"E_PET_HP", "E_PET_ATK", "E_PET_DEF"};
        const int values[] = {look.hp, look.attack, look.defense};
        // The bars are placed by their centres and the texts by their top left corners, hence two
        // lists of heights. Both step down by 70, which keeps each bar level with its caption and
        // value; change them together.
        const float barYs[] = {h / 2 + 70, h / 2, h / 2 - 70};
        const float rowYs[] = {295, 225, 155};
        for (int k = 0; k < 3; ++k) {
            if (Node* bar = pets::place(back_.get(), ui("pet_fill_in_bg.png"), Vec2(0.5f, 0.5f),
                                        Vec2(w / 2 + 30, barYs[k])))
                if (pt) bar->setScaleX(0.8f);
            back_->addChild(
                pets::label(pets::text(captions[k]), 24, kBrown, Vec2(0, 1), Vec2(30, rowYs[k])),
                1);
            back_->addChild(pets::label(Format("%d", values[k]), 28, colors::white, Vec2(0, 1),
                                        Vec2(140, rowYs[k])),
                            1);
        }
        if (Ptr<NineSlice> panel =
                NineSlice::create("gameResources/ui/property/property_bg2.png")) {
            const Size original = panel->originalSize();
            // Keeps a border of 10 on each side out of the stretching: a picture 60 wide has a
            // centre of 40. The lower limit of 1 keeps the centre from vanishing when the picture
            // is 20 wide or less.
            panel->setCentre(Rect(10, 10, std::max(1.0f, original.width - 20),
                                  std::max(1.0f, original.height - 20)));
            panel->setAnchorPoint(Vec2(0, 0.5f));
            panel->setPosition(Vec2(w / 2 - 130, h / 2 - 10));
            description_ =
                Label::create(look.description, pets::kFont, (en || ja || pt ? 20 : 24) / s,
                              Size(240 / s, 0), TextAlign::Left);
            description_->setAnchorPoint(Vec2(0, 0));
            description_->setPosition(ja ? Vec2(0, 0) : Vec2(10, 20));
            const Size text = description_->contentSize(), own = panel->contentSize();
            // Guards the divisions here and the inverse scales below, which need sizes above zero.
            if (own.width > 0 && own.height > 0 && text.width > 0 && text.height > 0) {
                // Stretches the panel to the text plus a margin. Text of 220 by 100 on a panel of
                // 100 by 50 gives 2.2 * 1.1 = 2.42 across and 2.3 * 1.1 = 2.53 up.
                const float sx = text.width / own.width * 1.1f;
                const float sy = text.height * 1.15f / own.height * 1.1f;
                panel->setScaleX(sx);
                panel->setScaleY(sy);
                // The text is a child of the panel and inherits its scale, so the inverse brings
                // the letters back to their normal size.
                description_->setScaleX(1 / sx);
                description_->setScaleY(1 / sy);
            }
            description_->setVisible(false);
            panel->addChild(description_, 1);
            panel->setVisible(false);
            panel_ = panel;
            back_->addChild(panel_, 5);
        }
    }
    frame_ = pq::plistSprite(ui("pet_card_bg_sel.png"));
    if (frame_) {
        frame_->setAnchorPoint(Vec2(0, 0));
        frame_->setPosition(Vec2(0, 0));
        frame_->setVisible(false);
        addChild(frame_, 8);
    }
    setTouchEnabled(true);
    return true;
}

void CallPetItem::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

// Remembers the press in the card's own coordinates, so a card that moves along with the finger
// sees little travel. Presses outside the card's box are declined.
bool CallPetItem::touchBegan(Touch* touch) {
    pressAt_ = convertTouchToNodeSpace(touch);
    return Rect(0, 0, contentSize().width, contentSize().height).contains(pressAt_);
}

void CallPetItem::touchEnded(Touch* touch) {
    const Vec2 at = convertTouchToNodeSpace(touch);
    const float dx = at.x - pressAt_.x, dy = at.y - pressAt_.y;
    // Travel is the straight distance between press and release. A move of 6 by 8 is exactly 10
    // and still selects; 8 by 8 is about 11.3 and counts as a drag.
    if (std::sqrt(dx * dx + dy * dy) <= kTapTravel) select();
}

void CallPetItem::select() {
    if (frame_) frame_->setVisible(true);
    if (select_) select_(tag());
    if (click_) click_(this);
}

// Selecting another card does not clear this one's frame, so whoever tracks the selection has to
// call this on the card chosen before.
void CallPetItem::removeFrame() {
    if (frame_) frame_->setVisible(false);
}

bool CallPetItem::frameShown() const {
    return frame_ && frame_->isVisible();
}

void CallPetItem::hideDescription() {
    if (panel_) panel_->setVisible(false);
    if (description_) description_->setVisible(false);
}

// Testing the panel is enough, because the panel and its text are always shown and hidden
// together.
bool CallPetItem::descriptionShown() const {
    return panel_ && panel_->isVisible();
}

// Reports the card's tag before opening the description, but neither raises the frame nor fires
// the click hook.
void CallPetItem::SkillInfo() {
    if (select_) select_(tag());
    pets::click();
    SkillInfoBg();
}

void CallPetItem::SkillInfoBg() {
    if (panel_) panel_->setVisible(true);
    if (description_) description_->setVisible(true);
}

void CallPetItem::onCheckMsg() {
    turn(true);
}

void CallPetItem::onFlip() {
    turn(false);
}

// The flag changes at once, while the faces change only when the first quarter turn ends. Both
// turn buttons are off until then, so a second press cannot start another turn before the faces
// have swapped.
void CallPetItem::turn(bool toBack) {
    flipped_ = !flipped_;
    if (frontTurn_) frontTurn_->setEnabled(false);
    if (backTurn_) backTurn_->setEnabled(false);
    pets::click();
    // A quarter turn about the vertical axis to the card's edge, the faces change, and a
    // quarter turn back.
    stopAllActions();
    // Each orbit takes its duration, start angle and sweep: 0 to -90, then from -90 by 90 back to
    // 0. The faces swap after 0.2 s, when the card is edge-on and the change cannot be seen, and
    // the whole turn takes 0.4 s.
    runAction(
        Sequence::create({OrbitY::create(kTurnSeconds, 0, -90), CallFunc::create([this, toBack] {
                              if (frontTurn_) frontTurn_->setEnabled(!toBack);
                              if (backTurn_) backTurn_->setEnabled(toBack);
                              if (front_) front_->setVisible(!toBack);
                              if (back_) back_->setVisible(toBack);
                          }),
                          OrbitY::create(kTurnSeconds, -90, 90)}));
    // Fires as the turn starts, without waiting for the animation, and leaves out the click hook.
    if (select_) select_(tag());
    if (frame_) frame_->setVisible(true);
}
