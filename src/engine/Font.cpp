#include "engine/Font.h"

#include "base/Log.h"
#include "engine/FileSource.h"
#include "engine/MissingResource.h"
#include "engine/TextReveal.h"
#include "engine/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace eng {

namespace {
constexpr const char* kSans = "LiberationSans-Regular.ttf";
constexpr const char* kSansBold = "LiberationSans-Bold.ttf";
constexpr const char* kMono = "LiberationMono-Regular.ttf";
constexpr const char* kMonoBold = "LiberationMono-Bold.ttf";
constexpr const char* kSerif = "LiberationSerif-Regular.ttf";
constexpr const char* kFallback = "wqy-microhei.ttc";
constexpr const char* kFontRoot = "/usr/share/fonts";
// Sizes beyond this are clamped: a label never asks the rasteriser for a huge face.
constexpr int kMaxFontSize = 512;

struct FontCache {
    std::mutex lock;
    bool scanned = false;
    std::map<std::string, std::string> systemFiles; // file name -> path
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::map<std::string, std::vector<uint8_t>> resourceBytes;

    ~FontCache() {
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
    void scan() {
        if (scanned) return;
        scanned = true;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(kFontRoot, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec))
                systemFiles.try_emplace(it->path().filename().string(), it->path().string());
        }
    }
};

FontCache& cache() {
    static FontCache c;
    return c;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const char* faceFor(std::string_view name) {
    std::string n = lower(name);
    bool bold = n.find("bold") != std::string::npos;
    if (n.find("courier") != std::string::npos || n.find("mono") != std::string::npos)
        return bold ? kMonoBold : kMono;
    if (n.find("times") != std::string::npos || n.find("serif") == 0) return kSerif;
    return bold ? kSansBold : kSans;
}

// Caller holds the lock.
TTF_Font* openFont(FontCache& c, const std::string& name, int size) {
    auto key = std::make_pair(name, size);
    if (auto it = c.open.find(key); it != c.open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        pq::logError("fonts", "text rendering unavailable: ", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = nullptr;
    bool isFile = endsWith(lower(name), ".ttf") || endsWith(lower(name), ".ttc") ||
                  endsWith(lower(name), ".otf");
    if (isFile) {
        auto& bytes = c.resourceBytes[name];
        if (bytes.empty()) {
            if (auto read = readResource(name)) bytes = std::move(*read);
        }
        if (!bytes.empty()) {
            SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
            font = TTF_OpenFontRW(rw, 1, size);
        }
    }
    if (!font) {
        c.scan();
        std::string file =
            isFile ? std::filesystem::path(name).filename().string() : std::string(faceFor(name));
        auto it = c.systemFiles.find(file);
        if (it == c.systemFiles.end()) it = c.systemFiles.find(kSans);
        if (it != c.systemFiles.end()) font = TTF_OpenFont(it->second.c_str(), size);
    }
    if (!font) reportMissing(ResourceKind::Font, name);
    c.open[key] = font;
    return font;
}

bool isBreakable(uint32_t c) {
    return c >= 0x2E80;
} // CJK and beyond: break anywhere

/// Punctuation that may not begin a line: it stays with the character before it.
bool closesLine(uint32_t c) {
    switch (c) {
    case ',':
    case '.':
    case '!':
    case '?':
    case ';':
    case ':':
    case ')':
    case ']':
    case '}':
    case 0x3001:
    case 0x3002:
    case 0x3009:
    case 0x300B:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0xFF01:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
    case 0x2019:
    case 0x201D:
    case 0x2026: return true;
    default: return false;
    }
}

/// Punctuation that may not end a line: it stays with the character after it.
bool opensLine(uint32_t c) {
    switch (c) {
    case 0x3008:
    case 0x300A:
    case 0x300C:
    case 0x300E:
    case 0x3010:
    case 0xFF08:
    case 0x2018:
    case 0x201C: return true;
    default: return false;
    }
}

// CJK has no spaces, so its clauses stand for its words: a run of CJK letters between
// punctuation, spaces or other scripts moves to the next line whole while a line can hold it,
// when it is no longer than a short clause. A run wider than a whole line breaks between any
// two of its characters; only a short one (a name, a button's word) is shrunk first to stay
// whole. Longer runs break anywhere.
constexpr size_t kCjkWordMax = 4;
constexpr size_t kCjkClauseMax = 12;
constexpr uint32_t kEllipsis = 0x2026;

bool isCjkLetter(uint32_t c) {
    return isBreakable(c) && !closesLine(c) && !opensLine(c);
}

struct Run {
    TTF_Font* font;
    std::string text;
    int width;
};
struct Line {
    std::vector<Run> runs;
    std::vector<uint32_t> cps;
    int width = 0;
};

/// One layout of a text at one font size. Inside a width, lines break between words, before
/// and after CJK characters and words, and never inside a Latin word: a word wider than the
/// whole line stands alone and overflows, and a CJK word wider than the line is cut between its
/// characters; both are noted for the fitting.
class Layout {
public:
    Layout(std::string_view text, const TextStyle& style, float size) {
        FontCache& c = cache();
        std::lock_guard guard(c.lock);
        size_ = std::clamp(int(std::lround(size)), 1, kMaxFontSize);
        primary_ = openFont(c, style.font, size_);
        fallback_ = openFont(c, kFallback, size_);
        if (!primary_) primary_ = fallback_;
        if (!primary_) return;
        lineHeight_ = TTF_FontLineSkip(primary_);
        maxWidth_ = style.dimensions.width > 0 ? int(style.dimensions.width) : 0;
        auto cps = decodeUtf8(text);
        std::vector<uint32_t> line;
        for (uint32_t cp : cps) {
            if (cp == '\r') continue;
            if (cp == '\n') {
                wrap(line);
                line.clear();
                continue;
            }
            line.push_back(cp);
        }
        wrap(line);
    }
    bool ok() const { return primary_ != nullptr; }
    const std::vector<Line>& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    int fontSize() const { return size_; }
    bool shortened() const { return shortened_; }
    int width() const {
        int w = 0;
        for (auto& l : lines_)
            w = std::max(w, l.width);
        return w;
    }
    /// The lines that a box of this height holds: the last line needs its glyphs' size, not
    /// the spacing to a next line.
    size_t linesWithin(float height) const {
        if (height <= 0) return lines_.size();
        int room = int(std::floor(height)) - size_;
        return room < 0 ? 0 : size_t(room / std::max(1, lineHeight_)) + 1;
    }
    /// Every line within the width and the box's height, no word cut.
    bool fits(float height) const {
        return !overflow_ && !cutWord_ && linesWithin(height) >= lines_.size();
    }
    /// As `fits`, but CJK words cut between characters are allowed.
    bool fitsCutting(float height) const {
        return !overflow_ && linesWithin(height) >= lines_.size();
    }
    /// Keeps the lines the height holds (at least one) and ends a line that overflows, and the
    /// last one when lines were dropped, in an ellipsis.
    void shorten(float height) {
        std::lock_guard guard(cache().lock);
        size_t keep = std::max<size_t>(1, linesWithin(height));
        bool dropped = lines_.size() > keep;
        if (dropped) lines_.resize(keep);
        for (size_t i = 0; i < lines_.size(); ++i) {
            bool tooWide = maxWidth_ > 0 && lines_[i].width > maxWidth_;
            if (!tooWide && !(dropped && i + 1 == lines_.size())) continue;
            std::vector<uint32_t> cps = lines_[i].cps;
            Line shorter;
            do {
                while (!cps.empty() && cps.back() == ' ')
                    cps.pop_back();
                std::vector<uint32_t> withMark = cps;
                withMark.push_back(kEllipsis);
                shorter = makeLine(withMark, 0, withMark.size());
                if (!cps.empty()) cps.pop_back();
            } while (maxWidth_ > 0 && shorter.width > maxWidth_ && shorter.cps.size() > 1);
            lines_[i] = std::move(shorter);
        }
        shortened_ = true;
    }

private:
    TTF_Font* fontFor(uint32_t cp) const {
        if (cp < 0x80 || !fallback_) return primary_;
        if (TTF_GlyphIsProvided32(primary_, cp)) return primary_;
        return fallback_;
    }
    int advance(uint32_t cp) const {
        int minx, maxx, miny, maxy, adv = 0;
        TTF_Font* f = fontFor(cp);
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return 0;
        return adv;
    }
    int widthOf(const std::vector<uint32_t>& cps, size_t from, size_t to) const {
        int w = 0;
        for (size_t i = from; i < to; ++i)
            w += advance(cps[i]);
        return w;
    }
    Line makeLine(const std::vector<uint32_t>& cps, size_t from, size_t to) const {
        // Trailing spaces of a wrapped line are not drawn.
        while (to > from && cps[to - 1] == ' ')
            --to;
        Line line;
        line.cps.assign(cps.begin() + std::ptrdiff_t(from), cps.begin() + std::ptrdiff_t(to));
        Run run{nullptr, {}, 0};
        for (size_t i = from; i < to; ++i) {
            TTF_Font* f = fontFor(cps[i]);
            if (f != run.font && !run.text.empty()) {
                line.runs.push_back(run);
                run = Run{nullptr, {}, 0};
            }
            run.font = f;
            appendUtf8(run.text, cps[i]);
        }
        if (!run.text.empty()) line.runs.push_back(run);
        for (auto& r : line.runs) {
            int w = 0, h = 0;
            TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h);
            r.width = w;
            line.width += w;
        }
        return line;
    }
    void emit(const std::vector<uint32_t>& cps, size_t from, size_t to) {
        lines_.push_back(makeLine(cps, from, to));
        if (maxWidth_ > 0 && lines_.back().width > maxWidth_) overflow_ = true;
    }
    /// The end of the unit that starts at i: a Latin word, a CJK word or character, a space.
    static size_t unitAt(const std::vector<uint32_t>& cps, size_t i) {
        size_t e = i + 1;
        if (isCjkLetter(cps[i])) {
            bool joined = i > 0 && isCjkLetter(cps[i - 1]);
            while (e < cps.size() && isCjkLetter(cps[e]))
                ++e;
            return !joined && e - i <= kCjkClauseMax ? e : i + 1;
        }
        if (!isBreakable(cps[i]) && cps[i] != ' ')
            while (e < cps.size() && !isBreakable(cps[e]) && cps[e] != ' ')
                ++e;
        return e;
    }
    void wrap(const std::vector<uint32_t>& cps) {
        if (maxWidth_ <= 0 || cps.empty()) {
            emit(cps, 0, cps.size());
            return;
        }
        size_t start = 0;
        while (start < cps.size()) {
            // Greedy: take units while they fit.
            size_t end = start;
            int width = 0;
            while (end < cps.size()) {
                size_t unitEnd = unitAt(cps, end);
                // Opening punctuation goes with what follows it, closing punctuation with what
                // precedes it, so that neither stands alone at the edge of a line.
                while (unitEnd < cps.size() && opensLine(cps[unitEnd - 1]) && cps[unitEnd] != ' ')
                    unitEnd = unitAt(cps, unitEnd);
                while (unitEnd < cps.size() && closesLine(cps[unitEnd]))
                    ++unitEnd;
                int w = widthOf(cps, end, unitEnd);
                if (width + w > maxWidth_ && cps[end] != ' ') {
                    if (end == start)
                        end = isBreakable(cps[start]) ? cut(cps, start, unitEnd) : unitEnd;
                    break;
                }
                width += w;
                end = unitEnd;
            }
            if (end == start) end = start + 1;
            emit(cps, start, end);
            start = end;
            while (start < cps.size() && cps[start] == ' ')
                ++start;
        }
    }
    /// A CJK unit wider than the line, cut after the characters that fit (one at least).
    size_t cut(const std::vector<uint32_t>& cps, size_t from, size_t to) {
        size_t at = from;
        int w = 0;
        while (at < to && (w + advance(cps[at]) <= maxWidth_ || at == from))
            w += advance(cps[at++]);
        // Nor here may a closing mark begin the next line or an opening one end this line.
        while (at < to && at > from + 1 && (closesLine(cps[at]) || opensLine(cps[at - 1])))
            --at;
        if (at < to && to - from <= kCjkWordMax) cutWord_ = true;
        return at;
    }

    TTF_Font* primary_ = nullptr;
    TTF_Font* fallback_ = nullptr;
    int size_ = 0;
    int lineHeight_ = 0;
    int maxWidth_ = 0;
    bool overflow_ = false;
    bool cutWord_ = false;
    bool shortened_ = false;
    std::vector<Line> lines_;
};

/// A text in a box: wrapped at the set size when it fits; else shrunk a point at a time down
/// to the floor; at the floor CJK words may break between characters, and what still does not
/// fit is cut and ends in an ellipsis. A text without a box is laid out at its size.
Layout fitLayout(std::string_view text, const TextStyle& style) {
    const Size box = style.dimensions;
    if (box.width <= 0 && box.height <= 0) return Layout(text, style, style.size);
    const float floor = shrinkFloor(style.size);
    for (float size = style.size;; size = std::max(floor, size - 1)) {
        Layout layout(text, style, size);
        if (!layout.ok() || layout.fits(box.height)) return layout;
        if (size <= floor) {
            if (!layout.fitsCutting(box.height)) layout.shorten(box.height);
            return layout;
        }
    }
}

Size layoutSize(const Layout& layout, const TextStyle& style) {
    float w = style.dimensions.width > 0 ? style.dimensions.width : float(layout.width());
    float textH = float(layout.lines().size()) * float(layout.lineHeight());
    bool empty = layout.lines().size() == 1 && layout.lines()[0].runs.empty();
    if (empty && style.dimensions.width <= 0) return Size(0, style.dimensions.height);
    float h = style.dimensions.height > 0 ? style.dimensions.height : textH;
    return Size(std::ceil(w), std::ceil(h));
}

TextLayoutInfo infoOf(const Layout& layout, const TextStyle& style) {
    TextLayoutInfo info;
    info.size = layoutSize(layout, style);
    info.lines = int(layout.lines().size());
    info.fontSize = float(layout.fontSize());
    info.shortened = layout.shortened();
    info.textSize = Size(float(layout.width()), float(info.lines * layout.lineHeight()));
    if (!layout.lines().empty()) info.lastLineWidth = float(layout.lines().back().width);
    return info;
}
/// The bytes the decoder took for a code point found at `at`: its encoded length, or one for a
/// malformed byte it replaced.
size_t bytesOf(std::string_view text, size_t at, uint32_t cp) {
    std::string encoded;
    appendUtf8(encoded, cp);
    return text.compare(at, encoded.size(), encoded) == 0 ? encoded.size() : 1;
}

/// The stops of a laid-out text (the cache's lock held): the drawn glyphs in order with their
/// right edges, matched against the text's characters.
TextReveal revealOf(std::string_view text, const Layout& layout, const TextStyle& style,
                    int imageWidth, int top) {
    struct Glyph {
        uint32_t cp;
        int line;
        float right;
    };
    std::vector<Glyph> glyphs;
    TextReveal reveal;
    for (size_t li = 0; li < layout.lines().size(); ++li) {
        const Line& line = layout.lines()[li];
        int x = 0;
        if (style.align == TextAlign::Center) x = (imageWidth - line.width) / 2;
        if (style.align == TextAlign::Right) x = imageWidth - line.width;
        reveal.lineTops.push_back(float(top + int(li) * layout.lineHeight()));
        for (const Run& run : line.runs) {
            // Each glyph's edge is the width of the run up to it, kerning included.
            std::string prefix;
            for (uint32_t cp : decodeUtf8(run.text)) {
                appendUtf8(prefix, cp);
                int w = 0, h = 0;
                TTF_SizeUTF8(run.font, prefix.c_str(), &w, &h);
                glyphs.push_back({cp, int(li), float(x + w)});
            }
            x += run.width;
        }
    }
    if (!reveal.lineTops.empty()) reveal.lineTops.front() = 0;
    const std::vector<uint32_t> cps = decodeUtf8(text);
    size_t at = 0, next = 0;
    TextReveal::Stop stop;
    for (size_t i = 0; i < cps.size() && at < text.size(); ++i) {
        at += bytesOf(text, at, cps[i]);
        if (next < glyphs.size() && glyphs[next].cp == cps[i]) {
            stop.line = glyphs[next].line;
            stop.right = glyphs[next].right;
            ++next;
        }
        stop.end = at;
        reveal.stops.push_back(stop);
    }
    return reveal;
}

} // namespace

TextLayoutInfo measureText(std::string_view utf8, const TextStyle& style) {
    Layout layout = fitLayout(utf8, style);
    if (!layout.ok()) return {};
    TextLayoutInfo info = infoOf(layout, style);
    for (const Line& line : layout.lines()) {
        std::string text;
        for (const Run& run : line.runs)
            text += run.text;
        info.lineTexts.push_back(std::move(text));
    }
    return info;
}

Image renderText(std::string_view utf8, const TextStyle& style, TextLayoutInfo* info) {
    Layout layout = fitLayout(utf8, style);
    if (!layout.ok()) return Image();
    Size size = layoutSize(layout, style);
    if (info) *info = infoOf(layout, style);
    Image image(int(size.width), int(size.height));
    if (image.empty()) return image;
    // White and transparent; the glyphs then set only the alpha. One row is made and copied.
    std::vector<uint8_t>& pixels = image.pixels();
    const size_t rowBytes = size_t(image.width()) * 4;
    for (size_t i = 0; i < rowBytes; i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    for (size_t row = 1; row < size_t(image.height()); ++row)
        std::copy_n(pixels.begin(), rowBytes, pixels.begin() + std::ptrdiff_t(row * rowBytes));
    int textH = int(layout.lines().size()) * layout.lineHeight();
    int top = 0;
    if (style.verticalAlign == VerticalAlign::Center) top = (image.height() - textH) / 2;
    if (style.verticalAlign == VerticalAlign::Bottom) top = image.height() - textH;
    std::lock_guard guard(cache().lock);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < layout.lines().size(); ++li) {
        const Line& line = layout.lines()[li];
        int x = 0;
        if (style.align == TextAlign::Center) x = (image.width() - line.width) / 2;
        if (style.align == TextAlign::Right) x = image.width() - line.width;
        int y = top + int(li) * layout.lineHeight();
        for (const Run& run : line.runs) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (!s) continue;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!rgba) continue;
            SDL_LockSurface(rgba);
            // The columns of the run that land inside the image, found once for all rows.
            const int sx0 = std::max(0, -x), sx1 = std::min(rgba->w, image.width() - x);
            for (int sy = 0; sy < rgba->h && sx0 < sx1; ++sy) {
                int dy = y + sy;
                if (dy < 0 || dy >= image.height()) continue;
                const auto* row = static_cast<const uint8_t*>(rgba->pixels) + sy * rgba->pitch;
                uint8_t* d = image.pixel(x + sx0, dy);
                for (int sx = sx0; sx < sx1; ++sx, d += 4)
                    d[3] = std::max(d[3], row[sx * 4 + 3]);
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            x += run.width;
        }
    }
    return image;
}

TextReveal revealText(std::string_view utf8, const TextStyle& style) {
    Layout layout = fitLayout(utf8, style);
    if (!layout.ok()) return {};
    const Size size = layoutSize(layout, style);
    // The lines stand in the box as `renderText` puts them.
    const int textH = int(layout.lines().size()) * layout.lineHeight();
    int top = 0;
    if (style.verticalAlign == VerticalAlign::Center) top = (int(size.height) - textH) / 2;
    if (style.verticalAlign == VerticalAlign::Bottom) top = int(size.height) - textH;
    std::lock_guard guard(cache().lock);
    return revealOf(utf8, layout, style, int(size.width), top);
}

float shrinkFloor(float size) {
    return std::min(size, std::max(kMinFittedSize, std::round(size * kFittedShare)));
}

size_t utf8Length(std::string_view utf8) {
    return decodeUtf8(utf8).size();
}

std::string utf8DropLast(std::string_view utf8) {
    return std::string(utf8.substr(0, utf8.size() - lastCharacterBytes(utf8)));
}

std::string fontFileFor(std::string_view name) {
    FontCache& c = cache();
    std::lock_guard guard(c.lock);
    c.scan();
    auto it = c.systemFiles.find(faceFor(name));
    return it == c.systemFiles.end() ? std::string() : it->second;
}

} // namespace eng
