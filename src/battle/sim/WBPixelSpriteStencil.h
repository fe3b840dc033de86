#pragma once
/// Another way to draw the destructible terrain, for trying terrain out: the pieces' pictures
/// are never changed. The renderer keeps its own byte map, built from the pieces' pictures, and
/// makes one alpha picture a piece from it; the alpha pictures go into the stencil, and the
/// pieces and the crater marks are drawn only where the stencil lets them through. A cut
/// changes the byte map alone; the alpha pictures are made again before the next draw.
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBPixelSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <string>
#include <vector>

class WMap;
class WImage;

class WBPixelSpriteStencil : public eng::Sprite {
public:
    /// From this many marks on, marks over ground that is gone are dropped after each cut.
    static constexpr size_t kMarksKept = 10;

    /// Over a map description's terrain pieces; null when none of their pictures loads.
    static eng::Ptr<WBPixelSpriteStencil> create(const WMap& map);

    /// The crater pair of the next cuts (not owned): the mask cuts the byte map, the burn
    /// picture becomes the mark.
    void setBreakCircleImage(const WImage* burnImage, const CraterMask* craterMask);
    /// Cuts the crater centred on battlefield point (x, y) into the byte map and leaves a mark
    /// there; false (no mark) when nothing was cut. `radius` is not used: the mask decides.
    bool drawBreaken(float x, float y, float radius = 0);

    const WBPixelByte& byteMap() const { return byteMap_; }
    size_t pieceCount() const { return pieces_.size(); }
    size_t markCount() const { return marks_.size(); }

    void visit(eng::Renderer& renderer, const eng::Transform& parentWorld) override;
    std::string describe() const override { return "WBPixelSpriteStencil"; }

protected:
    WBPixelSpriteStencil() = default;

private:
    struct Piece {
        eng::Ptr<WBPixelSprite> picture;
        eng::Ptr<eng::Texture> alphaTexture;
        eng::Ptr<eng::Sprite> alpha;
        /// The piece's first column and row in the byte map, and its size in cells.
        int column = 0, row = 0, width = 0, height = 0;
    };
    struct Mark {
        eng::Ptr<eng::Sprite> sprite;
        b2Vec2 centre{0, 0};
        int width = 0, height = 0;
    };

    /// Sends the byte map's cells under every piece to its alpha picture.
    void makeAlphaPictures();
    /// Whether some solid cell still lies under the mark.
    bool backed(const Mark& mark) const;

    WBPixelByte byteMap_;
    std::vector<Piece> pieces_;
    std::vector<Mark> marks_;
    const WImage* burnImage_ = nullptr;
    const CraterMask* craterMask_ = nullptr;
    eng::Ptr<eng::Texture> burnTexture_;
    const WImage* burnTextureSource_ = nullptr;
    bool alphaDirty_ = true;
};
