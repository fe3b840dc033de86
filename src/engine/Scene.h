#pragma once
/// The root of what is on screen. A scene has the window's size; its position is its lower-left
/// corner, and scale pivots on its centre. Scenes are run through the director.
#include "engine/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Ptr<Scene> create();
    std::string describe() const override { return "Scene"; }

protected:
    Scene();
};

} // namespace eng
