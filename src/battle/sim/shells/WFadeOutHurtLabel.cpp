/*
 * Builds the damage number that rises from a hit and fades out. The kind of hit selects a row of
 * the art table, from which an optional text image, a badge and the digits are laid side by side.
 * The finished label is sized to that row, placed at the point, and given an action that moves it
 * up and then removes it. The caller still has to add the returned label to a parent.
 */
#include "battle/sim/shells/WFadeOutHurtLabel.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "spritekit/zrQoxPlistSprite.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

struct KindArt {
    const char* text;
    const char* badge;
    const char* digits;
};

// Index by label kind; the text image is missing for a normal hit.
constexpr std::array<KindArt, 3> kArt{{
    {nullptr, "gameResources/battle/hud/battle_hud_hit_normal.png",
     "gameResources/battle/hud/battle_hud_hit_normal_num.png"},
    {"gameResources/battle/hud/battle_hud_hit_coefficient_text.png",
     "gameResources/battle/hud/battle_hud_hit_coefficient.png",
     "gameResources/battle/hud/battle_hud_hit_coefficient_num.png"},
    {"gameResources/battle/hud/battle_hud_hit_supercoefficient_text.png",
     "gameResources/battle/hud/battle_hud_hit_supercoefficient.png",
     "gameResources/battle/hud/battle_hud_hit_supercoefficient_num.png"},
}};

} // namespace

eng::Ptr<WFadeOutHurtLabel> WFadeOutHurtLabel::node() {
    eng::Ptr<WFadeOutHurtLabel> label = eng::Ptr<WFadeOutHurtLabel>::adopt(new WFadeOutHurtLabel);
    label->init();
    return label;
}

eng::Ptr<WFadeOutHurtLabel> WFadeOutHurtLabel::LabelWithString(b2Vec2 point, int damage, int kind) {
    // Any unknown kind becomes a normal hit, which keeps the index inside the three-entry table.
    if (kind != Coefficient && kind != SuperCoefficient) kind = Normal;
    const KindArt& art = kArt[size_t(kind)];
    const float scale = eng::Director::instance().contentScaleFactor();
    eng::Ptr<WFadeOutHurtLabel> label = node();

    // `cursor` is the left edge of the next part. With a gap of 4, a text 20 wide and a badge 30
    // wide put the badge at 24 and the digits at 58; a picture that fails to load takes no room
    // and leaves no gap.
    float cursor = 0, height = 0;
    // Every part sits on the middle line, left to right, and fades with the label.
    auto place = [&](eng::Node* part, float gapAfter) {
        part->setAnchorPoint(eng::Vec2(0, 0.5f));
        part->setPositionInPixels(eng::Vec2(cursor, 0));
        label->addChild(part, 0, 0);
        // Each part gets its own fade, lasting as long as the label's rise, so both end together.
        part->runAction(eng::FadeOut::create(kSeconds).get());
        const eng::Size size = part->contentSizeInPixels();
        cursor += size.width + gapAfter;
        height = std::max(height, size.height);
    };
    if (art.text) {
        eng::Ptr<eng::Sprite> text = zrQoxPlistSprite::spriteWithSpriteFrameName(art.text);
        if (text) place(text.get(), kGap);
    }
    if (eng::Ptr<eng::Sprite> badge = zrQoxPlistSprite::spriteWithSpriteFrameName(art.badge))
        place(badge.get(), kGap);
    // The digit cell is given in pixels and divided by the content scale: 30 pixels at scale 2
    // become 15, and a fraction is cut off.
    eng::Ptr<eng::LabelAtlas> digits =
        eng::LabelAtlas::create(std::to_string(damage), art.digits, int(kDigitWidth / scale),
                                int(kDigitHeight / scale), U'0');
    if (digits) place(digits.get(), 0);

    // The size is known only after the last part is placed; with the centre anchor it puts the
    // middle of the row's width over the given point.
    label->setContentSizeInPixels(eng::Size(cursor, height));
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPositionInPixels(eng::Vec2(point.x, point.y));
    // Once risen and faded the number is gone for good, so it leaves its parent.
    label->runAction(
        eng::Sequence::create(
            {eng::MoveBy::create(kSeconds, eng::Vec2(0, kRise * scale)), eng::RemoveSelf::create()})
            .get());
    return label;
}
