#pragma once
/// A horizontal row of large cards: one in the centre of the screen, its neighbours half visible
/// at the edges and one more card beyond each edge. The row follows a horizontal drag; a quick
/// flick or a drag longer than half a card rotates it by one card with an eased slide, a shorter
/// drag snaps back, and a tap on the centre card acts on it. The boss-map selection, the
/// equipment hall and the pet entry embed it, each with its own look (`CarouselLook`).
#include "engine/Layer.h"

#include <array>
#include <cstdint>
#include <functional>

namespace eng {
class Action;
} // namespace eng

namespace pq::carousel {

/// The five slots, left to right.
enum Slot : int { FarLeft = 0, Left = 1, Centre = 2, Right = 3, FarRight = 4 };
inline constexpr int kSlots = 5;

/// The list index a slot shows for the centre index `current` of `count` cards: wrapped modulo
/// the count (so one- and two-card rows repeat their cards); -1 when there are no cards.
int slotIndex(int current, int count, Slot slot);

/// A remembered index brought into a list of `count` cards: kept when it is in range, else 0.
int clampIndex(int index, int count);

/// What a finished touch does.
enum class Gesture { Tap, RotateToPrevious, RotateToNext, SnapBack };

/// The decision at touch end from the finger's travel (end minus start), the gesture's
/// milliseconds and half the centre card's width: within 10 units it is a tap; a flick of at
/// most 299 ms with more than 5 units sideways, or a drag wider than half a card, rotates
/// (a move right brings the previous card); anything else snaps back.
Gesture classify(float dx, float dy, int64_t milliseconds, float halfCardWidth);

/// The rotation's slide: the flick's own time, or half a second for a slow drag.
float slideSeconds(int64_t milliseconds);

} // namespace pq::carousel

/// Where the copies of the row differ.
struct CarouselLook {
    /// The y of the cards' centres.
    float cardLine = 320;
    /// Slots in the order their cards are first built (later cards draw over earlier ones).
    std::array<pq::carousel::Slot, pq::carousel::kSlots> creationOrder{
        pq::carousel::FarLeft, pq::carousel::Left, pq::carousel::Centre, pq::carousel::Right,
        pq::carousel::FarRight};
    /// Units cut from the bottom of the centre card's tap box.
    float tapBottomCut = 0;
    /// Opacity of the edge shades at the screen edge, and their height.
    uint8_t shadeAlpha = 200;
    float shadeHeight = 554;
    /// Slide targets take the removed card's y instead of the card line.
    bool slideOnRemovedY = false;
};

class CardCarousel : public eng::Layer {
public:
    static constexpr int kLeftShadeTag = 1000;
    static constexpr int kRightShadeTag = 1001;
    static constexpr float kTapTravel = 10;
    static constexpr float kSnapBackSeconds = 0.3f;
    /// Touches are claimed in this band of the screen only.
    static constexpr float kTouchBottom = 120;
    static constexpr float kTouchHeight = 420;

    /// Builds the card of a list index (null: the slot stays empty).
    using CardFactory = std::function<eng::Ptr<eng::Node>(int index)>;
    /// A tap on the centre card, with its list index.
    using CardAction = std::function<void(int index)>;
    /// After the cards were built and after each rotation.
    using Hook = std::function<void()>;

    static eng::Ptr<CardCarousel> create(CarouselLook look, CardFactory factory);

    void setCardAction(CardAction action) { action_ = std::move(action); }
    void setButtonHook(Hook hook) { buttonHook_ = std::move(hook); }
    void setAfterRotation(Hook hook) { afterRotation_ = std::move(hook); }

    /// The number of cards and the first centre index (brought into range); no cards for 0.
    void setCards(int count, int current);
    int count() const { return count_; }
    int currentIndex() const { return current_; }

    /// Builds the five cards for the current index, then the shades, then the button hook.
    void loadBossmapList();
    /// Builds the card of a list index at a position (z-order 0) and returns it.
    eng::Ptr<eng::Node> addBossmapItem(int index, eng::Vec2 position);
    /// Builds the centre card again (its data changed).
    void updateBossmapItem();
    void moveBossmapItem(eng::Node* card, float dx);
    int getFirstItemIndex() const;
    int getLeftItemIndex() const;
    int getRightItemIndex() const;
    int getEndItemIndex() const;
    /// Milliseconds since the touch started.
    int64_t getTouchTimeInterval() const;
    /// Rebuilds the two edge shades.
    void addGradientColorLayer();

    eng::Node* card(pq::carousel::Slot slot) const { return cards_[slot].get(); }
    /// The slide of the last rotation, while it is kept.
    bool rotating() const;

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    std::string describe() const override { return "CardCarousel"; }

private:
    CardCarousel(CarouselLook look, CardFactory factory);
    static float slotX(pq::carousel::Slot slot);
    void rotate(bool toPrevious, float seconds);
    void snapBack();
    eng::Rect tapBox() const;

    CarouselLook look_;
    CardFactory factory_;
    CardAction action_;
    Hook buttonHook_, afterRotation_;
    int count_ = 0;
    int current_ = 0;
    std::array<eng::Ptr<eng::Node>, pq::carousel::kSlots> cards_;
    eng::Vec2 start_, last_;
    int64_t startMs_ = 0;
    eng::Ptr<eng::Action> slide_;
};
