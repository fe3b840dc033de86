#pragma once
/// The reward cards after a player-versus-player battle: the cards of the game over lie face
/// down in a random order, the player has three seconds to touch one, the own card turns over
/// where it was touched, then the other fighters' cards turn over with their names. Two seconds
/// later the client asks to go back to the room, and on the room's reply returns to it (or,
/// while the guided tutorial runs, leaves it for the island).
///
/// The rewards are the server's: card i belongs to fighter i. The touch only chooses where the
/// own card turns over.
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <vector>

class ProtocolReader;
class WBNum;
class WHero;
class WTouches;
struct BATTLE_GameOver;
namespace eng {
class Action;
class Sprite;
class Touch;
} // namespace eng

class RewardScene {
public:
    /// The tag is not used.
    static eng::Ptr<eng::Scene> scene(int tag = 0);
};

/// A fighter of the reward screen.
class RewardPlayer : public eng::Ref {
public:
    explicit RewardPlayer(int battleId);
    /// The fighter with that battle id in the battle state record, or null.
    static WHero* getHero(int battleId);
    int battleId() const { return battleId_; }
    WHero* hero() const { return hero_; }

private:
    int battleId_;
    WHero* hero_;
};

/// One reward card.
class RewardOneCard : public eng::Node {
public:
    enum Flip : int { kFaceDown = 0, kFirstHalf = 1, kSecondHalf = 2, kFaceUp = 3 };

    static eng::Ptr<RewardOneCard> node();
    ~RewardOneCard() override;

    /// Starts turning over a face-down card.
    void openIt();
    /// Whether the touch lies on the card (edges included).
    bool checkTouch(const eng::Touch* touch) const;
    /// The same for a point in the card's parent's space.
    bool containsPoint(eng::Vec2 parentPoint) const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int flipState() const { return flip_; }
    bool hasOwner() const { return hasOwner_; }
    int ownerId() const { return ownerId_; }
    bool mayNotOpen() const { return mayNotOpen_; }
    bool hasOwnerName() const { return ownerName_ != nullptr; }

    std::string describe() const override { return "RewardOneCard"; }

private:
    friend class RewardCard;
    RewardOneCard() = default;

    bool hasOwner_ = false;
    int ownerId_ = 0;
    bool mayNotOpen_ = false;
    int flip_ = kFaceDown;
    eng::Ptr<eng::Node> back_;
    eng::Node* ownerName_ = nullptr;
    eng::Ptr<eng::Action> turn_;
};

/// The board of cards and the pick.
class RewardCard : public eng::Node {
public:
    enum State : int {
        kPicked = -1,
        kWaitTouch = 0,
        kTurnOthers = 1,
        kWaitTurns = 2,
        kAllTurned = 3,
        kHolding = 4,
        kAskedRoom = 5,
    };
    /// The board lays at most this many cards; a message is expected to carry as many.
    static constexpr int kPlaces = 8;
    /// Space between two cards.
    static constexpr float kGap = 5;

    static eng::Ptr<RewardCard> create(const BATTLE_GameOver& message);
    ~RewardCard() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int state() const { return state_; }
    void setState(int state) { state_ = state; }
    int pickedIndex() const { return picked_; }
    RewardOneCard* card(size_t index) const;
    size_t cardCount() const { return cards_.size(); }
    /// The own fighter's card, or null.
    RewardOneCard* ownCard() const;
    WTouches* touches() const { return touches_; }
    /// Acts on a touch at a point of the board's space (what the pick does, for the pointer).
    void pickAt(eng::Vec2 boardPoint);

    std::string describe() const override { return "RewardCard"; }

private:
    RewardCard() = default;
    void build(const BATTLE_GameOver& message);
    void shuffle();
    void pick(RewardOneCard* touched);

    // Held through its base: the tracker's own `release` of a touch hides the reference's.
    eng::Ptr<eng::Ref> touchesHold_;
    WTouches* touches_ = nullptr;
    std::vector<eng::Vec2> places_;
    std::vector<RewardOneCard*> cards_;
    int state_ = kWaitTouch;
    int picked_ = -1;
};

class RewardLayer : public eng::Layer {
public:
    static constexpr float kPickSeconds = 3.0f;
    static constexpr float kHoldSeconds = 2.0f;

    static eng::Ptr<RewardLayer> node();
    ~RewardLayer() override;

    static bool isLeftCamp(int battleId, int winningCamp);
    void SetOnePlayerSettle(int side, int winningCamp, int index, eng::Vec2 figurePoint);

    /// The room's reply (60/6) after the request to go back.
    static void OnNetWork(ProtocolReader* reader, void* layer);
    /// The button of the box after an error reply to the room request: the battle ends and
    /// the player goes to the hall (the island while the tutorial runs).
    static void onNoRoom(void* user, int button, int extra1, int extra2);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    RewardCard* board() const { return board_.get(); }
    float countdown() const { return countdown_; }
    WBNum* digits() const { return digits_.get(); }

    std::string describe() const override { return "RewardLayer"; }

protected:
    RewardLayer() = default;

private:
    void onRoomReply(ProtocolReader& reader);
    void addFigures(int winningCamp);

    std::vector<eng::Ptr<RewardPlayer>> left_;
    std::vector<eng::Ptr<RewardPlayer>> right_;
    eng::Ptr<RewardCard> board_;
    eng::Ptr<WBNum> digits_;
    float countdown_ = kPickSeconds;
    /// The board state of a screen that has no cards to show.
    int noBoardState_ = RewardCard::kAllTurned;
    bool registered_ = false;
    /// Set once a reply decided where the screen goes; later replies change nothing.
    bool leaving_ = false;
};
