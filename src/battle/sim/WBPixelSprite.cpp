/*
 * Keeps one terrain piece's picture in memory, cuts craters into it and draws it from a texture
 * that is brought up to date on demand. A cut edits the memory picture and widens dirty_, and
 * leaves the texture alone. At the next draw UpdateImgToTexture recomputes the tile flags under
 * dirty_ and uploads that rectangle. drawShownTiles reads those flags, so the update has to run
 * before it.
 */
#include "battle/sim/WBPixelSprite.h"

#include "base/Log.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WBRect.h"
#include "engine/Director.h"
#include "engine/Texture.h"
#include "spritekit/WImage.h"

#include <algorithm>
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
    // Fractions of the asked size are dropped, and a size of 0 or less on either side keeps the
    // picture's own size.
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

// An empty picture is refused before anything is built. img_ has to exist before the update at the
// end, which reads its size and pixels.
bool WBPixelSprite::adopt(const WImage& picture) {
    if (picture.width() <= 0 || picture.height() <= 0) return false;
    const bool as16 = eng::Texture::defaultPixelFormat() == eng::PixelFormat::RGBA4444;
    img_ = std::make_unique<WBMemoryImage>(picture, as16);
    eng::Ptr<eng::Texture> texture =
        eng::Texture::createFromPixels(picture.width(), picture.height(), picture.pixels());
    if (!texture || !initWithTexture(texture.get())) return false;
    setAnchorPoint(eng::Vec2(0, 0));
    isDirty_ = true;
    // Marking the whole picture makes the update below fill the tile flags for the first time and
    // send img_'s own pixels.
    dirty_ = {0, 0, img_->width(), img_->height()};
    UpdateImgToTexture();
    return true;
}

void WBPixelSprite::setImg(std::unique_ptr<WBMemoryImage> img) {
    img_ = std::move(img);
    forceUpdata();
}

// The picture pointer is borrowed from img_, so the result must not be used after setImg or after
// the sprite is gone. Without img_ it stays null.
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
    // The two images are read as a pair, so their sizes must agree. Converting a NaN or infinite
    // coordinate to int further down would be undefined.
    if (burnImage_->width() != mask->width || burnImage_->height() != mask->height ||
        !std::isfinite(x) || !std::isfinite(y))
        return false;
    const int bw = mask->width, bh = mask->height;
    const eng::Vec2 at = position();
    const float height = float(int(contentSize().height)), width = float(int(contentSize().width));
    const WBRect piece{at.x, at.y + height, at.x + width, at.y};
    // Halves are whole pixels: a mask 51 wide reaches 25 to each side of x.
    const WBRect crater{x - float(bw / 2), y + float(bh / 2), x + float(bw / 2), y - float(bh / 2)};
    if (!WBRect::RectOverlap(piece, crater)) return false;
    // Picture cell of the mask's top left corner. With the piece at (100, 0), 200 high, and a 40 x
    // 40 mask at (150, 180), the column is 50 - 20 = 30 and the row is 20 - 20 = 0. Near the left
    // or top edge both can be negative.
    const int column = int((x - at.x) - float(bw / 2));
    const int row = int(((at.y + height) - y) - float(bh / 2));
    // Joining keeps earlier cuts that are still waiting for their upload.
    dirty_.join(img_->cutCrater(column, row, *mask, *burnImage_));
    isDirty_ = true;
    return true;
}

void WBPixelSprite::UpdateImgToTexture() {
    // Leaving early keeps dirty_ as it is, so a change made while there is no texture is still
    // pending later.
    if (!isDirty_ || !img_ || !texture_) return;
    if (!dirty_.empty()) {
        updateTiles(dirty_);
        img_->copyRect(dirty_, scratch_);
        texture_->updateSubImage(dirty_.x, dirty_.y, dirty_.w, dirty_.h, scratch_.data());
    }
    dirty_ = {};
    isDirty_ = false;
}

void WBPixelSprite::forceUpdata() {
    isDirty_ = true;
    // A count of 0 also makes drawStep mark the texture dirty again when this piece gets its turn.
    drawCount_ = 0;
    if (img_) dirty_ = {0, 0, img_->width(), img_->height()};
}

// A piece that finds the flag already set keeps its count at 0 and tries again at a later draw.
// Three new pieces sharing one flag therefore need three rounds.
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

void WBPixelSprite::updateTiles(const WBPixelRect& changed) {
    const int w = img_->width(), h = img_->height();
    // Rounded up, so a partial tile at the edge counts: a width of 130 gives (130 + 63) / 64 = 3
    // columns.
    const int columns = (w + kTile - 1) / kTile, rows = (h + kTile - 1) / kTile;
    WBPixelRect area = changed;
    // A new grid invalidates every old flag, so the whole picture is scanned, whatever part
    // changed.
    if (columns != tileColumns_ || rows != tileRows_) {
        tileColumns_ = columns;
        tileRows_ = rows;
        tileShown_.assign(size_t(columns) * size_t(rows), 0);
        area = {0, 0, w, h};
    }
    // A pixel decides its own tile and, one pixel over, its neighbours'.
    const int c0 = std::max(0, (area.x - 1) / kTile);
    // A change at x = 64, 64 wide, rechecks columns 63 / 64 = 0 to 128 / 64 = 2, although its
    // pixels all lie in column 1.
    const int c1 = std::min(columns - 1, (area.x + area.w) / kTile);
    const int r0 = std::max(0, (area.y - 1) / kTile);
    const int r1 = std::min(rows - 1, (area.y + area.h) / kTile);
    const bool wide = img_->is16Bit();
    const uint8_t* p32 = img_->pixels32().data();
    const uint16_t* p16 = img_->pixels16().data();
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            // The scan window is the tile plus one pixel on each side, clamped to the picture:
            // tile 1 reads x from 63 to 128.
            const int x0 = std::max(0, c * kTile - 1), x1 = std::min(w, (c + 1) * kTile + 1);
            const int y0 = std::max(0, r * kTile - 1), y1 = std::min(h, (r + 1) * kTile + 1);
            bool shown = false;
            // Both loops stop at the first visible pixel, so a fully transparent tile is the
            // slowest case.
            for (int y = y0; y < y1 && !shown; ++y) {
                const size_t row = size_t(y) * size_t(w);
                for (int x = x0; x < x1 && !shown; ++x)
                    shown = wide ? (p16[row + size_t(x)] & 0xF) != 0
                                 : p32[(row + size_t(x)) * 4 + 3] != 0;
            }
            tileShown_[size_t(r) * size_t(columns) + size_t(c)] = shown;
        }
}

void WBPixelSprite::drawShownTiles(eng::Renderer& renderer) {
    const eng::Texture* texture = this->texture();
    // Tiles map straight onto the picture only when the sprite shows its full texture, neither
    // rotated nor flipped. Otherwise the base class draws it as one quad.
    const bool whole = texture && img_ && !isTextureRectRotated() && !isFlipX() && !isFlipY() &&
                       textureRect() == eng::Rect(0, 0, texture->contentSize().width,
                                                  texture->contentSize().height) &&
                       tileColumns_ > 0;
    eng::Vertex quad[4];
    buildQuad(drawTransform(), quad);
    if (!whole) {
        eng::Sprite::draw(renderer);
        return;
    }
    // A point of the piece at s across from the left and t down from the top: the sprite's
    // transform is affine, so its quad interpolates exactly (and upright edges stay exact).
    auto at = [&](float s, float t) {
        // Corner 0 is bottom left, 1 bottom right and 2 top left. At t = 1 the upward term
        // vanishes, which gives the bottom edge. Other vertex fields are taken from corner 0.
        eng::Vertex v = quad[0];
        v.x = quad[0].x + (quad[1].x - quad[0].x) * s + (quad[2].x - quad[0].x) * (1 - t);
        v.y = quad[0].y + (quad[1].y - quad[0].y) * s + (quad[2].y - quad[0].y) * (1 - t);
        v.u = quad[0].u + (quad[1].u - quad[0].u) * s + (quad[2].u - quad[0].u) * (1 - t);
        v.v = quad[0].v + (quad[1].v - quad[0].v) * s + (quad[2].v - quad[0].v) * (1 - t);
        return v;
    };
    const float w = float(img_->width()), h = float(img_->height());
    for (int r = 0; r < tileRows_; ++r) {
        const float top = float(r * kTile) / h;
        // The last row ends at the picture's edge: for a height of 130, row 2 runs from 128 / 130
        // to 1.
        const float bottom = float(std::min((r + 1) * kTile, img_->height())) / h;
        const uint8_t* shown = tileShown_.data() + size_t(r) * size_t(tileColumns_);
        for (int c = 0; c < tileColumns_;) {
            if (!shown[c]) {
                ++c;
                continue;
            }
            // Neighbouring shown tiles share a quad: flags 1 1 0 1 give two quads, for columns 0
            // to 1 and for column 3.
            const int first = c;
            while (c < tileColumns_ && shown[c])
                ++c;
            const float left = float(first * kTile) / w;
            const float right = float(std::min(c * kTile, img_->width())) / w;
            const eng::Vertex run[4] = {at(left, bottom), at(right, bottom), at(left, top),
                                        at(right, top)};
            renderer.drawQuad(texture_.get(), run, blendFunc());
        }
    }
}

void WBPixelSprite::draw(eng::Renderer& renderer) {
    // Cuts since the last frame go to the texture before it is drawn, once for all of them.
    UpdateImgToTexture();
    drawShownTiles(renderer);
    eng::Director& director = eng::Director::instance();
    bool flag = director.zrQoxGetLoopUseFlg();
    drawStep(flag);
    // Written back because drawStep may have set the local copy, and the next piece has to see
    // that.
    director.zrQoxSetLoopUseFlg(flag);
}
