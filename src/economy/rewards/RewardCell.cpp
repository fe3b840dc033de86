#include "economy/rewards/RewardCell.h"

#include "core/WUtil.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace pq::rewards {
namespace {
constexpr const char* kCellBackground = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kPlate = "gameResources/ui/strengthen/Item_icon_information.png";
constexpr const char* kResourceRoot = "gameResources/";
constexpr Color3B kWhite{255, 255, 255};
constexpr float kLabelSize = 12;
constexpr float kCountY = 12, kCountInset = 4;
} // namespace

int nameWidth() {
    return pq::ui::language() == "ja" ? 8 : 10;
}

Ptr<Node> addRewardCell(Node* parent, Vec2 at, const RewardItem& item, int width,
                        bool countMinusOne, int z, Ptr<Node>* background, float scale) {
    if (!parent) return nullptr;
    Ptr<Node> cell = pq::plistSprite(kCellBackground);
    if (cell) {
        cell->setPosition(at);
        cell->setScale(scale);
        parent->addChild(cell, z);
    }
    if (background) *background = cell;
    // Icon paths come from the server; the resource lookup refuses any that climb out.
    Ptr<Node> picture = pq::plistSprite(std::string(kResourceRoot) + item.icon);
    if (!picture) return nullptr;
    picture->setPosition(at);
    picture->setScale(scale);
    parent->addChild(picture, z);

    const eng::Size p = picture->contentSize();
    const Vec2 top(p.width / 2, p.height);
    if (Ptr<Sprite> plate = pq::plistPicture(kPlate)) {
        plate->setFlipY(true);
        plate->setAnchorPoint(Vec2(0.5f, 1));
        plate->setPosition(top);
        picture->addChild(plate, 0, kNamePlate);
    }
    WuiHelper::addLabel(picture.get(), WUtil::getLimitedString(item.name, width), top, kWhite,
                        Vec2(0.5f, 1), kLabelSize)
        ->setTag(kNameLabel);

    if (!countMinusOne && item.count == "-1") return picture;
    if (Ptr<Node> plate = pq::plistSprite(kPlate)) {
        plate->setAnchorPoint(Vec2(0.5f, 0.5f));
        plate->setPosition(Vec2(p.width / 2, kCountY));
        picture->addChild(plate, 0, kCountPlate);
    }
    WuiHelper::addLabel(picture.get(), "x" + item.count, Vec2(p.width - kCountInset, kCountY),
                        kWhite, Vec2(1, 0.5f), kLabelSize)
        ->setTag(kCountLabel);
    return picture;
}

} // namespace pq::rewards
