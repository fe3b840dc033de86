#pragma once
/// A node that holds one background picture and takes its size: titles of popups, backgrounds
/// of screens.
#include "engine/Node.h"

#include <string_view>

class UI_BackgroundLayer : public eng::Node {
public:
    /// An empty file makes an empty node.
    static eng::Ptr<UI_BackgroundLayer> node(std::string_view file = {});
    /// Replaces the picture; the new size, (0, 0) for an empty file or a picture that cannot
    /// be made (the node is then empty).
    virtual eng::Size setBackGround(std::string_view file);
    /// Centres the node in the window.
    void setCenter();
    void moveX(float dx) { setPosition(position() + eng::Vec2(dx, 0)); }
    void moveY(float dy) { setPosition(position() + eng::Vec2(0, dy)); }
    std::string describe() const override { return "UI_BackgroundLayer"; }

protected:
    UI_BackgroundLayer() = default;
};
