/*
 * Builds a reward cell out of a background, a picture and bars for name and count, adding the
 * first two to the caller's parent as siblings and the bars to the picture.
 */
#include "economy/rewards/RewardCell.h"

#include "core/WUtil.h"
#include "ui/ItemBars.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace pq::rewards {
namespace {
constexpr const char* kCellBackground = "gameResources/ui/shop/Item_icon_bg.png";
constexpr const char* kResourceRoot = "gameResources/";
constexpr float kCountY = 12, kCountInset = 4;
} // namespace

int nameWidth() {
    return pq::ui::language() == "ja" ? 8 : 10;
}

// Returns the picture, or null without a parent or a loadable icon. The background may already
// have been added by then; it is handed back through `background`, when given, for the caller to
// deal with.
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
    pq::addItemNameBar(picture.get(), WUtil::getLimitedString(item.name, width),
                       Vec2(p.width / 2, p.height));
    // A count of "-1" gets no count bar unless countMinusOne asks for it.
    if (!countMinusOne && item.count == "-1") return picture;
    pq::addItemCountBar(picture.get(), item.count, Vec2(p.width - kCountInset, kCountY));
    return picture;
}

} // namespace pq::rewards
