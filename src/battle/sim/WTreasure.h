#pragma once
/// A treasure chest lying on the battlefield: a picture with a small body that a fighter picks
/// up by touching it. The layer draws a row of its treasure table for each chest, places it and
/// adds it to the map; the fighter that touches it applies the row's item effect.
#include "battle/sim/BattleField.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

class WTreasure : public eng::Sprite {
public:
    /// The body is the rectangles (in the chest's node space), else a circle.
    static constexpr int kRectBody = 1;
    static constexpr float kBodyRadius = 20;
    /// The picture of a chest whose row names none: the power bonus.
    static constexpr const char* kDefaultIcon = "battleitems/power30_1.png";
    static constexpr float kPictureScale = 2;

    /// A chest showing the picture "gameResources/" + icon (the power bonus for an empty name,
    /// a blank chest when the picture is missing or the name leaves its folder), centred on
    /// its anchor at twice its size; shells touch its one rectangle.
    static eng::Ptr<WTreasure> buildTreasure(const std::string& icon);
    /// The picture file of an icon name; empty when the name is refused.
    static std::string picturePath(const std::string& icon);

    /// Copies a row of the treasure table into the chest.
    void setInfo(const BattleField::TreasureInfo& row);
    /// The body centre in the parent's space: the centre offset plus the anchor point,
    /// transformed into the parent.
    eng::Vec2 bodyCentre() const;
    /// Whether a pick-up of this chest is reported to the server.
    bool isReported() const { return codeA != -1; }

    // Until the layer gives it a row, a chest names no row: every number is -1.
    /// The battle id the layer gave the chest (reported on a pick-up).
    int id = -1;
    /// The row's first int: the chest's kind, which tells chests apart on the map.
    int kind = -1;
    /// -1: the pick-up is not reported.
    int codeA = -1;
    /// The item kind applied to the fighter that picks the chest up.
    int itemKind = -1;
    std::string name;
    std::string icon;
    int value1 = -1, value2 = -1, value3 = -1;
    int weight = -1;

    int bodyShape = 0;
    std::vector<eng::Rect> rects;
    float bodyRadius = kBodyRadius;
    eng::Vec2 centreOffset;

protected:
    WTreasure() = default;
};
