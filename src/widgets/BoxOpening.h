#pragma once
/// The opening of a present box, which the gift packs, the reward list and the first tutorial
/// battle share: a three-frame box that, with a spark turning behind it, slides left to its stop
/// and swells to twice its size, then shrinks to half its size (flying to a target on the way
/// when it has one) and goes, leaving a "+ reward" label that rises and fades where it ended.
/// The owner drives it from its own frame.
#include "engine/Node.h"
#include "engine/WeakPtr.h"

class BoxOpening {
public:
    enum Stage : int { Idle = 0, Growing = 1, Shrinking = 2, Done = -1 };
    static constexpr const char* kBox = "gameResources/ui/teach/box.png";
    static constexpr const char* kSpark = "gameResources/ui/teach/teach3.png";
    static constexpr float kLargest = 2.0f, kSmallest = 0.5f;
    static constexpr float kSlideSpeed = 100;

    struct Path {
        /// Where the box stands first, and the x it slides left to while it grows.
        eng::Vec2 start;
        float stopX = 0;
        /// Scale gained a second while growing and lost a second while shrinking.
        float growSpeed = 1, shrinkSpeed = 2;
        /// The spark spins behind the box, from the first frame, until it has grown.
        bool spark = true;
        /// The reward label where the box ends.
        bool rewardLabel = true;
    };

    /// Puts the box into `parent` at z-order `z`; false when its picture cannot be made.
    bool start(eng::Node& parent, int z, const Path& path);
    /// Sets where the box flies while it shrinks (it reaches the point as it reaches its
    /// smallest size).
    void flyTo(eng::Vec2 target);
    /// One frame; the stage reached. At the end the box is removed.
    Stage step(float dt);

    Stage stage() const { return stage_; }
    eng::Node* box() const { return box_.get(); }
    /// Adds the spark behind the box (when `Path::spark` is false the owner chooses the moment).
    void addSpark();
    void removeSpark();

private:
    eng::WeakPtr<eng::Node> parent_;
    eng::Ptr<eng::Node> box_, spark_;
    Path path_;
    Stage stage_ = Idle;
    int z_ = 0;
    bool flies_ = false;
    eng::Vec2 target_, shrinkFrom_;
};
