/*
 * Keeps the battlefield's ground as a grid of one byte a cell, row 0 on top, and answers where a
 * moving body meets it. init or initWithCells must fill the grid first; until then the collision
 * tests report nothing. Bodies come in battlefield units with y upwards, are turned into columns
 * and rows, walked from the previous to the new position, and the contact is turned back. For a
 * point the contour around the hit is followed both ways to find the slope. The blast methods
 * empty cells in the same grid, so the next test already sees the crater.
 */
#include "battle/sim/WBPixelByte.h"

#include "base/Log.h"
#include "battle/sim/WMemoryPixelByte.h"
#include "battle/sim/WMover.h"
#include "spritekit/WImage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kArea = "terrain";

// Contour directions as (column step, row step).
constexpr int kLeftTable[8][2] = {{1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                  {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};
// Turns the opposite way round to the left table, so the same search follows the contour in the
// other direction. In both tables entry k + 4 is the reverse of entry k, which nextPoint relies
// on.
constexpr int kRightTable[8][2] = {{1, 1},   {0, 1},  {-1, 1}, {-1, 0},
                                   {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

// Coordinates beyond this are far outside any map; refusing them keeps every int cast defined
// and every walk short.
constexpr float kFar = 1.0e7f;

bool near(b2Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kFar &&
           std::fabs(p.y) < kFar;
}

// Cuts towards zero, as the int casts of classify do.
b2Vec2 truncated(b2Vec2 p) {
    return b2Vec2(float(int(p.x)), float(int(p.y)));
}

} // namespace

// Works in two passes: the first finds the box around the pieces, which fixes origin and size, the
// second writes their cells. The old map is dropped at the start, so each early return leaves an
// empty one.
void WBPixelByte::init(std::span<const WBTerrainPiece> pieces) {
    cells_.clear();
    width_ = height_ = 0;
    originX_ = originY_ = 0;
    bool first = true;
    int left = 0, bottom = 0, right = 0, top = 0;
    for (const WBTerrainPiece& piece : pieces) {
        // Written as a negated range so that a NaN size, for which each comparison is false, is
        // refused as well.
        if (!near(piece.position) || !(piece.width >= 0 && piece.width < kMaxSide) ||
            !(piece.height >= 0 && piece.height < kMaxSide)) {
            pq::logWarn(kArea, "terrain piece out of range; the map stays empty");
            return;
        }
        int px = int(piece.position.x), py = int(piece.position.y);
        int pieceRight = int(float(px) + piece.width), pieceTop = int(float(py) + piece.height);
        if (first) {
            left = px, bottom = py, right = pieceRight, top = pieceTop;
            first = false;
        } else {
            left = std::min(left, px), bottom = std::min(bottom, py);
            right = std::max(right, pieceRight), top = std::max(top, pieceTop);
        }
    }
    // No piece at all, or a box without area, leaves the map empty without a warning.
    if (first || right - left <= 0 || top - bottom <= 0) return;
    if (right - left > kMaxSide || top - bottom > kMaxSide) {
        pq::logWarn(kArea, "terrain of ", right - left, " x ", top - bottom, " refused");
        return;
    }
    originX_ = float(left), originY_ = float(bottom);
    width_ = right - left, height_ = top - bottom;
    cells_.assign(size_t(width_) * size_t(height_), kEmpty);

    // Pieces are laid in order and a later one wins where they overlap. From a pixel file each
    // cell is written, empty ones included; from a picture only the opaque pixels are, so the
    // ground below shows through the rest.
    for (const WBTerrainPiece& piece : pieces) {
        const uint8_t value = piece.breakable ? kBreakable : kUnbreakable;
        const int column0 = int(piece.position.x - originX_);
        // Pieces are placed by their bottom edge, but rows count from the top. In a map 100 high,
        // a piece 30 high that starts 20 above the origin gets row0 = 100 - 20 - 30 = 50 and fills
        // rows 50 to 79.
        const int row0 = int(float(height_ - int(piece.position.y - originY_)) - piece.height);
        const int w = int(piece.width), h = int(piece.height);
        const WMemoryPixelByte* file = piece.pixelFile;
        if (file && (file->width < w || file->height < h)) {
            pq::logWarn(kArea, "pixel file of ", file->width, " x ", file->height,
                        " is smaller than its piece of ", w, " x ", h, "; the picture decides");
            file = nullptr;
        }
        for (int j = 0; j < h; ++j) {
            const int row = row0 + j;
            if (row < 0 || row >= height_) continue;
            for (int l = 0; l < w; ++l) {
                const int column = column0 + l;
                if (column < 0 || column >= width_) continue;
                uint8_t& target = cells_[size_t(row) * size_t(width_) + size_t(column)];
                if (file) {
                    uint8_t v = file->getPxiel(l, j);
                    // The piece's own flag overrules its file: a breakable cell in an unbreakable
                    // piece becomes unbreakable.
                    target = (v == kBreakable && !piece.breakable) ? kUnbreakable : v;
                } else if (piece.picture && l < piece.pictureWidth && j < piece.pictureHeight) {
                    const size_t at = size_t(j) * size_t(piece.pictureWidth) + size_t(l);
                    // Any alpha above 0 makes ground. A 16-bit pixel is read low byte first, and
                    // its alpha is the lowest nibble.
                    const bool opaque =
                        piece.picture16Bit
                            ? ((piece.picture[at * 2] | piece.picture[at * 2 + 1] << 8) & 0xF) != 0
                            : piece.picture[at * 4 + 3] != 0;
                    if (opaque) target = value;
                }
            }
        }
    }
}

bool WBPixelByte::initWithCells(float originX, float originY, int width, int height,
                                std::vector<uint8_t> cells) {
    // The checks come before the first assignment, so a refused call leaves the current map as it
    // was.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide ||
        cells.size() != size_t(width) * size_t(height))
        return false;
    originX_ = originX, originY_ = originY;
    width_ = width, height_ = height;
    cells_ = std::move(cells);
    return true;
}

// Sorts a point into three kinds: Open for an empty cell or one off the map, Edge for a solid cell
// with an empty one among its eight neighbours, Interior for the rest. The contour walk follows
// Edge cells; being buried means Interior.
WBPixelByte::Kind WBPixelByte::classify(b2Vec2 p) const {
    if (!near(p)) return Kind::Open;
    const int c = int(p.x), r = int(p.y);
    if (!insideMap(c, r) || cell(c, r) == kEmpty) return Kind::Open;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (cell(c + dc, r + dr) == kEmpty) return Kind::Edge;
    return Kind::Interior;
}

// Answers 0 only deep in the ground; an edge cell counts as outside here.
int WBPixelByte::isOutSidePoint2(b2Vec2 p) const {
    return classify(p) == Kind::Interior ? 0 : 1;
}

// Answers 1 only for an edge cell, so open air gives 0 just as the interior does.
int WBPixelByte::isOutSidePoint(b2Vec2 p) const {
    return classify(p) == Kind::Edge ? 1 : 0;
}

// Tries the eight neighbours from dir + 3 downwards and answers the direction of the first edge
// cell. With dir 3 the order is 6, 5, 4, 3, 2, 1, 0, 7. The way straight back, dir + 4, comes
// last, so a walk turns round only at a dead end.
int WBPixelByte::nextPoint(b2Vec2 p, int dir, const int (*table)[2]) const {
    for (int i = 0; i < 8; ++i) {
        const int k = ((dir + 3 - i) % 8 + 8) % 8;
        if (isOutSidePoint(b2Vec2(p.x + float(table[k][0]), p.y + float(table[k][1])))) return k;
    }
    // 9 lies outside the directions 0 to 7 and tells the caller that no edge cell is near.
    return 9;
}

int WBPixelByte::nextPointLeft(b2Vec2 p, int dir) const {
    return nextPoint(p, dir, kLeftTable);
}
int WBPixelByte::nextPointRight(b2Vec2 p, int dir) const {
    return nextPoint(p, dir, kRightTable);
}

// Follows the contour from h in both directions, at most `steps` points each way, and gives the
// average point of each walk. The points stay in contourL_ and contourR_, which
// CheckCollisionPoint reads afterwards.
void WBPixelByte::GetTwoOutSidePointAroundPoint2(int steps, b2Vec2 h, b2Vec2& outAvgL,
                                                 b2Vec2& outAvgR) {
    // Both lists begin with h, so index m is the point after m steps and the averages never divide
    // by zero.
    contourL_.assign(1, h);
    contourR_.assign(1, h);
    struct Walker {
        b2Vec2 pos;
        int dir;
        const int (*table)[2];
        std::vector<b2Vec2>* points;
        bool stopped = false;
    };
    // The starting directions send the walks apart. On level ground the left one tries down and
    // down-left, both interior, and then goes left; the right one tries right first and goes
    // there.
    Walker left{h, 3, kLeftTable, &contourL_}, right{h, 4, kRightTable, &contourR_};
    // One step of a walker; true when it came back to h.
    auto step = [this, h](Walker& w) {
        if (w.stopped) return false;
        const int k = nextPoint(truncated(w.pos), w.dir, w.table);
        if (k == 9) {
            w.stopped = true;
            return false;
        }
        // The direction just taken steers the next search.
        w.dir = k;
        w.pos = b2Vec2(w.pos.x + float(w.table[k][0]), w.pos.y + float(w.table[k][1]));
        // Back at the start the contour is closed. The walk stops and h is not added twice.
        if (w.pos.x == h.x && w.pos.y == h.y) {
            w.stopped = true;
            return true;
        }
        w.points->push_back(w.pos);
        return false;
    };
    for (int round = 0; round < steps && !(left.stopped && right.stopped); ++round) {
        // In the round the left walk closes the contour, the right one rests.
        if (step(left)) continue;
        step(right);
    }
    auto average = [](const std::vector<b2Vec2>& points) {
        float sx = 0, sy = 0;
        for (const b2Vec2& p : points)
            sx += p.x, sy += p.y;
        return b2Vec2(sx / float(points.size()), sy / float(points.size()));
    };
    outAvgL = average(contourL_);
    outAvgR = average(contourR_);
}

b2Vec2 WBPixelByte::RightPoint(b2Vec2 t, b2Vec2 c) const {
    const b2Vec2 push(-t.y, -t.x);
    // Without a push the point could not move, and the loop would only run to its limit.
    if (push.x == 0 && push.y == 0) return c;
    // A point pushed this far has left the map, where the walk always ends.
    const int limit = 100 + 2 * (width_ + height_);
    // An edge cell already ends the loop, so the point can come to rest on the surface and need
    // not reach open air.
    for (int moves = 0; isOutSidePoint2(c) == 0; ++moves) {
        if (moves == limit) {
            pq::logWarn(kArea, "push-out gave up after ", moves, " steps");
            break;
        }
        if (moves == 100) c = wb::sub(c, lastStep_);
        c = wb::add(c, push);
    }
    return c;
}

// A circle fills only outPoint; its tangent and stuck flag stay as the caller set them.
bool WBPixelByte::CheckCollision(const WMover& mover, b2Vec2* outPoint, b2Vec2* outTangent,
                                 bool* outStuck, bool backStep) {
    switch (mover.shape) {
    case WMover::Point: return CheckCollisionPoint(mover, outPoint, outTangent, outStuck, backStep);
    case WMover::Circle: return CheckCollisionCircle(mover, outPoint);
    default: return false;
    }
}

bool WBPixelByte::CheckCollisionPoint(const WMover& mover, b2Vec2* outPoint, b2Vec2* outTangent,
                                      bool* outStuck, bool backStep) {
    // Cleared before any return, so the flag is valid even when nothing is hit. The other outputs
    // are written only on a hit.
    if (outStuck) *outStuck = false;
    if (cells_.empty() || !near(mover.pos) || !near(mover.prevPos)) return false;
    // Only the new position must lie in the map; the previous one may be outside it.
    if (!rect().IsPointInRect(mover.pos)) return false;
    const b2Vec2 p1 = toMap(mover.pos), p0 = toMap(mover.prevPos);

    // The body was already buried before this move. It is reported as a hit one unit above its
    // previous position on level ground, so a caller that takes the point climbs out step by step.
    // Starting on an edge cell does not count as buried.
    if (isOutSidePoint2(p0) == 0) {
        if (outStuck) *outStuck = true;
        if (outTangent) *outTangent = b2Vec2(1, 0);
        if (outPoint) *outPoint = b2Vec2(mover.prevPos.x, mover.prevPos.y + 1);
        return true;
    }

    const b2Vec2 d = wb::sub(p1, p0);
    // The longer axis sets the number of samples; a move of less than a pixel on both axes hits
    // nothing.
    const int n = std::max(std::abs(int(d.x)), std::abs(int(d.y)));
    if (n == 0) return false;
    // One sample's move: d = (6, -3) gives n = 6 and f = (1, -0.5), so from (10, 20) the walk
    // tests columns 10 to 16 on rows 20, 19, 19, 18, 18, 17, 17.
    const b2Vec2 f(d.x / float(n), d.y / float(n));

    // Walk one sample a pixel of the longer axis; rows win a tie.
    const bool rows = n == std::abs(int(d.y));
    const int start = rows ? int(p0.y) : int(p0.x);
    const int end = rows ? int(p1.y) : int(p1.x);
    // This is 1 or -1, because n is the size of this very component.
    const int stride = (rows ? int(d.y) : int(d.x)) / n;
    b2Vec2 sample = p0;
    bool found = false;
    // Both ends are tested, so a body resting on an edge cell hits with its first sample.
    for (int at = start; stride > 0 ? at <= end : at >= end; at += stride) {
        const int column = rows ? int(sample.x) : at;
        const int row = rows ? at : int(sample.y);
        if (cell(column, row) != kEmpty) {
            found = true;
            break;
        }
        sample = wb::add(sample, f);
    }
    if (!found) return false;

    const b2Vec2 h = sample;
    // Stepping back gives the sample before the hit; otherwise the contact starts one step further
    // in.
    b2Vec2 contact = backStep ? wb::sub(h, f) : wb::add(h, f);
    if (!backStep) lastStep_ = f;

    b2Vec2 avgL, avgR;
    GetTwoOutSidePointAroundPoint2(kContourSteps, h, avgL, avgR);
    b2Vec2 a = avgL, b = avgR;
    const std::vector<b2Vec2>* low = &contourL_;
    const std::vector<b2Vec2>* high = &contourR_;
    // Puts the average with the smaller x first, so the tangent never points left. The lists are
    // swapped along with the averages, so low stays the walk that belongs to a.
    if (a.x > b.x) {
        std::swap(a, b);
        std::swap(low, high);
    }
    const b2Vec2 t = wb::unit(wb::sub(b, a));
    // The tangent is handed out in map axes, where y grows downwards, while the contact below is
    // converted back.
    if (outTangent) *outTangent = t;

    if (outPoint) {
        // The body slides along the ground as far as it moved sideways. With d.x = -5 it takes
        // entry 5 of the low list, five contour steps from the hit. If that walk is too short, the
        // move is projected onto the tangent instead and the point is pushed out of the ground.
        // With m = 0 the contact stays as chosen above.
        const int m = int(std::fabs(d.x));
        if (m > 0) {
            if (d.x < 0 && int(low->size()) > m) {
                contact = (*low)[size_t(m)];
            } else if (d.x > 0 && int(high->size()) > m) {
                contact = (*high)[size_t(m)];
            } else {
                contact = wb::add(contact, wb::mul(t, wb::dot(t, d)));
                contact = RightPoint(t, contact);
            }
        }
        *outPoint = toBattlefield(contact);
    }
    return true;
}

// Tells whether a disc touches any solid cell, going row by row over its width at that height;
// parts beyond the map are left out.
bool WBPixelByte::discProbe(int cx, int cy, int r) const {
    for (int i = -r; i <= r; ++i) {
        const int row = cy + i;
        if (row < 0) continue;
        if (row >= height_) break;
        // Half the disc's width in this row, rounded to the nearest cell: r = 3 and i = 2 give
        // sqrt(5) = 2.24, so 2, and five columns are tested.
        const int half = int(std::sqrt(double(r) * r - double(i) * i) + 0.5);
        const uint8_t* line = cells_.data() + size_t(row) * size_t(width_);
        for (int column = cx - half; column <= cx + half; ++column) {
            if (column < 0) continue;
            if (column >= width_) break;
            if (line[column] != kEmpty) return true;
        }
    }
    return false;
}

bool WBPixelByte::CheckCollisionCircle(const WMover& mover, b2Vec2* outPoint) const {
    if (cells_.empty() || !near(mover.pos) || !near(mover.prevPos)) return false;
    // The lower bound keeps half the radius at 1 or more; with less, the stride below would become
    // 0 and the walk would never end.
    const float r = std::min(std::max(mover.radius, 2.0f), float(kMaxSide));
    if (!WBRect::CircleOverLapRect(mover.pos, r, rect())) return false;
    const b2Vec2 p1 = toMap(mover.pos), p0 = toMap(mover.prevPos);
    const b2Vec2 d = wb::sub(p1, p0);
    const int n = std::max(std::abs(int(d.x)), std::abs(int(d.y)));
    // Unlike a point, a circle that hardly moves is still tested where it stands.
    if (n == 0) {
        const bool hit = discProbe(int(p0.x), int(p0.y), int(r));
        if (hit && outPoint) *outPoint = mover.pos;
        return hit;
    }
    // Samples half a radius apart along the longer axis (rows win a tie).
    const float half = r * 0.5f;
    const bool rows = n == std::abs(int(d.y));
    const float sign = (rows ? d.y : d.x) < 0 ? -1.0f : 1.0f;
    const int stride = int(sign * half);
    const int start = rows ? int(p0.y) : int(p0.x);
    const int end = rows ? int(p1.y) : int(p1.x);
    const b2Vec2 step(d.x / float(n) * half, d.y / float(n) * half);
    b2Vec2 sample = p0;
    for (int at = start; stride > 0 ? at <= end : at >= end; at += stride) {
        const int column = rows ? int(sample.x) : at;
        const int row = rows ? at : int(sample.y);
        if (insideMap(column, row) && discProbe(column, row, int(r))) {
            // The answer is the disc's centre at the first hit, not the spot where it touches the
            // ground.
            if (outPoint) *outPoint = toBattlefield(sample);
            return true;
        }
        sample = wb::add(sample, step);
    }
    return false;
}

// Empties the breakable cells under the crater mask centred on (x, y). True means the crater's box
// overlaps the map, even if no cell changed.
bool WBPixelByte::drawBreaken(float x, float y, float) {
    const CraterMask* mask = craterMask_;
    if (!mask || !mask->valid() || !burnImage_ || !std::isfinite(x) || !std::isfinite(y))
        return false;
    // The burn picture is not drawn here, but it must match the mask in size or the blast is
    // refused.
    if (burnImage_->width() != mask->width || burnImage_->height() != mask->height) return false;
    const int mw = mask->width, mh = mask->height;
    const WBRect crater{x - float(mw / 2), y + float(mh / 2), x + float(mw / 2), y - float(mh / 2)};
    if (!WBRect::RectOverlap(crater, rect())) return false;
    // Finds the cell of the mask's top-left corner. With the origin at 0, a map 500 high and a 40
    // x 40 mask, a blast at (100, 300) gives column 80 and row 500 - 300 - 20 = 180.
    const int column0 = int((x - originX_) - float(mw / 2));
    const int row0 = int(((originY_ + float(height_)) - y) - float(mh / 2));
    for (int j = 0; j < mh; ++j) {
        const int row = row0 + j;
        if (row < 0) continue;
        if (row >= height_) break;
        uint8_t* line = cells_.data() + size_t(row) * size_t(width_);
        for (int l = 0; l < mw; ++l) {
            const int column = column0 + l;
            if (column < 0) continue;
            if (column >= width_) break;
            if (line[column] == kBreakable && mask->selects(l, j)) line[column] = kEmpty;
        }
    }
    return true;
}

// Empties a round hole without a mask. Answers false when the disc's box misses the map.
bool WBPixelByte::drawRoundBreaken(float x, float y, int radius) {
    if (radius < 0 || !std::isfinite(x) || !std::isfinite(y) || cells_.empty()) return false;
    const b2Vec2 centre = toMap(b2Vec2(x, y));
    const float r = float(radius);
    // Only the rows and columns the disc covers are visited, clamped to the map.
    const float firstRow = std::max(0.0f, std::floor(centre.y - r));
    const float lastRow = std::min(float(height_ - 1), std::floor(centre.y + r));
    const float firstColumn = std::max(0.0f, std::floor(centre.x - r));
    const float lastColumn = std::min(float(width_ - 1), std::floor(centre.x + r));
    // The limits are compared as floats first. Only when they fit the map are they cast to int, so
    // a blast far away causes no cast out of range.
    if (firstRow > lastRow || firstColumn > lastColumn) return false;
    for (int row = int(firstRow); row <= int(lastRow); ++row) {
        uint8_t* line = cells_.data() + size_t(row) * size_t(width_);
        // A cell is judged by its middle, hence the half. For a centre at (10, 10) and radius 1,
        // cells 9 and 10 lie 0.5 away on each axis and go, while cell 11 lies 1.5 away and stays.
        const float dy = float(row) + 0.5f - centre.y;
        for (int column = int(firstColumn); column <= int(lastColumn); ++column) {
            const float dx = float(column) + 0.5f - centre.x;
            // Clears every value below kUnbreakable, where drawBreaken clears kBreakable alone.
            if (dx * dx + dy * dy <= r * r && line[column] < kUnbreakable) line[column] = kEmpty;
        }
    }
    return true;
}

// Folds origin, size and cells into one number, so that two maps can be compared cheaply. Equal
// maps give equal digests; each byte is mixed into the running value, so the order of the cells
// matters too.
uint64_t WBPixelByte::digest() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        // Takes the bytes by shifting, lowest first, so the result does not depend on the
        // machine's byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    // The exact bits of the float are used, so even the smallest difference in the origin goes
    // into the digest.
    mix(std::bit_cast<uint32_t>(originX_));
    mix(std::bit_cast<uint32_t>(originY_));
    // Width goes in the upper and height in the lower 32 bits, so a 200 x 100 map does not pass
    // for a 100 x 200 one.
    mix(uint64_t(uint32_t(width_)) << 32 | uint32_t(height_));
    for (uint8_t c : cells_) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
