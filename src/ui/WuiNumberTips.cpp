/*
 * Rebuilds a number badge from scratch on each call: a left cap, middles that grow with the
 * digits, a right cap, and the number as a label on top.
 */
#include "ui/WuiNumberTips.h"

#include "base/Format.h"
#include "engine/Label.h"
#include "ui/Pictures.h"

using namespace eng;

namespace {
constexpr const char* kLeftCap = "gameResources/ui/island/island_num_bg1.png";
constexpr const char* kMiddle = "gameResources/ui/island/island_num_bg2.png";
constexpr const char* kRightCap = "gameResources/ui/island/island_num_bg3.png";
constexpr float kNumberSize = 12;
constexpr float kNumberRise = 4;
} // namespace

Ptr<WuiNumberTips> WuiNumberTips::node() {
    return Ptr<WuiNumberTips>::adopt(new WuiNumberTips());
}

void WuiNumberTips::setNumber(int n) {
    // Clearing comes before the range test, so a number below 1 leaves no pieces behind.
    removeAllChildren(true);
    if (n < 1) return;
    if (n > kMaxNumber) n = kMaxNumber;
    const std::string text = itoa(n);
    // One digit needs the two caps alone; 123 takes two middles.
    const int middles = int(text.size()) - 1;

    auto place = [this](const char* picture, float x) -> Node* {
        Ptr<Node> piece = pq::plistSprite(picture);
        if (!piece) return nullptr;
        piece->setAnchorPoint(Vec2(0, 0));
        piece->setPosition(Vec2(x, 0));
        addChild(piece);
        return piece.get();
    };
    Node* left = place(kLeftCap, 0);
    const float capWidth = left ? left->contentSize().width : 0;
    const float capHeight = left ? left->contentSize().height : 0;
    // Each piece overlaps the one before by a pixel.
    const float w = 2 * capWidth;
    float middleWidth = 0;
    // With caps 10 wide and middles 8, 123 puts the middles at 10 - 1 = 9 and 10 + 8 - 2 = 16, and
    // the right cap at 10 + 16 - 3 = 23. The first middle needs no width yet, as its term is
    // multiplied by 0.
    for (int i = 0; i < middles; ++i)
        if (Node* middle = place(kMiddle, w / 2 + float(i) * middleWidth - float(1 + i)))
            middleWidth = middle->contentSize().width;
    place(kRightCap, w / 2 + float(middles) * middleWidth - float(1 + middles));

    const float width = w + float(middles) * middleWidth;
    setContentSize(Size(width, capHeight));
    auto label = Label::create(text, "Helvetica", kNumberSize);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(Vec2(width / 2, capHeight / 2 + kNumberRise));
    addChild(label);
}
