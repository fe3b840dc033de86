#pragma once
/// One destructible terrain piece as it is drawn: a sprite whose picture stays in memory, so
/// that every blast can cut its crater into the picture and tint the rim with the weapon's burn
/// colours. The changed pixels reach the texture once a frame, as one rectangle around all the
/// cuts since the last frame. The byte map, built from the same pieces, decides what is solid;
/// the pieces only show it.
#include "battle/sim/WBMemoryImage.h"
#include "battle/sim/WBPixelByte.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

class WImage;

class WBPixelSprite : public eng::Sprite {
public:
    /// The side of a drawing tile in picture pixels.
    static constexpr int kTile = 64;

    /// Loads the picture (scrambled pictures restored) and scales it to `size` when that is
    /// positive and differs; anchor (0, 0). Null when the picture does not load.
    static eng::Ptr<WBPixelSprite> create(std::string_view picturePath, eng::Size size);
    /// A piece over a picture already in memory (tools, tests).
    static eng::Ptr<WBPixelSprite> createWithPicture(const WImage& picture);

    virtual const WBMemoryImage* getImg() const { return img_.get(); }
    virtual void setImg(std::unique_ptr<WBMemoryImage> img);

    bool isBreakable() const { return isBreakable_; }
    void setBreakable(bool on) { isBreakable_ = on; }
    const std::string& pixelFile() const { return pixelFile_; }
    void setPixelFile(std::string path) { pixelFile_ = std::move(path); }

    /// The crater pair of the next cut (not owned).
    void setBreakCircleImage(const WImage* burnImage, const CraterMask* craterMask) {
        burnImage_ = burnImage;
        craterMask_ = craterMask;
    }
    /// Cuts the crater centred on battlefield point (x, y) into the picture; false when the
    /// piece is not breakable, the pair is missing or mismatched, or the crater misses it.
    bool drawBreaken(float x, float y, float radius = 0);

    /// Sends what changed since the last send to the texture.
    void UpdateImgToTexture();
    /// Sends the whole picture again at the next draw (after the graphics context was lost).
    void forceUpdata();

    /// The byte map's view of this piece (position, size, break type, picture).
    WBTerrainPiece terrainPiece(const WMemoryPixelByte* cells) const;

    void draw(eng::Renderer& renderer) override;
    /// The first-upload bookkeeping of the drawing step: at most one piece a frame re-sends its
    /// whole picture, through the director's frame flag.
    void drawStep(bool& frameFlag);

    bool isDirty() const { return isDirty_; }
    int drawCount() const { return drawCount_; }
    std::string describe() const override { return "WBPixelSprite"; }

protected:
    WBPixelSprite() = default;

private:
    bool adopt(const WImage& picture);
    /// Notes which tiles a change of the picture touched hold something to draw.
    void updateTiles(const WBPixelRect& changed);
    /// Draws the rows of shown tiles, a quad for each run of them.
    void drawShownTiles(eng::Renderer& renderer);

    std::unique_ptr<WBMemoryImage> img_;
    const WImage* burnImage_ = nullptr;
    const CraterMask* craterMask_ = nullptr;
    bool isBreakable_ = false;
    std::string pixelFile_;
    bool isDirty_ = true;
    int drawCount_ = 0;
    WBPixelRect dirty_;
    std::vector<uint8_t> scratch_;
    /// The picture in square tiles: a tile is shown when a pixel in it or next to it is not
    /// transparent (the neighbours count because filtering reaches one pixel over). Only shown
    /// tiles are drawn, so that a piece's open sky costs the rasteriser nothing.
    std::vector<uint8_t> tileShown_;
    int tileColumns_ = 0, tileRows_ = 0;
};
