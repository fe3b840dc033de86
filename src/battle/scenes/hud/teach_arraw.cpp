/*
 * Lays out m_length small looping marks as children along a diagonal. node() alone gives an object
 * without marks; arrawsWithLength also runs init, which adds them.
 */
#include "battle/scenes/hud/teach_arraw.h"

#include "spritekit/WAnimationManager.h"

namespace {
constexpr std::string_view kSet = "teach2";
constexpr float kFrameDelay = 0.1f;
constexpr float kMarkScale = 0.4f;
} // namespace

eng::Ptr<teach_arraw> teach_arraw::node() {
    return eng::Ptr<teach_arraw>::adopt(new teach_arraw());
}

eng::Ptr<teach_arraw> teach_arraw::arrawsWithLength() {
    eng::Ptr<teach_arraw> arrow = node();
    arrow->init();
    return arrow;
}

bool teach_arraw::init() {
    initArraw();
    return true;
}

// Earlier marks are not removed, so a second call would lay another set over the first.
void teach_arraw::initArraw() {
    // Each mark sits one step up and to the right of the last.
    for (int i = 0; i < m_length; ++i) {
        eng::Ptr<zrQoxSprite> mark =
            WAnimationManagerQox::GetSampleAnimation(kSet, "teach7", kFrameDelay);
        mark->playRepeat();
        mark->setScale(kMarkScale);
        // Mark 0 sits at (0, 0) and mark 3 at (60, 60).
        mark->setPosition(static_cast<float>(20 * i), static_cast<float>(20 * i));
        addChild(mark);
    }
}
