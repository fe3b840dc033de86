#pragma once
/// Every change of scene goes through this director: it drives the engine's director and keeps
/// beside the engine's scene stack a stack of scene tags, bottom first, so that the client can
/// reset to one scene or go back to the topmost scene with a tag. The tags mirror the engine's
/// stack as long as every change comes through here; a screen that changes the scene through
/// the engine directly leaves the old top tag in place.
#include "engine/Geometry.h"

#include <vector>

namespace eng {
class Scene;
}

class zrQoxDirector {
public:
    static zrQoxDirector* sharedDirector();
    virtual ~zrQoxDirector() = default;

    /// A factor kept for callers; nothing else reads it.
    virtual float getScaleFactor() { return scaleFactor_; }
    virtual void setScaleFactor(float factor) { scaleFactor_ = factor; }

    void runWithScene(eng::Scene* scene);
    void replaceScene(eng::Scene* scene);
    void pushScene(eng::Scene* scene);
    void popScene();
    /// Makes the scene the only one on both stacks.
    void resetToScene(eng::Scene* scene);
    /// Pops back to the topmost scene with the tag; nothing when no scene has it.
    void backToScene(int tag);

    const std::vector<int>& tags() const { return tags_; }
    /// The top tag, or `SceneTag::None` when the stack is empty.
    int topTag() const;
    /// Forgets every tag (tests; the engine's stack is the caller's).
    void reset();

    /// Makes the navigation table's screens change through this director, so that their tags
    /// are on the stack.
    static void installSceneChanger();

    /// The scale that fits the 960 x 640 design to a window of that many pixels, per axis.
    static eng::Vec2 designScale(eng::Size windowPixels);

private:
    zrQoxDirector() = default;
    std::vector<int> tags_;
    float scaleFactor_ = 1.0f;
};
