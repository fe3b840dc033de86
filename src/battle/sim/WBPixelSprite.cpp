#include "battle/sim/WBPixelSprite.h"

#include "base/Log.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WBRect.h"
#include "engine/Director.h"
#include "engine/Texture.h"
#include "spritekit/WImage.h"

#include <cmath>

namespace {
constexpr const char* kArea = "terrain";
}

eng::Ptr<WBPixelSprite> WBPixelSprite::create(std::string_view picturePath, eng::Size size) {
    std::optional<WImage> picture = BattleUtil::loadPicture(picturePath);
    if (!picture) {
        pq::logWarn(kArea, "terrain picture does not load: ", picturePath);
        return nullptr;
    }
    const int w = int(size.width), h = int(size.height);
    if (w > 0 && h > 0 && (w != picture->width() || h != picture->height())) {
        std::vector<uint8_t> scaled(size_t(w) * size_t(h) * 4);
        WImage::scale(picture->pixels(), picture->width(), picture->height(), scaled, w, h);
        picture->initWithBuf32(std::move(scaled), w, h);
    }
    return createWithPicture(*picture);
}

eng::Ptr<WBPixelSprite> WBPixelSprite::createWithPicture(const WImage& picture) {
    eng::Ptr<WBPixelSprite> sprite = eng::Ptr<WBPixelSprite>::adopt(new WBPixelSprite());
    if (!sprite->adopt(picture)) return nullptr;
    return sprite;
}

bool WBPixelSprite::adopt(const WImage& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return false;
    const bool as16 = eng::Texture::defaultPixelFormat() == eng::PixelFormat::RGBA4444;
    img_ = std::make_unique<WBMemoryImage>(picture, as16);
    eng::Ptr<eng::Texture> texture =
        eng::Texture::createFromPixels(picture.width(), picture.height(), picture.pixels());
    if (!texture || !initWithTexture(texture.get())) return false;
    setAnchorPoint(eng::Vec2(0, 0));
    isDirty_ = true;
    dirty_ = {0, 0, img_->width(), img_->height()};
    UpdateImgToTexture();
    return true;
}

void WBPixelSprite::setImg(std::unique_ptr<WBMemoryImage> img) {
    img_ = std::move(img);
    forceUpdata();
}

WBTerrainPiece WBPixelSprite::terrainPiece(const WMemoryPixelByte* cells) const {
    WBTerrainPiece piece;
    piece.position = b2Vec2(position().x, position().y);
    piece.width = contentSize().width;
    piece.height = contentSize().height;
    piece.breakable = isBreakable_;
    piece.pixelFile = cells;
    if (img_) {
        piece.pictureWidth = img_->width();
        piece.pictureHeight = img_->height();
        piece.picture16Bit = img_->is16Bit();
        piece.picture = img_->is16Bit() ? reinterpret_cast<const uint8_t*>(img_->pixels16().data())
                                        : img_->pixels32().data();
    }
    return piece;
}

bool WBPixelSprite::drawBreaken(float x, float y, float) {
    const CraterMask* mask = craterMask_;
    if (!isBreakable_ || !img_ || !mask || !mask->valid() || !burnImage_) return false;
    if (burnImage_->width() != mask->width || burnImage_->height() != mask->height ||
        !std::isfinite(x) || !std::isfinite(y))
        return false;
    const int bw = mask->width, bh = mask->height;
    const eng::Vec2 at = position();
    const float height = float(int(contentSize().height)), width = float(int(contentSize().width));
    const WBRect piece{at.x, at.y + height, at.x + width, at.y};
    const WBRect crater{x - float(bw / 2), y + float(bh / 2), x + float(bw / 2), y - float(bh / 2)};
    if (!WBRect::RectOverlap(piece, crater)) return false;
    const int column = int((x - at.x) - float(bw / 2));
    const int row = int(((at.y + height) - y) - float(bh / 2));
    dirty_.join(img_->cutCrater(column, row, *mask, *burnImage_));
    isDirty_ = true;
    return true;
}

void WBPixelSprite::UpdateImgToTexture() {
    if (!isDirty_ || !img_ || !texture_) return;
    if (!dirty_.empty()) {
        img_->copyRect(dirty_, scratch_);
        texture_->updateSubImage(dirty_.x, dirty_.y, dirty_.w, dirty_.h, scratch_.data());
    }
    dirty_ = {};
    isDirty_ = false;
}

void WBPixelSprite::forceUpdata() {
    isDirty_ = true;
    drawCount_ = 0;
    if (img_) dirty_ = {0, 0, img_->width(), img_->height()};
}

void WBPixelSprite::drawStep(bool& frameFlag) {
    if (drawCount_ == 0) {
        if (!frameFlag) {
            if (texture_) texture_->markDirty();
            drawCount_ = 1;
            frameFlag = true;
        }
    } else {
        ++drawCount_;
    }
}

void WBPixelSprite::draw(eng::Renderer& renderer) {
    // Cuts since the last frame go to the texture before it is drawn, once for all of them.
    UpdateImgToTexture();
    eng::Sprite::draw(renderer);
    eng::Director& director = eng::Director::instance();
    bool flag = director.frameFlag();
    drawStep(flag);
    director.setFrameFlag(flag);
}
