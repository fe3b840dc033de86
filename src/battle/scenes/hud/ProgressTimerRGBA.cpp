#include "battle/scenes/hud/ProgressTimerRGBA.h"

eng::Ptr<ProgressTimerRGBA> ProgressTimerRGBA::progressRGBAWithFile(const char* file) {
    eng::Ptr<eng::Sprite> sprite = file ? eng::Sprite::create(file) : nullptr;
    if (!sprite) return nullptr;
    auto timer = eng::Ptr<ProgressTimerRGBA>::adopt(new ProgressTimerRGBA());
    timer->setSprite(sprite);
    return timer;
}

void ProgressTimerRGBA::setOpacity(uint8_t opacity) {
    if (sprite_) sprite_->setOpacity(opacity);
    updateRGBAColor();
}

void ProgressTimerRGBA::setColor(eng::Color3B color) {
    if (sprite_) sprite_->setColor(color);
    updateRGBAColor();
}

uint8_t ProgressTimerRGBA::getOpacity() const {
    return sprite_ ? sprite_->opacity() : opacity_;
}

eng::Color3B ProgressTimerRGBA::getColor() const {
    return sprite_ ? sprite_->color() : color_;
}

void ProgressTimerRGBA::updateRGBAColor() {
    // The timer tints every vertex it draws with its own colour and opacity, so taking the
    // sprite's into them colours the whole drawn part at once.
    if (!sprite_) return;
    Node::setOpacity(sprite_->opacity());
    Node::setColor(sprite_->color());
}
