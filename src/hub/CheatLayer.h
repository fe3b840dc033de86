#pragma once
/// The hidden touch-sequence panel: an invisible layer over the whole window that notes in
/// which corner each touch starts, without taking the touch from the layers below. A fixed
/// opening sequence of corner touches switches a hidden mode on or off; while it is on, a
/// sequence that a screen registered runs that screen's callback. Screens that offer such
/// actions add the one panel to themselves and register their sequence while they set up;
/// the panel's own two sequences ask the server for the square and the marital status. None
/// of them opens anything a player could not reach otherwise.
#include "base/Lifeline.h"
#include "ui/Layer_Frame.h"

#include <functional>
#include <vector>

namespace pq {

/// The corner codes: 1 top left, 2 bottom left, 3 top right, 4 bottom right, 0 elsewhere.
/// Thirds are strict: a touch on a third's edge counts as elsewhere.
int cornerCode(eng::Vec2 point, eng::Size window);

/// The bookkeeping of the panel, apart from touches and the server: the history of corner
/// codes, the hidden mode and the registered sequences.
class CornerSequences {
public:
    /// Given the id of the registration that ran.
    using Callback = std::function<void(int id)>;
    static constexpr size_t kMaxHistory = 1000;
    static constexpr size_t kMaxRegistrations = 1000;
    /// A registered sequence is tested once the history holds this many codes.
    static constexpr size_t kMinTrigger = 5;

    explicit CornerSequences(std::vector<int> opening) : opening_(std::move(opening)) {}

    /// The id the next registration gets.
    int getIndex() const { return lastId_ + 1; }
    /// `sequence` is {id, codes...}, as built with `getIndex`; `target` is what registered it.
    /// A registration whose owner has gone is never called. Returns the id it got.
    int registerCheat(std::vector<int> sequence, const void* target, Callback callback,
                      WeakLifeline owner = {});
    /// Forgets every registration of a target (its screen is leaving).
    void unregisterTarget(const void* target);

    /// What one touch did.
    struct Outcome {
        /// The id of the registration that ran, or -1.
        int triggered = -1;
        /// Whether the opening sequence switched the hidden mode.
        bool toggled = false;
    };
    Outcome touch(int code);
    /// Calls the registration under the id, when there is one whose owner lives.
    void callback(int id) const;

    bool hiddenMode() const { return hidden_; }
    const std::vector<int>& history() const { return history_; }
    size_t registrationCount() const { return registrations_.size(); }

private:
    struct Registration {
        int id;
        std::vector<int> codes;
        const void* target;
        Callback callback;
        WeakLifeline owner;
        bool owned;
    };
    bool endsWith(const std::vector<int>& codes) const;
    int checkTrigger();
    /// Switches the hidden mode when the history ends in the opening sequence.
    bool checkCheatOpen();

    std::vector<int> opening_;
    std::vector<int> history_;
    std::vector<Registration> registrations_;
    bool hidden_ = false;
    int lastId_ = -1;
};

} // namespace pq

class CheatLayer : public Layer_Frame {
public:
    /// Ids of the panel's own sequences when nothing registered before them.
    static constexpr int kSquareId = 0;
    static constexpr int kMaritalStatusId = 1;

    static CheatLayer* sharedCheat();

    /// Puts the panel on a screen: it leaves the screen it stood on first.
    void attachTo(eng::Node* screen);

    int getIndex() const { return sequences_.getIndex(); }
    void registerCheat(std::vector<int> sequence, const void* target,
                       pq::CornerSequences::Callback fn, pq::WeakLifeline owner = {});
    void unregisterTarget(const void* target) { sequences_.unregisterTarget(target); }
    virtual void callback(int id) { sequences_.callback(id); }

    void InitData() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void registerWithTouchDispatcher() override;
    /// Notes the touch and leaves it to the layers below.
    bool touchBegan(eng::Touch* touch) override;

    const pq::CornerSequences& sequences() const { return sequences_; }
    std::string describe() const override { return "CheatLayer"; }

private:
    CheatLayer();
    void checkPosition(eng::Vec2 point);
    /// The panel's own sequences: the square (id 0) or the marital status (id 1).
    void ownCallback(int id);

    pq::CornerSequences sequences_;
    eng::Vec2 lastTouch_;
    /// The ids the panel's own sequences got.
    int ownFirstId_ = -1;
};
