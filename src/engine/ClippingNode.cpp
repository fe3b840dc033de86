/*
 * Draws a node's subtree inside a clip rectangle pushed on the renderer and popped afterwards, or
 * as a plain node when clipping is off.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"

namespace eng {

Ptr<ClippingNode> ClippingNode::create(Rect clip) {
    auto node = Ptr<ClippingNode>::adopt(new ClippingNode());
    node->clip_ = clip;
    node->contentSize_ = Size(clip.maxX(), clip.maxY());
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentWorld) {
    if (!visible_) return;
    if (!enabled_) {
        Node::visit(renderer, parentWorld);
        return;
    }
    // Needed for the clip alone: Node::visit takes the parent's transform.
    Transform world = parentWorld * nodeToParentTransform();
    renderer.pushClip(world.apply(clip_));
    Node::visit(renderer, parentWorld);
    renderer.popClip();
}

} // namespace eng
