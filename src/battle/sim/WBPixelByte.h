#pragma once
/// The destructible terrain as the simulation sees it: one byte a pixel over the rectangle that
/// holds every terrain piece (0 empty, 1 solid and breakable, 2 solid and unbreakable). Every
/// body's terrain test runs against it and every blast cuts its crater into it; the pictures of
/// the pieces only show the result. The tests read whole cells and do their float arithmetic in
/// a fixed order, so every client that holds the same bytes gets the same answers.
///
/// Coordinates: a battlefield point (x, y), y upwards, lies in column x - originX and row
/// (originY + height) - y; rows grow downwards from the top row 0.
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBRect.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <span>
#include <vector>

class WImage;
class WMover;
struct WMemoryPixelByte;

/// What the byte map needs to know of one terrain piece to build its cells.
struct WBTerrainPiece {
    b2Vec2 position{0, 0};
    /// The piece's size in pixels.
    float width = 0, height = 0;
    bool breakable = true;
    /// The piece's cells from its pixel file, or null; a file smaller than the piece is not
    /// trusted and the picture decides instead.
    const WMemoryPixelByte* pixelFile = nullptr;
    /// The piece's picture: 32-bit RGBA (4 bytes a pixel) or RGBA4444 (one 16-bit value a
    /// pixel, alpha in the low nibble), `pictureWidth` x `pictureHeight`, row 0 on top.
    const uint8_t* picture = nullptr;
    int pictureWidth = 0, pictureHeight = 0;
    bool picture16Bit = false;
};

class WBPixelByte {
public:
    static constexpr uint8_t kEmpty = 0;
    static constexpr uint8_t kBreakable = 1;
    static constexpr uint8_t kUnbreakable = 2;
    /// The largest side a map may have; larger descriptions leave the map empty.
    static constexpr int kMaxSide = 16384;
    static constexpr int kContourSteps = 32;

    WBPixelByte() = default;

    /// Builds the cells from the placed pieces (later pieces overwrite earlier ones).
    void init(std::span<const WBTerrainPiece> pieces);
    /// A map of given cells (tests, tools); false (map unchanged) when the sizes disagree.
    bool initWithCells(float originX, float originY, int width, int height,
                       std::vector<uint8_t> cells);

    /// The terrain test of a body for its last step: the point test for shape 0, the disc test
    /// for shape 1, false otherwise. `outPoint` and `outTangent` may be null; `outStuck` is set
    /// by the point test only.
    bool CheckCollision(const WMover& mover, b2Vec2* outPoint, b2Vec2* outTangent, bool* outStuck,
                        bool backStep);
    bool CheckCollisionPoint(const WMover& mover, b2Vec2* outPoint, b2Vec2* outTangent,
                             bool* outStuck, bool backStep);
    bool CheckCollisionCircle(const WMover& mover, b2Vec2* outPoint) const;

    /// The crater pair of the next blast (not owned; either may be null).
    void setBreakCircleImage(const WImage* burnImage, const CraterMask* craterMask) {
        burnImage_ = burnImage;
        craterMask_ = craterMask;
    }
    /// Cuts the current mask centred on battlefield point (x, y): breakable cells under the mask
    /// become empty. False when there is no mask or it misses the map. `radius` is not used.
    bool drawBreaken(float x, float y, float radius = 0);
    /// Cuts a round crater without a mask: breakable cells whose centre lies within `radius`
    /// of battlefield point (x, y) become empty. False when the disc misses the map.
    bool drawRoundBreaken(float x, float y, int radius);

    // Cell predicates on map coordinates (truncated); a cell outside the map is empty.
    /// 0 for a solid cell inside the map whose eight neighbours are solid; 1 otherwise.
    int isOutSidePoint2(b2Vec2 mapPoint) const;
    /// 1 for a solid cell inside the map with an empty (or outside) neighbour; 0 otherwise.
    int isOutSidePoint(b2Vec2 mapPoint) const;
    /// The next contour direction from a point (0..7), or 9 when no neighbour is an edge.
    int nextPointLeft(b2Vec2 mapPoint, int dir) const;
    int nextPointRight(b2Vec2 mapPoint, int dir) const;
    /// Walks the contour both ways from h for `steps` rounds; the averages of the two walks'
    /// points (h included). The lists themselves are left in `leftPoints()`/`rightPoints()`.
    void GetTwoOutSidePointAroundPoint2(int steps, b2Vec2 h, b2Vec2& outAvgL, b2Vec2& outAvgR);
    /// Pushes a map point out of the rock along the tangent's normal.
    b2Vec2 RightPoint(b2Vec2 tangent, b2Vec2 mapPoint) const;

    uint8_t cell(int column, int row) const {
        if (column < 0 || row < 0 || column >= width_ || row >= height_) return kEmpty;
        return cells_[size_t(row) * size_t(width_) + size_t(column)];
    }
    b2Vec2 toMap(b2Vec2 battlefield) const {
        return b2Vec2(battlefield.x - originX_, (originY_ + float(height_)) - battlefield.y);
    }
    b2Vec2 toBattlefield(b2Vec2 map) const {
        return b2Vec2(map.x + originX_, (originY_ + float(height_)) - map.y);
    }
    WBRect rect() const {
        return {originX_, originY_ + float(height_), originX_ + float(width_), originY_};
    }

    float originX() const { return originX_; }
    float originY() const { return originY_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& cells() const { return cells_; }
    b2Vec2 lastStep() const { return lastStep_; }
    const std::vector<b2Vec2>& leftPoints() const { return contourL_; }
    const std::vector<b2Vec2>& rightPoints() const { return contourR_; }

    /// A digest of the whole terrain state (sizes, origin and every cell), equal on clients
    /// that hold the same terrain.
    uint64_t digest() const;

private:
    bool insideMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    /// Open: empty or outside; Interior: solid with eight solid neighbours; Edge: the rest.
    enum class Kind { Open, Interior, Edge };
    Kind classify(b2Vec2 mapPoint) const;
    int nextPoint(b2Vec2 mapPoint, int dir, const int (*table)[2]) const;
    bool discProbe(int cx, int cy, int r) const;

    float originX_ = 0, originY_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> cells_;
    const WImage* burnImage_ = nullptr;
    const CraterMask* craterMask_ = nullptr;
    b2Vec2 lastStep_{0, 0};
    std::vector<b2Vec2> contourL_, contourR_;
};
