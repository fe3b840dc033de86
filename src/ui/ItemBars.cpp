/*
 * Adds a bar picture and then a text label to an icon, both as children of the icon under fixed
 * tags. The bar comes first because its size sets the label's box; a missing picture leaves the
 * text alone on the icon. A null icon is ignored, and a second call adds a second pair, since
 * earlier ones are not looked for.
 */
#include "ui/ItemBars.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiHelper.h"

using namespace eng;

namespace pq {
namespace {
constexpr const char* kBar = "gameResources/ui/strengthen/Item_icon_information.png";
constexpr float kTextSize = 12;
constexpr Color3B kWhite{255, 255, 255};

void addBarText(Node* icon, const std::string& text, Vec2 at, Vec2 anchor, Size box,
                TextAlign align, int tag) {
    auto label = Label::create(text, WuiHelper::kFont, ui::doubledFontSize(kTextSize), box, align,
                               VerticalAlign::Center);
    label->setColor(kWhite);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    icon->addChild(label, 0, tag);
}
} // namespace

void addItemNameBar(Node* icon, const std::string& name, Vec2 top) {
    if (!icon) return;
    // Without the bar's picture the name has the icon's width.
    Size box(icon->contentSize().width, 0);
    if (Ptr<Sprite> bar = plistPicture(kBar)) {
        bar->setAnchorPoint(Vec2(0.5f, 1));
        bar->setFlipY(true);
        bar->setPosition(top);
        icon->addChild(bar, 0, kItemNameBar);
        box = bar->contentSize();
    }
    addBarText(icon, name, top, Vec2(0.5f, 1), box, TextAlign::Center, kItemNameLabel);
}

void addItemCountBar(Node* icon, const std::string& countText, Vec2 end) {
    if (!icon) return;
    Size box(end.x, 0);
    if (Ptr<Node> bar = plistSprite(kBar)) {
        bar->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar->setPosition(Vec2(icon->contentSize().width / 2, end.y));
        icon->addChild(bar, 0, kItemCountBar);
        // On an icon 80 wide, a bar 70 wide starts at 5; with the count ending at 72, its box is
        // 67 wide.
        box = Size(end.x - bar->boundingBox().minX(), bar->contentSize().height);
    }
    addBarText(icon, "x" + countText, end, Vec2(1, 0.5f), box, TextAlign::Right, kItemCountLabel);
}

} // namespace pq
