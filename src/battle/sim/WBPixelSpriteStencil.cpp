/*
 * Draws the terrain through a stencil made from the byte map, so blasts change the map and leave
 * the piece pictures uncut. A blast cuts cells, marks the alpha pictures as stale and may add a
 * burn mark sprite. The next visible visit rebuilds the alpha pictures, draws them as the mask,
 * then draws pictures and marks through it.
 */
#include "battle/sim/WBPixelSpriteStencil.h"

#include "base/Log.h"
#include "battle/sim/WMap.h"
#include "engine/Renderer.h"
#include "spritekit/WImage.h"

#include <algorithm>

namespace {

constexpr const char* kArea = "terrain";

// Smallest power of two not below n: 130 gives 256, and 1 or less gives 1. n must not exceed 2^30,
// or the shift overflows.
int powerOfTwo(int n) {
    int p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

} // namespace

eng::Ptr<WBPixelSpriteStencil> WBPixelSpriteStencil::create(const WMap& map) {
    eng::Ptr<WBPixelSpriteStencil> stencil =
        eng::Ptr<WBPixelSpriteStencil>::adopt(new WBPixelSpriteStencil());
    std::vector<WBTerrainPiece> described;
    for (const WMap::PIXELIMG& image : map.pixelImages) {
        eng::Ptr<WBPixelSprite> picture =
            WBPixelSprite::create(image.path, eng::Size(image.size.x, image.size.y));
        if (!picture) {
            pq::logWarn(kArea, "stencil terrain: no picture ", image.path);
            continue;
        }
        picture->setPosition(image.pos.x, image.pos.y);
        picture->setBreakable(image.isBreakable);
        Piece piece;
        piece.picture = picture;
        stencil->pieces_.push_back(std::move(piece));
        // described and pieces_ grow together, so the loop below can pair them by index; a picture
        // that did not load is in neither. The descriptions borrow pixels from the pictures that
        // pieces_ keeps alive.
        described.push_back(picture->terrainPiece(nullptr));
    }
    if (stencil->pieces_.empty()) return nullptr;
    // Cells under a pixel whose alpha is not 0 are solid.
    stencil->byteMap_.init(described);
    const WBPixelByte& cells = stencil->byteMap_;
    for (size_t i = 0; i < described.size(); ++i) {
        Piece& piece = stencil->pieces_[i];
        const WBTerrainPiece& d = described[i];
        piece.width = int(d.width), piece.height = int(d.height);
        piece.column = int(d.position.x - cells.originX());
        // Map rows count down from the top: in a map 300 high, a piece 200 high standing 50 above
        // the origin starts at row 300 - 50 - 200 = 50.
        piece.row = int(float(cells.height() - int(d.position.y - cells.originY())) - d.height);
        const int w = powerOfTwo(std::max(1, piece.width));
        const int h = powerOfTwo(std::max(1, piece.height));
        // No pixels are given here; makeAlphaPictures fills them in. The sprite shows only the
        // piece's part, such as 130 x 70 of a 256 x 128 texture.
        piece.alphaTexture = eng::Texture::createFromPixels(w, h, {});
        piece.alpha = eng::Sprite::createWithTexture(
            piece.alphaTexture.get(), eng::Rect(0, 0, float(piece.width), float(piece.height)));
        piece.alpha->setAnchorPoint(eng::Vec2(0, 0));
        piece.alpha->setPosition(d.position.x, d.position.y);
    }
    return stencil;
}

void WBPixelSpriteStencil::setBreakCircleImage(const WImage* burnImage,
                                               const CraterMask* craterMask) {
    burnImage_ = burnImage;
    craterMask_ = craterMask;
    byteMap_.setBreakCircleImage(burnImage, craterMask);
}

bool WBPixelSpriteStencil::drawBreaken(float x, float y, float radius) {
    // The map's own result only says that the mask met the map. Comparing with this copy tells
    // whether a cell really changed, so a blast in open air or on unbreakable rock returns false
    // and leaves no mark.
    const std::vector<uint8_t> before = byteMap_.cells();
    if (!byteMap_.drawBreaken(x, y, radius) || byteMap_.cells() == before) return false;
    alphaDirty_ = true;
    if (burnImage_ && burnImage_->width() > 0 && burnImage_->height() > 0) {
        // The texture is reused while the burn image pointer stays the same.
        if (burnTextureSource_ != burnImage_) {
            burnTexture_ = eng::Texture::createFromPixels(burnImage_->width(), burnImage_->height(),
                                                          burnImage_->pixels());
            burnTextureSource_ = burnImage_;
        }
        Mark mark;
        mark.sprite = eng::Sprite::createWithTexture(burnTexture_.get());
        mark.sprite->setPosition(x, y);
        mark.centre = b2Vec2(x, y);
        mark.width = burnImage_->width(), mark.height = burnImage_->height();
        marks_.push_back(std::move(mark));
    }
    // From this count on, marks with no solid cell left under their rectangle are dropped, since
    // the mask would hide them anyway. Marks still over rock stay, so the list can grow past the
    // threshold.
    if (marks_.size() >= kMarksKept)
        std::erase_if(marks_, [this](const Mark& mark) { return !backed(mark); });
    return true;
}

// Stops at the first solid cell. Cells outside the map read as empty, so a mark hanging over the
// edge needs no clipping.
bool WBPixelSpriteStencil::backed(const Mark& mark) const {
    const b2Vec2 topLeft = byteMap_.toMap(
        b2Vec2(mark.centre.x - float(mark.width / 2), mark.centre.y + float(mark.height / 2)));
    const int column0 = int(topLeft.x), row0 = int(topLeft.y);
    for (int j = 0; j < mark.height; ++j)
        for (int l = 0; l < mark.width; ++l)
            if (byteMap_.cell(column0 + l, row0 + j) != WBPixelByte::kEmpty) return true;
    return false;
}

void WBPixelSpriteStencil::makeAlphaPictures() {
    for (Piece& piece : pieces_) {
        const int w = piece.alphaTexture->storedWidth(), h = piece.alphaTexture->storedHeight();
        // Starting from all zeros makes cells cut since the last build transparent again, as well
        // as the padding beyond the piece.
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 0);
        for (int j = 0; j < piece.height && j < h; ++j)
            for (int l = 0; l < piece.width && l < w; ++l)
                if (byteMap_.cell(piece.column + l, piece.row + j) != WBPixelByte::kEmpty)
                    std::fill_n(pixels.begin() + (ptrdiff_t(j) * w + l) * 4, 4, uint8_t(255));
        piece.alphaTexture->updateSubImage(0, 0, w, h, pixels.data());
    }
    alphaDirty_ = false;
}

void WBPixelSpriteStencil::visit(eng::Renderer& renderer, const eng::Transform& parentWorld) {
    // A hidden node returns before the rebuild and leaves alphaDirty_ set, so cuts made meanwhile
    // appear once it is shown.
    if (!isVisible()) return;
    if (alphaDirty_) makeAlphaPictures();
    const eng::Transform world = parentWorld * nodeToParentTransform();
    // The order matters: the alpha sprites must form the mask before the test begins, and the
    // marks come after the pictures so that they lie on top.
    renderer.beginStencilMask();
    for (Piece& piece : pieces_)
        piece.alpha->visit(renderer, world);
    renderer.beginStencilTest();
    for (Piece& piece : pieces_)
        piece.picture->visit(renderer, world);
    for (Mark& mark : marks_)
        mark.sprite->visit(renderer, world);
    renderer.endStencil();
}
