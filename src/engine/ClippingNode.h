#pragma once
/// A node that clips itself and its children to a rectangle of its own space. The rectangle is
/// taken to world space, then to the window's scissor box, so it follows scaled scenes; nested
/// clips intersect and the outer one is restored afterwards. Clipping does not filter touches.
#include "engine/Node.h"

namespace eng {

class ClippingNode : public Node {
public:
    static Ptr<ClippingNode> create(Rect clip);
    Rect clipRect() const { return clip_; }
    void setClipRect(Rect clip) { clip_ = clip; }
    bool isClipping() const { return enabled_; }
    void setClipping(bool on) { enabled_ = on; }
    void visit(Renderer& renderer, const Transform& parentWorld) override;
    std::string describe() const override { return "ClippingNode"; }

    /// The world rectangle of a node-space box under a transform (for widgets that clip
    /// themselves).
    static Rect worldBox(const Transform& nodeToWorld, Rect local) {
        return nodeToWorld.apply(local);
    }

protected:
    ClippingNode() = default;
    Rect clip_;
    bool enabled_ = true;
};

} // namespace eng
