#include "engine/Font.h"

#include "base/Log.h"
#include "engine/FileSource.h"
#include "engine/MissingResource.h"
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

struct Run {
    TTF_Font* font;
    std::string text;
    int width;
};
struct Line {
    std::vector<Run> runs;
    int width = 0;
};

class Layout {
public:
    Layout(std::string_view text, const TextStyle& style) {
        FontCache& c = cache();
        std::lock_guard guard(c.lock);
        int size = std::clamp(int(std::lround(style.size)), 1, kMaxFontSize);
        primary_ = openFont(c, style.font, size);
        fallback_ = openFont(c, kFallback, size);
        if (!primary_) primary_ = fallback_;
        if (!primary_) return;
        lineHeight_ = TTF_FontLineSkip(primary_);
        auto cps = decodeUtf8(text);
        int maxWidth = style.dimensions.width > 0 ? int(style.dimensions.width) : 0;
        std::vector<uint32_t> line;
        auto flush = [&] {
            wrap(line, maxWidth);
            line.clear();
        };
        for (uint32_t cp : cps) {
            if (cp == '\r') continue;
            if (cp == '\n') {
                flush();
                continue;
            }
            line.push_back(cp);
        }
        flush();
    }
    bool ok() const { return primary_ != nullptr; }
    const std::vector<Line>& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    int width() const {
        int w = 0;
        for (auto& l : lines_)
            w = std::max(w, l.width);
        return w;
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
    void emit(const std::vector<uint32_t>& cps, size_t from, size_t to) {
        // Trailing spaces of a wrapped line are not drawn.
        while (to > from && cps[to - 1] == ' ')
            --to;
        Line line;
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
        lines_.push_back(std::move(line));
    }
    void wrap(const std::vector<uint32_t>& cps, int maxWidth) {
        if (maxWidth <= 0 || cps.empty()) {
            emit(cps, 0, cps.size());
            return;
        }
        size_t start = 0;
        while (start < cps.size()) {
            // Greedy: take units (words, single CJK characters, spaces) while they fit.
            size_t end = start, lastBreak = start;
            int width = 0;
            auto unitAt = [&](size_t i) {
                size_t e = i + 1;
                if (!isBreakable(cps[i]) && cps[i] != ' ')
                    while (e < cps.size() && !isBreakable(cps[e]) && cps[e] != ' ')
                        ++e;
                return e;
            };
            while (end < cps.size()) {
                size_t unitEnd = unitAt(end);
                // Opening punctuation goes with what follows it, closing punctuation with what
                // precedes it, so that neither stands alone at the edge of a line.
                while (unitEnd < cps.size() && opensLine(cps[unitEnd - 1]) && cps[unitEnd] != ' ')
                    unitEnd = unitAt(unitEnd);
                while (unitEnd < cps.size() && closesLine(cps[unitEnd]))
                    ++unitEnd;
                int w = widthOf(cps, end, unitEnd);
                bool isSpace = cps[end] == ' ';
                if (width + w > maxWidth && !isSpace) {
                    if (end == start) {
                        // A unit wider than the line: cut it by characters.
                        size_t cut = end;
                        int cw = 0;
                        while (cut < unitEnd && (cw + advance(cps[cut]) <= maxWidth || cut == end))
                            cw += advance(cps[cut++]);
                        lastBreak = cut;
                    }
                    break;
                }
                width += w;
                end = unitEnd;
                lastBreak = end;
            }
            if (end >= cps.size()) lastBreak = cps.size();
            if (lastBreak == start) lastBreak = start + 1;
            emit(cps, start, lastBreak);
            start = lastBreak;
            while (start < cps.size() && cps[start] == ' ')
                ++start;
        }
    }

    TTF_Font* primary_ = nullptr;
    TTF_Font* fallback_ = nullptr;
    int lineHeight_ = 0;
    std::vector<Line> lines_;
};

Size layoutSize(const Layout& layout, const TextStyle& style) {
    float w = style.dimensions.width > 0 ? style.dimensions.width : float(layout.width());
    float textH = float(layout.lines().size()) * float(layout.lineHeight());
    bool empty = layout.lines().size() == 1 && layout.lines()[0].runs.empty();
    if (empty && style.dimensions.width <= 0) return Size(0, style.dimensions.height);
    float h = style.dimensions.height > 0 ? style.dimensions.height : textH;
    return Size(std::ceil(w), std::ceil(h));
}
} // namespace

TextLayoutInfo measureText(std::string_view utf8, const TextStyle& style) {
    Layout layout(utf8, style);
    if (!layout.ok()) return {};
    TextLayoutInfo info{layoutSize(layout, style), int(layout.lines().size()), {}};
    for (const Line& line : layout.lines()) {
        std::string text;
        for (const Run& run : line.runs)
            text += run.text;
        info.lineTexts.push_back(std::move(text));
    }
    return info;
}

Image renderText(std::string_view utf8, const TextStyle& style, TextLayoutInfo* info) {
    Layout layout(utf8, style);
    if (!layout.ok()) return Image();
    Size size = layoutSize(layout, style);
    if (info) *info = {size, int(layout.lines().size()), {}};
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
