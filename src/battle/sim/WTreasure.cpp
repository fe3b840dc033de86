#include "battle/sim/WTreasure.h"

eng::Ptr<WTreasure> WTreasure::buildTreasure(const std::string& icon) {
    eng::Ptr<WTreasure> chest = eng::Ptr<WTreasure>::adopt(new WTreasure());
    chest->icon = icon;
    if (!icon.empty()) {
        if (auto picture = eng::Sprite::create("gameResources/" + icon)) {
            chest->setContentSize(picture->contentSize());
            picture->setPosition(chest->anchorPointInPoints());
            chest->addChild(picture.get());
        }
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
