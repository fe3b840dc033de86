#include "battle/sim/WTreasure.h"

#include "base/Log.h"
#include "core/ResourceName.h"

std::string WTreasure::picturePath(const std::string& icon) {
    const std::string name = icon.empty() ? std::string(kDefaultIcon) : icon;
    // The icon name comes from the server's treasure table.
    if (!pq::isContainedName(name) || name.find('\0') != std::string::npos) {
        pq::logWarn("battle", "treasure icon refused");
        return {};
    }
    const std::string path = "gameResources/" + name;
    return path == "gameResources/battleitems/invincible.png"
               ? "gameResources/battleitems/invincible_1.png"
               : path;
}

eng::Ptr<WTreasure> WTreasure::buildTreasure(const std::string& icon) {
    eng::Ptr<WTreasure> chest = eng::Ptr<WTreasure>::adopt(new WTreasure());
    chest->icon = icon;
    chest->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const std::string path = picturePath(icon);
    if (!path.empty()) {
        if (auto picture = eng::Sprite::create(path)) {
            chest->setContentSize(picture->contentSize());
            picture->setScale(kPictureScale);
            picture->setPosition(chest->anchorPointInPoints());
            chest->addChild(picture.get());
        }
    }
    // Shells touch the chest within twice its picture's size around its origin; a chest
    // without a picture keeps the small circle.
    const eng::Size size = chest->contentSize();
    if (size.width > 0 && size.height > 0) {
        chest->rects = {
            eng::Rect(-size.width / 2, -size.height / 2, 2 * size.width, 2 * size.height)};
        chest->bodyShape = kRectBody;
        chest->centreOffset = eng::Vec2(0, 20);
    }
    return chest;
}

void WTreasure::setInfo(const BattleField::TreasureInfo& row) {
    // The row's first int names the chest on the wire too: a pick-up reports it as the id.
    id = row.kind;
    kind = row.kind;
    codeA = row.codeA;
    itemKind = row.itemKind;
    name = row.name;
    icon = row.icon;
    value1 = row.value1;
    value2 = row.value2;
    value3 = row.value3;
    weight = row.weight;
}

eng::Vec2 WTreasure::bodyCentre() const {
    const eng::Vec2 anchor = anchorPointInPoints();
    return nodeToParentTransform().apply(
        eng::Vec2(anchor.x + centreOffset.x, anchor.y + centreOffset.y));
}
