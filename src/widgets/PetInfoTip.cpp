/*
 * Keeps two texts and, the first time the node enters the stage, builds its children from them: a
 * stretched background, a picture scaled into a fixed box and a text beside it. The size is worked
 * out in that same step. initPetInfoTip must therefore run before the node first enters, because
 * the children are not rebuilt later.
 */
#include "widgets/PetInfoTip.h"

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr float kPictureWidth = 150, kPictureHeight = 190;
constexpr float kTextHeight = 175;
} // namespace

Ptr<PetInfoTip> PetInfoTip::node() {
    return Ptr<PetInfoTip>::adopt(new PetInfoTip());
}

void PetInfoTip::initPetInfoTip(const std::vector<std::string>& texts) {
    picture_ = !texts.empty() ? texts[0] : std::string();
    description_ = texts.size() > 1 ? texts[1] : std::string();
}

float PetInfoTip::widthFor(const std::string& language) {
    return language == "en" ? 430 : 380;
}

void PetInfoTip::onEnter() {
    WuiLayer::onEnter();
    // Entering a second time stops here, so the children are not added twice.
    if (built_) return;
    built_ = true;
    width_ = widthFor(pq::ui::language());
    height_ = kHeight;
    setContentSize(Size(width_ + 2 * kMargin, height_ + 2 * kMargin));
    if (Ptr<NineSlice> back = NineSlice::create(kBackground)) {
        const Size original = back->originalSize();
        // The centre leaves out 10 on each side: a width of 100 gives 80, and a width of 20 or
        // less still gives 1.
        back->setCentre(Rect(10, 10, std::max(1.0f, original.width - 20),
                             std::max(1.0f, original.height - 20)));
        back->setContentSize(Size(width_, height_));
        back->setAnchorPoint(Vec2(0, 0));
        back->setPosition(Vec2(kMargin, kMargin));
        addChild(back, 0);
    }
    const Vec2 corner(kMargin, height_ + kMargin);
    if (!picture_.empty())
        if (Ptr<Node> picture = pq::plistSprite("gameResources/" + picture_)) {
            const Size own = picture->contentSize();
            // Each axis has its own scale, so any picture fills 150 by 190; the check avoids a
            // division by zero.
            if (own.width > 0 && own.height > 0) {
                picture->setScaleX(kPictureWidth / own.width);
                picture->setScaleY(kPictureHeight / own.height);
            }
            picture->setAnchorPoint(Vec2(0, 1));
            picture->setPosition(corner);
            addChild(picture, 1);
        }
    Ptr<Label> text = Label::create(description_, "Helvetica", pq::ui::doubledFontSize(12),
                                    Size(width_ - kPictureWidth, kTextHeight), TextAlign::Left);
    text->setAnchorPoint(Vec2(0, 0.5f));
    text->setPosition(
        Vec2(corner.x + kPictureWidth + 20, height_ - 10 - text->contentSize().height / 2));
    addChild(text, 2);
}
