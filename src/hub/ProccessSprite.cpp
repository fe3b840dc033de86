/*
 * Lays a bar picture over a track and recuts the bar whenever the total or the value changes. Both
 * factories go through initWith, which refuses a missing picture, so a node they return has both
 * sprites.
 */
#include "hub/ProccessSprite.h"

#include <algorithm>

eng::Ptr<ProccessSprite> ProccessSprite::spriteWithFile(std::string_view background,
                                                        std::string_view bar) {
    auto node = eng::Ptr<ProccessSprite>::adopt(new ProccessSprite());
    if (!node->initWith(eng::Sprite::create(background), eng::Sprite::create(bar))) return nullptr;
    return node;
}

eng::Ptr<ProccessSprite> ProccessSprite::spriteWithTexture(eng::Texture* background,
                                                           eng::Texture* bar) {
    if (!background || !bar) return nullptr;
    auto node = eng::Ptr<ProccessSprite>::adopt(new ProccessSprite());
    if (!node->initWith(eng::Sprite::createWithTexture(background),
                        eng::Sprite::createWithTexture(bar)))
        return nullptr;
    return node;
}

bool ProccessSprite::initWith(eng::Ptr<eng::Sprite> background, eng::Ptr<eng::Sprite> bar) {
    if (!background || !bar) return false;
    background_ = std::move(background);
    bar_ = std::move(bar);
    for (eng::Sprite* sprite : {background_.get(), bar_.get()}) {
        sprite->setAnchorPoint(eng::Vec2(0, 0));
        sprite->setPosition(eng::Vec2(0, 0));
        addChild(sprite);
    }
    // The uncut rectangle has to be saved before the first updateProccess(), which cuts the bar to
    // width 0; later cuts are reckoned from this copy.
    fullRect_ = bar_->textureRect();
    setContentSize(background_->contentSize());
    updateProccess();
    return true;
}

void ProccessSprite::setTotal(float total) {
    total_ = total;
    // Because the value is reset, setTotal has to come before setProccessValue.
    value_ = 0;
    updateProccess();
}

void ProccessSprite::setProccessValue(float value) {
    value_ = value;
    updateProccess();
}

float ProccessSprite::barWidth() const {
    return bar_ ? bar_->textureRect().size.width : 0;
}

void ProccessSprite::updateProccess() {
    if (!bar_) return;
    // With total 200, value 50 and a bar 120 wide the share is 0.25 and the width 30; a value of
    // 300 stops at 120. A total of 0 or less empties the bar without dividing.
    const float share = total_ > 0 ? std::clamp(value_ / total_, 0.0f, 1.0f) : 0.0f;
    eng::Rect rect = fullRect_;
    rect.size.width = fullRect_.size.width * share;
    bar_->setTextureRect(rect);
}
