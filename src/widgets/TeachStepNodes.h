#pragma once
/// The pieces of one guided step on a screen: a touch lock open at one rectangle, a looping
/// highlight over the control the step is about and a speech bubble beside it. The screen says
/// when the step is due and when it is over; the pieces belong to the node tree, so pieces that
/// went away with their screen are simply absent.
#include "engine/Geometry.h"
#include "engine/WeakPtr.h"

#include <string>

namespace eng {
class Node;
}

struct TeachStepLook {
    /// Where a touch still passes, in the parent's design coordinates.
    eng::Rect open;
    int lockZ = 3;
    /// A sprite sheet of three frames played forward, 0.1 s each, for ever.
    std::string highlight;
    eng::Size highlightFrame;
    eng::Vec2 highlightAt;
    int highlightZ = 1;
    eng::Vec2 highlightAnchor{0.5f, 0.5f};
    float highlightScaleX = 1;
    /// A flashing glow of this size over the control (none when empty).
    eng::Size flashSize;
    eng::Vec2 flashAt;
    eng::Vec2 flashAnchor{0.5f, 0.5f};
    /// The client text key of the bubble.
    std::string text;
    eng::Vec2 bubbleAt;
    /// The bubble picture's height scale (1 keeps it).
    float bubbleScaleY = 1;
    /// The whole bubble's scale (1 keeps it).
    float bubbleScale = 1;
    int bubbleZ = 1;
};

class TeachStepNodes {
public:
    /// Puts the step's pieces up on `parent`, replacing any shown before.
    void show(eng::Node* parent, const TeachStepLook& look);
    /// Takes the pieces away.
    void remove();
    /// Takes only the bubble away; the lock and the highlight stay.
    void removeBubble();
    bool shown() const { return lock_ || highlight_ || flash_ || bubble_; }

private:
    eng::WeakPtr<eng::Node> lock_, highlight_, flash_, bubble_;
};
