/*
 * Keeps five card nodes in slots around a current list index and turns touches into drags,
 * rotations, snap-backs and taps. setCards stores the count and index, and loadBossmapList then
 * builds the nodes. A touch moves all the cards with the finger; at its end classify picks the
 * outcome, and rotate shifts the slots, changes the index and builds one new card at the far side.
 * A slot may be empty, so code that walks the slots checks for null.
 */
#include "ui/CardCarousel.h"

#include "base/Clock.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Ease.h"

#include <cmath>

namespace pq::carousel {

// The remainder keeps the sign of the dividend in C++, so a negative one is lifted by the count.
// With current 0 of 3 cards, FarLeft has offset -2, -2 % 3 is -2, and the result is 1.
int slotIndex(int current, int count, Slot slot) {
    if (count <= 0) return -1;
    const int offset = static_cast<int>(slot) - static_cast<int>(Centre);
    const int wrapped = (current + offset) % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

int clampIndex(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

// The tap test comes first, so a quick move of 8 units is still a tap. With a half width of 240,
// dx -30 in 200 ms rotates to the next card, while the same travel in 400 ms snaps back.
Gesture classify(float dx, float dy, int64_t milliseconds, float halfCardWidth) {
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= CardCarousel::kTapTravel) return Gesture::Tap;
    const bool flick = milliseconds <= 299 && std::fabs(dx) > 5;
    if (flick || std::fabs(dx) > halfCardWidth)
        return dx > 0 ? Gesture::RotateToPrevious : Gesture::RotateToNext;
    return Gesture::SnapBack;
}

// A touch of 150 ms slides for 0.15 s; from 300 ms on it is 0.5 s.
float slideSeconds(int64_t milliseconds) {
    return milliseconds <= 299 ? static_cast<float>(milliseconds) / 1000.0f : 0.5f;
}

} // namespace pq::carousel

using namespace pq::carousel;

namespace {
constexpr float kW = 960;
constexpr float kH = 640;
} // namespace

eng::Ptr<CardCarousel> CardCarousel::create(CarouselLook look, CardFactory factory) {
    auto row = eng::Ptr<CardCarousel>::adopt(new CardCarousel(look, std::move(factory)));
    row->setContentSize(eng::Size(kW, kH));
    row->setTouchEnabled(true);
    return row;
}

CardCarousel::CardCarousel(CarouselLook look, CardFactory factory)
    : look_(look), factory_(std::move(factory)) {}

// Only the numbers change here; the cards on screen stay as they are until loadBossmapList runs.
// The count is limited first because clampIndex relies on it.
void CardCarousel::setCards(int count, int current) {
    count_ = std::max(0, count);
    current_ = clampIndex(current, count_);
}

// Slots stand half a screen apart, from -480 to 1440. Left and Right are centred on the screen
// edges, which leaves half of each card visible.
float CardCarousel::slotX(Slot slot) {
    static constexpr float xs[kSlots] = {-kW / 2, 0, kW / 2, kW, 1.5f * kW};
    return xs[slot];
}

void CardCarousel::loadBossmapList() {
    for (auto& card : cards_) {
        if (card) card->removeFromParent();
        card = nullptr;
    }
    if (count_ > 0)
        for (Slot slot : look_.creationOrder)
            cards_[slot] = addBossmapItem(slotIndex(current_, count_, slot),
                                          eng::Vec2(slotX(slot), look_.cardLine));
    // The shades share z-order 0 with the cards, so they have to be added after them to draw on
    // top.
    addGradientColorLayer();
    if (buttonHook_) buttonHook_();
}

// Returns null for index -1 (an empty list), without a factory, or when the factory declines;
// callers store that as an empty slot.
eng::Ptr<eng::Node> CardCarousel::addBossmapItem(int index, eng::Vec2 position) {
    if (index < 0 || !factory_) return nullptr;
    eng::Ptr<eng::Node> card = factory_(index);
    if (!card) return nullptr;
    card->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    card->setPosition(position);
    addChild(card, 0);
    return card;
}

void CardCarousel::updateBossmapItem() {
    if (cards_[Centre]) cards_[Centre]->removeFromParent();
    cards_[Centre] = addBossmapItem(current_, eng::Vec2(kW / 2, look_.cardLine));
}

void CardCarousel::moveBossmapItem(eng::Node* card, float dx) {
    if (!card) return;
    card->setPosition(eng::Vec2(card->position().x + dx, card->position().y));
}

int CardCarousel::getFirstItemIndex() const {
    return slotIndex(current_, count_, FarLeft);
}
int CardCarousel::getLeftItemIndex() const {
    return slotIndex(current_, count_, Left);
}
int CardCarousel::getRightItemIndex() const {
    return slotIndex(current_, count_, Right);
}
int CardCarousel::getEndItemIndex() const {
    return slotIndex(current_, count_, FarRight);
}

int64_t CardCarousel::getTouchTimeInterval() const {
    return pq::clock().nowMs() - startMs_;
}

// Removing by tag first makes this repeatable. Each shade is half a card wide: for a 400-unit card
// the right one starts at 960 - 200 = 760. Without a far left or centre card to measure, no shades
// are added.
void CardCarousel::addGradientColorLayer() {
    removeChildByTag(kLeftShadeTag);
    removeChildByTag(kRightShadeTag);
    eng::Node* edge = cards_[FarLeft] ? cards_[FarLeft].get() : cards_[Centre].get();
    if (!edge) return;
    const float width = edge->contentSize().width / 2;
    const float height = look_.shadeHeight;
    auto left = eng::LayerGradient::create(eng::Color4B{0, 0, 0, look_.shadeAlpha},
                                           eng::Color4B{0, 0, 0, 0}, eng::Vec2(1, 0));
    left->setContentSize(eng::Size(width, height));
    left->setPosition(eng::Vec2(0, 0));
    addChild(left, 0, kLeftShadeTag);
    auto right = eng::LayerGradient::create(
        eng::Color4B{0, 0, 0, 0}, eng::Color4B{0, 0, 0, look_.shadeAlpha}, eng::Vec2(1, 0));
    right->setContentSize(eng::Size(width, height));
    right->setPosition(eng::Vec2(kW - width, 0));
    addChild(right, 0, kRightShadeTag);
}

bool CardCarousel::rotating() const {
    return slide_ && !slide_->isDone();
}

void CardCarousel::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(this, 0, true);
}

bool CardCarousel::touchBegan(eng::Touch* touch) {
    // Refused during a rotation, because a drag would set positions that the running slide also
    // writes.
    if (!cards_[Centre] || rotating()) return false;
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    start_ = last_ = at;
    startMs_ = pq::clock().nowMs();
    return eng::Rect(0, kTouchBottom, kW, kTouchHeight).contains(at);
}

void CardCarousel::touchMoved(eng::Touch* touch) {
    if (!cards_[Centre]) return;
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    // Each event moves the row by the step since the last one; start_ stays untouched because
    // touchEnded measures the whole travel from it.
    const float dx = at.x - last_.x;
    last_ = at;
    for (auto& card : cards_)
        moveBossmapItem(card.get(), dx);
}

// Needs a centre card, which touchEnded has checked. The cut raises the bottom and leaves the top
// in place: a card 500 high with a cut of 60 gives a box from 130 to 570.
eng::Rect CardCarousel::tapBox() const {
    const eng::Size size = cards_[Centre]->contentSize();
    const float bottom = kH / 2 - size.height / 2 + look_.tapBottomCut;
    return eng::Rect(kW / 2 - size.width / 2, bottom, size.width, size.height - look_.tapBottomCut);
}

void CardCarousel::touchEnded(eng::Touch* touch) {
    if (!cards_[Centre]) return;
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    const float halfWidth = cards_[Centre]->contentSize().width / 2;
    const int64_t ms = getTouchTimeInterval();
    switch (classify(at.x - start_.x, at.y - start_.y, ms, halfWidth)) {
    case Gesture::Tap:
        if (tapBox().contains(at) && action_) action_(current_);
        return;
    case Gesture::RotateToPrevious: return rotate(true, slideSeconds(ms));
    case Gesture::RotateToNext: return rotate(false, slideSeconds(ms));
    case Gesture::SnapBack: return snapBack();
    }
}

// With 5 cards and index 2, going to the previous one drops card 4 from FarRight, shifts the
// others one slot right, makes 1 current and puts a new card 4 at FarLeft.
void CardCarousel::rotate(bool toPrevious, float seconds) {
    const Slot gone = toPrevious ? FarRight : FarLeft;
    // Read before the card is removed and its slot cleared.
    const float removedY = cards_[gone] ? cards_[gone]->position().y : look_.cardLine;
    const float y = look_.slideOnRemovedY ? removedY : look_.cardLine;
    if (cards_[gone]) cards_[gone]->removeFromParent();
    cards_[gone] = nullptr;
    // Shifting into a second array keeps a card from being overwritten before it has moved.
    std::array<eng::Ptr<eng::Node>, kSlots> moved{};
    for (int s = 0; s < kSlots; ++s) {
        const int to = s + (toPrevious ? 1 : -1);
        if (to < 0 || to >= kSlots || !cards_[s]) continue;
        moved[to] = cards_[s];
    }
    cards_ = moved;
    // Must precede the lookup of the fresh card, whose index counts from the new centre.
    current_ = slotIndex(current_, count_, toPrevious ? Left : Right);
    // The card that came from beyond the edge: its slide tells when the rotation is over.
    const Slot kept = toPrevious ? Left : Right;
    for (int s = 0; s < kSlots; ++s) {
        if (!cards_[s]) continue;
        // The target is the slot's absolute position, so whatever distance the drag already
        // covered is absorbed.
        auto move = eng::MoveTo::create(seconds, eng::Vec2(slotX(Slot(s)), y));
        auto eased = eng::easeSineOut(move.get());
        cards_[s]->runAction(eased.get());
        if (s == kept) slide_ = eased;
    }
    const Slot fresh = toPrevious ? FarLeft : FarRight;
    cards_[fresh] =
        addBossmapItem(slotIndex(current_, count_, fresh), eng::Vec2(slotX(fresh), look_.cardLine));
    // Built again so that the shades lie over the fresh card as well.
    addGradientColorLayer();
    // Both hooks run as the slide starts, not when it ends; currentIndex() already gives the new
    // card.
    if (buttonHook_) buttonHook_();
    if (afterRotation_) afterRotation_();
}

// Each card keeps its own y and returns to its slot's x, running slightly past it before settling.
void CardCarousel::snapBack() {
    for (int s = 0; s < kSlots; ++s) {
        if (!cards_[s]) continue;
        auto move = eng::MoveTo::create(kSnapBackSeconds,
                                        eng::Vec2(slotX(Slot(s)), cards_[s]->position().y));
        cards_[s]->runAction(eng::easeBackOut(move.get()).get());
    }
}
