/*
 * Turns text with embedded pictures, tags and XML elements into one 32-bit canvas, which becomes
 * the sprite's texture with link nodes on top. build splits the text, sorts each element by kind
 * and has prepare render it; a layout then places the results on canvas_, and show makes the
 * texture and adds the links. Layout counts y downwards from the top, and show alone converts link
 * centres to the node's upward y. The parameters and form of the last build are kept, so setString
 * can run all of it again.
 */
#include "spritekit/WColorImageLabelTTF.h"

#include "base/Log.h"
#include "core/CheckedXml.h"
#include "core/ResourceName.h"
#include "core/WUtil.h"
#include "engine/Font.h"
#include "engine/Image.h"
#include "engine/Texture.h"
#include "spritekit/zrQoxUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <tinyxml.h>

namespace {

/// A side of the canvas: the drawing area's, within what a texture can hold.
int canvasSide(float v) {
    float most = static_cast<float>(eng::Texture::maxTextureSize());
    // NaN must not reach the cast, whose result would be undefined; it gives 0 as infinity does,
    // and so an empty label.
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, most)) : 0;
}

constexpr std::string_view kArea = "richtext";
constexpr char kElementSeparator = '`';
// A backslash and the letter n, not a line feed, between two separators: splitting then yields an
// element equal to kBackslashN.
constexpr std::string_view kLineFeedElement = "`\\n`";
constexpr std::string_view kLineBreakTag = "Tag_lineBreak";
constexpr std::string_view kBackslashN = "\\n";
constexpr char kBlackMark = '@';
constexpr double kPi = 3.1415926535;
// Bounds on what one element may grow to (text from outside can ask for any scale).
constexpr float kMaxElementSide = 2048;
constexpr float kMaxFontSize = 512;

struct Tag {
    std::string_view name, picture;
};
// The line break has no picture, so tagPicture answers for it just as for an unknown name. build
// therefore has to test for the break before it asks for a picture.
constexpr Tag kTags[] = {
    {"Tag_lineBreak", ""},
    {"Tag_diamond", "gameResources/ui/payment/information_tickets.png"},
    {"Tag_gold", "gameResources/ui/shop/information_gold.png"},
    {"Tag_heart", "gameResources/ui/lottery/information_lottery.png"},
    {"Tag_no", "gameResources/ui/payment/close.png"},
    {"Tag_test", "gameResources/ui/create_room/model_sports_zh-Hans.png"},
};

/// The integer part of a size, or 0 for one no label could use (sizes come from the text).
float whole(float v) {
    // The limit keeps the cast within the range of int. A size of 17.9 becomes 17, and the 0 given
    // for unusable sizes is later refused by renderText.
    constexpr float kLargest = 1e6f;
    return std::isfinite(v) && std::fabs(v) < kLargest ? static_cast<float>(static_cast<int>(v))
                                                       : 0.0f;
}

bool zero(eng::Color4B c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}

bool sameRgb(eng::Color4B a, eng::Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

/// Adds the colour's four bytes to every pixel, wrapping.
void addTint(WImage& image, eng::Color4B c) {
    // A channel of 200 with a tint of 100 becomes 300 - 256 = 44, and alpha is changed in the same
    // way as the colours.
    if (zero(c)) return;
    std::vector<uint8_t>& px = image.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(px[i] + c.r);
        px[i + 1] = static_cast<uint8_t>(px[i + 1] + c.g);
        px[i + 2] = static_cast<uint8_t>(px[i + 2] + c.b);
        px[i + 3] = static_cast<uint8_t>(px[i + 3] + c.a);
    }
}

// Takes an unsigned char because isalnum is undefined for the negative values a plain char can
// have.
bool wordByte(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
}

const char* childText(const TiXmlElement* parent, const char* name) {
    // A null parent, a missing child and a child without text all give null, so callers have one
    // case to handle.
    const TiXmlElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    return child ? child->GetText() : nullptr;
}

/// A scaled size that fits the bounds, or false.
bool sizeWithin(float w, float h, int& outW, int& outH) {
    // Written as a negated "all hold" so that NaN, which fails every comparison here, is refused
    // too.
    if (!(w >= 1 && h >= 1 && w <= kMaxElementSide && h <= kMaxElementSide)) return false;
    outW = static_cast<int>(w);
    outH = static_cast<int>(h);
    return true;
}

} // namespace

// One piece of the split text. build fills in what the text says, then prepare either fills
// `image` or sets `wraps`; the layouts skip an element that has neither.
struct WColorImageLabelTTF::Element {
    int kind = kPlainText;
    std::string text;
    eng::Color4B colour;
    bool hasColour = false;
    float scaleX = 1, scaleY = 1;
    int rotate = 0;
    std::string url;
    WImage image;
    /// Wider than a whole line: never drawn in one piece, so only its pieces are rendered.
    bool wraps = false;
};

/// A picture placed in the current line of the XML layout.
struct WColorImageLabelTTF::Piece {
    WImage image;
    std::string url;
    eng::Color4B colour;
};

// ---- creation --------------------------------------------------------------------------------

eng::Ptr<WColorImageLabelTTF> WColorImageLabelTTF::createWithImageText(const Params& params) {
    auto label = eng::Ptr<WColorImageLabelTTF>::adopt(new WColorImageLabelTTF());
    if (!label->initWithImageText(params)) return nullptr;
    return label;
}

eng::Ptr<WColorImageLabelTTF> WColorImageLabelTTF::createWithImageTextXml(const Params& params) {
    auto label = eng::Ptr<WColorImageLabelTTF>::adopt(new WColorImageLabelTTF());
    if (!label->initWithImageTextXml(params)) return nullptr;
    return label;
}

WColorImageLabelTTF::~WColorImageLabelTTF() {
    // The links go with the label's children.
    links_.clear();
}

bool WColorImageLabelTTF::initWithImageText(const Params& params) {
    return build(params, kPlainForm);
}

bool WColorImageLabelTTF::initWithImageTextXml(const Params& params) {
    return build(params, kXmlForm);
}

void WColorImageLabelTTF::setString(std::string_view text) {
    if (form_ != kPlainForm && form_ != kXmlForm) return;
    // The copy carries the font, size and colours of the last build; only the text is replaced
    // before everything is laid out anew.
    Params p = params_;
    p.text = std::string(text);
    build(p, static_cast<Form>(form_));
}

void WColorImageLabelTTF::releaseTempMemory() {
    for (auto& link : links_)
        link->removeFromParent();
    // links_ and linkCentres_ run in parallel, entry i of one belonging to entry i of the other,
    // so they are emptied together.
    links_.clear();
    linkCentres_.clear();
}

// ---- elements --------------------------------------------------------------------------------

std::string_view WColorImageLabelTTF::tagPicture(std::string_view name) {
    for (const Tag& t : kTags)
        if (t.name == name) return t.picture;
    return {};
}

std::vector<std::string> WColorImageLabelTTF::splitElements(std::string_view text) {
    // A line feed between "a" and "b" is first spelled out as an element of its own, so one split
    // at the separator gives "a", the break and "b".
    std::string marked;
    for (char c : text) {
        if (c == '\n')
            marked += kLineFeedElement;
        else
            marked += c;
    }
    std::vector<std::string> elements;
    WUtil::stringSplit(marked, kElementSeparator, elements);
    return elements;
}

// Units are the smallest pieces that wrapping keeps whole: a multi-byte character, a run of
// letters, digits, "_" and "-" that starts with a letter or digit, or any other single byte. "Hi,
// you" gives "Hi", ",", " " and "you" when kMaxWordUnit allows words of that length.
std::vector<std::string> WColorImageLabelTTF::splitUnits(std::string_view text) {
    std::vector<std::string> units;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        size_t n = 1;
        if (c >= 0xC0) {
            // The loop moves on by this step, so it must be at least 1.
            n = zrQoxUtil::utf8StepAt(text, i);
        } else if (std::isalnum(c)) {
            // A word longer than kMaxWordUnit bytes falls into several units, which gives the
            // wrapping places to break it.
            while (i + n < text.size() && n < kMaxWordUnit &&
                   wordByte(static_cast<unsigned char>(text[i + n])))
                ++n;
        }
        units.emplace_back(text.substr(i, n));
        i += n;
    }
    return units;
}

float WColorImageLabelTTF::returnWidth(const std::vector<std::string>& units, size_t end,
                                       size_t start, float k) const {
    // Measures units from `start` up to but not including `end` as one joined text, as the layouts
    // draw them. The font size is cut to a whole number just as for rendering, otherwise measured
    // and drawn widths would differ.
    std::string joined;
    for (size_t i = start; i < end && i < units.size(); ++i)
        joined += units[i];
    if (joined.empty()) return 0;
    eng::TextStyle style;
    style.font = params_.fontName;
    style.size = whole(k * params_.fontSize);
    return eng::measureText(joined, style).size.width;
}

// Returns the index after the last unit that fits into `target`, or `start` when not even one
// does. With eight units of width 10 and a target of 35 from 0, the probes at 1 and 2 fit and the
// one at 4 measures 40, so hi becomes 3; the halving then tests 3 and returns it.
size_t WColorImageLabelTTF::binary(const std::vector<std::string>& units, float target,
                                   size_t start, float k) const {
    // Signed, because hi can drop to -1 when start is 0.
    auto lo = static_cast<int64_t>(start), hi = static_cast<int64_t>(units.size());
    // Widths grow with the number of units, so the longest run that fits lies below the first
    // run found too wide by doubling: the halving then measures runs about a line long, not the
    // whole rest of the text (which made long texts cost their length squared).
    for (int64_t step = 1; static_cast<int64_t>(start) + step <= hi; step *= 2) {
        const int64_t probe = static_cast<int64_t>(start) + step;
        const float w = returnWidth(units, static_cast<size_t>(probe), start, k);
        if (w == target) return static_cast<size_t>(probe);
        if (w > target) {
            hi = probe - 1;
            break;
        }
        lo = probe + 1;
    }
    while (lo <= hi) {
        int64_t mid = (lo + hi) / 2;
        float w = returnWidth(units, static_cast<size_t>(mid), start, k);
        if (w == target) return static_cast<size_t>(mid);
        if (w < target)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // hi ends below start for a negative target, which arises when the unit drawn before was wider
    // than the line and x already lies past its end.
    return hi < static_cast<int64_t>(start) ? start : static_cast<size_t>(hi);
}

bool WColorImageLabelTTF::widerThanALine(std::string_view text, float size) const {
    // Sizes that renderText refuses answer false here too, so such an element ends up without
    // picture and without `wraps` and is skipped.
    if (text.empty() || size < 1 || size > kMaxFontSize) return false;
    eng::TextStyle style;
    style.font = params_.fontName;
    style.size = size;
    // The rendered picture is as wide as the measure (whole pixels).
    return static_cast<int>(eng::measureText(text, style).size.width) >
           canvasSide(params_.size.width);
}

// Takes the shape from the alpha the renderer produced and overwrites red, green and blue in each
// pixel; the alpha of `colour` has no effect. The result is empty for empty text or a size outside
// 1 to kMaxFontSize.
WImage WColorImageLabelTTF::renderText(std::string_view text, float size,
                                       eng::Color4B colour) const {
    WImage out;
    if (text.empty() || size < 1 || size > kMaxFontSize) return out;
    eng::TextStyle style;
    style.font = params_.fontName;
    style.size = size;
    eng::Image image = eng::renderText(text, style);
    if (image.empty()) return out;
    std::vector<uint8_t>& px = image.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        px[i] = colour.r;
        px[i + 1] = colour.g;
        px[i + 2] = colour.b;
    }
    out.initWithBuf32(std::move(px), image.width(), image.height());
    return out;
}

/// Renders or loads what an element shows; an element that cannot be shown keeps no picture.
void WColorImageLabelTTF::prepare(Element& e) const {
    float f = params_.fontSize;
    auto picture = [&](std::string_view path, float w, float h) {
        // A picture named by the text is a resource: no absolute path, nothing above its root.
        if (!pq::isContainedName(path)) {
            pq::logWarn(kArea, "picture name refused: ", path);
            return WImage();
        }
        std::optional<eng::Image> decoded = eng::Image::load(path);
        if (!decoded || decoded->empty()) {
            pq::logWarn(kArea, "no picture ", path);
            return WImage();
        }
        // The width is stretched by the picture's own proportions: a 60 x 30 picture at w = h = 20
        // has aspect 2 and becomes 40 x 20.
        float aspect = static_cast<float>(decoded->width()) / static_cast<float>(decoded->height());
        int tw = 0, th = 0;
        if (!sizeWithin(aspect * w, h, tw, th)) {
            pq::logWarn(kArea, "picture ", path, " scaled out of bounds");
            return WImage();
        }
        WImage scaled(tw, th);
        scale(decoded->pixels(), decoded->width(), decoded->height(), scaled.pixels(), tw, th);
        return scaled;
    };
    auto turn = [&](WImage& image) {
        if (e.rotate == 0 || image.pixels().empty()) return;
        int w = image.width(), h = image.height();
        std::vector<uint8_t> turned =
            rotatePic(image.pixels(), w, h, 32, static_cast<float>(e.rotate));
        // rotatePic has replaced w and h by the size of the turned picture, so they fit the new
        // buffer and no longer the old one.
        image.initWithBuf32(std::move(turned), w, h);
    };
    switch (e.kind) {
    case kPlainText: {
        // A text too wide for any line gets no picture here; the layout renders it piece by piece
        // from e.text.
        if ((e.wraps = widerThanALine(e.text, whole(f)))) break;
        // The mark only selects the colour and stays in the text that is drawn.
        bool black = form_ == kXmlForm && !e.text.empty() && e.text[0] == kBlackMark;
        e.image =
            renderText(e.text, whole(f), black ? eng::Color4B{0, 0, 0, 255} : params_.textColour);
        break;
    }
    case kTagPicture:
        e.image = picture(tagPicture(e.text), f, f);
        addTint(e.image, params_.tint);
        break;
    case kXmlPicture:
        e.image = picture(e.text, f * e.scaleX, f * e.scaleY);
        addTint(e.image, e.hasColour ? e.colour : params_.tint);
        turn(e.image);
        break;
    case kXmlText: {
        // Settled before the width test because layoutXml needs e.colour for wrapped pieces and
        // for the underline of links. A colour given in the element wins, then the link colour if
        // there is a url, then the label's text colour.
        if (!e.hasColour) e.colour = e.url.empty() ? params_.textColour : kLinkColour;
        bool black =
            sameRgb(e.colour, params_.textColour) && !e.text.empty() && e.text[0] == kBlackMark;
        if (black) e.colour = {0, 0, 0, e.colour.a};
        // The turn works on a finished picture, so text with a rotation is not left to be rendered
        // in pieces.
        if (e.rotate == 0 && (e.wraps = widerThanALine(e.text, whole(f * e.scaleY)))) break;
        e.image = renderText(e.text, whole(f * e.scaleY), e.colour);
        turn(e.image);
        break;
    }
    default: break;
    }
}

namespace {

/// Reads an element that is an XML document; false when it is not one. `usable` is false for
/// an element that lacks what it needs ("content", or "y" of a "scale").
bool readXmlElement(const std::string& text, int& kind, std::string& content, eng::Color4B& colour,
                    bool& hasColour, float& sx, float& sy, int& rotate, std::string& url,
                    bool& usable) {
    // Outputs whose child is missing keep the caller's defaults, and a false return has changed
    // none of them, so the caller can go on to treat the text as a tag or plain text.
    TiXmlDocument doc;
    std::string why;
    const TiXmlElement* root = pq::parseCheckedXml(doc, text, why) ? doc.RootElement() : nullptr;
    if (!root) return false;
    usable = true;
    const char* type = childText(root, "type");
    // A missing type, or one other than "pic", means text.
    kind = type && std::string_view(type) == "pic" ? WColorImageLabelTTF::kXmlPicture
                                                   : WColorImageLabelTTF::kXmlText;
    if (const TiXmlElement* rgba = root->FirstChildElement("RGBA")) {
        auto byte = [&](const char* name) {
            const char* v = childText(rgba, name);
            // A missing or non-numeric value gives 0, and only the low 8 bits are kept: 300
            // becomes 44.
            return static_cast<uint8_t>(v ? std::strtol(v, nullptr, 10) : 0);
        };
        colour = {byte("r"), byte("g"), byte("b"), byte("a")};
        hasColour = true;
    }
    if (const TiXmlElement* scale = root->FirstChildElement("scale")) {
        const char* x = childText(scale, "x");
        const char* y = childText(scale, "y");
        // strtod also accepts "inf" and "nan"; such scales are turned away later, by sizeWithin
        // for pictures and by whole for text heights.
        sx = x ? static_cast<float>(std::strtod(x, nullptr)) : 1;
        if (!y)
            usable = false;
        else
            sy = static_cast<float>(std::strtod(y, nullptr));
    }
    if (const char* r = childText(root, "rotate")) {
        long degrees = std::strtol(r, nullptr, 10);
        // Clamped while still a long, so the cast cannot change the value: 5000 becomes 3600, ten
        // full turns.
        rotate = static_cast<int>(std::clamp(degrees, -3600L, 3600L));
    }
    const char* c = childText(root, "content");
    if (!c)
        usable = false;
    else
        content = c;
    if (const char* u = childText(root, "url")) url = u;
    // True even when `usable` is false: the text was XML, so build must skip it and not show its
    // markup as plain text.
    return true;
}

} // namespace

// ---- layout ----------------------------------------------------------------------------------

bool WColorImageLabelTTF::build(const Params& params, Form form) {
    // The layouts append to the link lists and show adds whatever they hold, so the links of the
    // previous build have to go first.
    releaseTempMemory();
    // prepare and the measuring helpers read params_ and form_, so both are set before the first
    // element is handled.
    params_ = params;
    form_ = form;
    std::vector<Element> elements;
    for (std::string& text : splitElements(params.text)) {
        Element e;
        bool usable = true;
        if (form == kXmlForm && readXmlElement(text, e.kind, e.text, e.colour, e.hasColour,
                                               e.scaleX, e.scaleY, e.rotate, e.url, usable)) {
            if (!usable) {
                pq::logWarn(kArea, "element without content or scale height skipped");
                continue;
            }
        } else if (text == kLineBreakTag || text == kBackslashN || text == "\n") {
            e.kind = kLineBreak;
        } else if (!tagPicture(text).empty()) {
            e.kind = kTagPicture;
            e.text = std::move(text);
        } else {
            e.kind = kPlainText;
            e.text = std::move(text);
        }
        prepare(e);
        elements.push_back(std::move(e));
    }
    // The same canvasSide rule as in widerThanALine, so both agree on how wide a line is.
    int w = canvasSide(params.size.width), h = canvasSide(params.size.height);
    canvas_ = WImage(w, h);
    if (form == kPlainForm)
        layoutPlain(elements);
    else
        layoutXml(elements);
    return true;
}

void WColorImageLabelTTF::layoutPlain(std::vector<Element>& elements) {
    int width = canvas_.width();
    float f = params_.fontSize;
    // The top left corner of the next thing to draw. Elements are drawn at once, and each new line
    // lies one font size lower, whatever the height of the pictures in it.
    int x = 0, y = 0;
    auto draw = [&](const WImage& image, int atX, int atY) {
        WImage::BitBlt32(canvas_.pixels(), canvas_.width(), canvas_.height(), atX, atY,
                         image.pixels(), image.width(), image.height(), nullptr);
    };
    // Lines only move down: once below the canvas nothing more can show.
    auto below = [&] { return f > 0 && y >= canvas_.height(); };
    for (Element& e : elements) {
        if (below()) break;
        if (e.kind == kLineBreak) {
            // The fraction is dropped at each step: with a font size of 16.5 the lines start at 0,
            // 16 and 32.
            y = static_cast<int>(static_cast<float>(y) + f);
            x = 0;
            continue;
        }
        if (e.image.pixels().empty() && !e.wraps) continue;
        // An element that wraps has no picture to measure; one more than the line width makes the
        // fit test fail even at x = 0 and sends it to the splitting branch.
        int w = e.wraps ? width + 1 : e.image.width();
        if (x + w <= width) {
            draw(e.image, x, y);
            x += w;
        } else if (e.kind == kTagPicture) {
            y = static_cast<int>(static_cast<float>(y) + f);
            draw(e.image, 0, y);
            x = w;
        } else {
            std::vector<std::string> units = splitUnits(e.text);
            for (size_t j = 0; j < units.size() && !below();) {
                size_t n = binary(units, static_cast<float>(width - x), j, 1.0f);
                if (n <= j) {
                    if (x > 0) { // nothing fits the rest of this line: go on on the next one
                        y = static_cast<int>(static_cast<float>(y) + f);
                        x = 0;
                        // j is unchanged, so the same unit is tried again with the full width. As
                        // x is now 0, the next round takes at least one unit, and the loop cannot
                        // stall.
                        continue;
                    }
                    n = j + 1; // a unit wider than a whole line stands alone
                }
                std::string text;
                for (size_t i = j; i < n; ++i)
                    text += units[i];
                WImage piece = renderText(text, whole(f), params_.textColour);
                draw(piece, x, y);
                if (n >= units.size()) {
                    // The last piece leaves its line open, so the next element continues right
                    // behind it.
                    x = piece.width();
                    break;
                }
                y = static_cast<int>(static_cast<float>(y) + f);
                x = 0;
                j = n;
            }
        }
    }
    show(canvas_.height());
}

void WColorImageLabelTTF::layoutXml(std::vector<Element>& elements) {
    int width = canvas_.width();
    float f = params_.fontSize;
    int x = 0, y = 0, lastTop = 0;
    // Pieces wait here until their line is complete, because each is centred against the tallest
    // one, which is not known earlier.
    std::vector<Piece> line;
    auto flush = [&] {
        // Starting from the font size gives an empty line a height too, so two breaks in a row
        // leave a blank line.
        int tallest = static_cast<int>(whole(f));
        for (const Piece& p : line)
            tallest = std::max(tallest, p.image.height());
        int at = 0;
        for (const Piece& p : line) {
            int w = p.image.width(), h = p.image.height();
            // With y = 40, a tallest piece of 30 and a height of 20, the piece starts at 40 + (30
            // - 20) / 2 = 45.
            int top = y + (tallest - h) / 2;
            WImage::BitBlt32(canvas_.pixels(), canvas_.width(), canvas_.height(), at, top,
                             p.image.pixels(), w, h, nullptr);
            // A link below the canvas would be a touch area outside the label: none.
            if (!p.url.empty() && top < canvas_.height()) {
                // The link is sized to this piece, so a link text wrapped over three lines gets
                // three nodes with the same url.
                links_.push_back(WColorImageLabelAction::WColorImageLabelActionWithFile(
                    eng::Size(static_cast<float>(w), static_cast<float>(h)), p.colour));
                links_.back()->setUrl(p.url);
                linkCentres_.emplace_back(static_cast<float>(at) + static_cast<float>(w) / 2,
                                          static_cast<float>(top) + static_cast<float>(h) / 2);
            }
            at += w;
        }
        line.clear();
        // Noted before y moves on: the top of the last line decides the final height of the label.
        lastTop = y;
        // A tallest piece of 30 with a line spacing of 1.5 moves y from 40 to 85.
        y = static_cast<int>(static_cast<float>(y) +
                             static_cast<float>(tallest) * params_.lineSpacing);
        x = 0;
    };
    // Lines only move down: once a line starts below the canvas nothing more can show.
    auto below = [&] { return params_.lineSpacing > 0 && f > 0 && y >= canvas_.height(); };
    for (Element& e : elements) {
        if (below()) break;
        if (e.kind == kLineBreak) {
            flush();
            continue;
        }
        if (e.image.pixels().empty() && !e.wraps) continue;
        int w = e.wraps ? width + 1 : e.image.width();
        if (x + w <= width) {
            line.push_back({std::move(e.image), e.url, e.colour});
            x += w;
        } else if (e.kind == kXmlPicture || e.kind == kTagPicture) {
            flush();
            line.push_back({std::move(e.image), e.url, e.colour});
            x = w;
        } else {
            // Pieces are measured and rendered at the scale that prepare used to find the text too
            // wide.
            float k = e.kind == kXmlText ? e.scaleY : 1.0f;
            eng::Color4B colour = e.kind == kXmlText ? e.colour : params_.textColour;
            std::vector<std::string> units = splitUnits(e.text);
            for (size_t j = 0; j < units.size() && !below();) {
                size_t n = binary(units, static_cast<float>(width - x), j, k);
                if (n <= j) {
                    if (x > 0) {
                        flush();
                        continue;
                    }
                    n = j + 1;
                }
                std::string text;
                for (size_t i = j; i < n; ++i)
                    text += units[i];
                WImage piece = renderText(text, whole(f * k), colour);
                int pw = piece.width();
                line.push_back({std::move(piece), e.url, colour});
                if (n >= units.size()) {
                    x += pw;
                    break;
                }
                flush();
                j = n;
            }
        }
    }
    // Draws the line still waiting. It also runs for an empty line, so text that ends in a break
    // gains one more line of height.
    flush();
    // With a font size of 20, a spacing of 1.5 and two lines no taller than the font, lastTop is
    // 30 and the label is cut to 50. The inner max keeps the upper bound from falling below 1 on
    // an empty canvas, as clamp needs ordered bounds.
    int cut = std::clamp(lastTop + static_cast<int>(whole(f)), 1, std::max(1, canvas_.height()));
    show(cut);
}

void WColorImageLabelTTF::show(int height) {
    int w = canvas_.width();
    height = std::min(height, canvas_.height());
    if (w <= 0 || height <= 0) {
        setTexture(nullptr);
        setTextureRect(eng::Rect());
        return;
    }
    if (height < canvas_.height()) {
        // Rows are packed without padding and the top row comes first, so keeping the first w *
        // height * 4 bytes drops the unused rows at the bottom.
        std::vector<uint8_t> cut(canvas_.pixels().begin(),
                                 canvas_.pixels().begin() + static_cast<ptrdiff_t>(w) * height * 4);
        canvas_.initWithBuf32(std::move(cut), w, height);
    }
    setTexture(eng::Texture::createFromPixels(w, height, canvas_.pixels()));
    setTextureRect(eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(height)));
    for (size_t i = 0; i < links_.size(); ++i) {
        // Centres were noted from the top, and the final height is known only now: a centre 30
        // below the top of a label 50 high is placed at 20 from the bottom.
        links_[i]->setPosition(
            eng::Vec2(linkCentres_[i].x, static_cast<float>(height) - linkCentres_[i].y));
        addChild(links_[i]);
    }
}

// ---- pixel operations ------------------------------------------------------------------------

bool WColorImageLabelTTF::initWithBuf32(std::vector<uint8_t> pixels, int width, int height) {
    // Replaces the canvas alone; the texture on show and the links stay as they are.
    return canvas_.initWithBuf32(std::move(pixels), width, height);
}

bool WColorImageLabelTTF::initWithImage(const eng::Image& image) {
    return canvas_.initWithImage(image);
}

bool WColorImageLabelTTF::scaleTo(int newWidth, int newHeight) {
    if (!resizable_ || canvas_.pixels().empty() || newWidth <= 0 || newHeight <= 0) return false;
    // The result goes into a separate image, since scale still reads source pixels while it
    // writes.
    WImage out(newWidth, newHeight);
    scale(canvas_.pixels(), canvas_.width(), canvas_.height(), out.pixels(), newWidth, newHeight);
    canvas_ = std::move(out);
    return true;
}

// Gives each new pixel the average of a 2 x 2 block of source pixels. Sizes that are not positive,
// or buffers too short for them, leave the destination untouched.
void WColorImageLabelTTF::scale(std::span<const uint8_t> source, int width, int height,
                                std::span<uint8_t> destination, int newWidth, int newHeight) {
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0) return;
    if (source.size() < size_t(width) * height * 4 ||
        destination.size() < size_t(newWidth) * newHeight * 4)
        return;
    auto px = [&](int x, int y) { return &source[(static_cast<size_t>(y) * width + x) * 4]; };
    for (int i = 0; i < newHeight; ++i) {
        // Enlarging 4 rows to 8, new row 5 falls on 2.5 and reads source rows 2 and 3. The min
        // guards against rounding in the float product reaching past the last row.
        int y0 = std::min(height - 1, static_cast<int>(static_cast<float>(height) / newHeight * i));
        // The last row has none below and pairs with the one above; a picture of a single row
        // pairs with itself.
        int y1 = y0 + 1 < height ? y0 + 1 : std::max(0, y0 - 1);
        for (int j = 0; j < newWidth; ++j) {
            int x0 =
                std::min(width - 1, static_cast<int>(static_cast<float>(width) / newWidth * j));
            int x1 = x0 + 1 < width ? x0 + 1 : std::max(0, x0 - 1);
            const uint8_t *a = px(x0, y0), *b = px(x1, y0), *c = px(x0, y1), *d = px(x1, y1);
            uint8_t* out = &destination[(static_cast<size_t>(i) * newWidth + j) * 4];
            for (int k = 0; k < 4; ++k)
                out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k]) / 4);
        }
    }
}

// Walks over the new picture and looks up where each pixel came from, so the turned picture gets
// no holes between pixels. `width` and `height` go in as the old size and come out as the new one.
std::vector<uint8_t> WColorImageLabelTTF::rotatePic(const std::vector<uint8_t>& pixels, int& width,
                                                    int& height, int /*bitCount*/, float degrees) {
    int w = width, h = height;
    if (w <= 0 || h <= 0 || pixels.size() < size_t(w) * h * 4) return pixels;
    // With rows running downwards, the minus sign makes positive degrees turn counter-clockwise:
    // at 90 the right edge ends up on top.
    double a = -static_cast<double>(degrees) * kPi / 180.0;
    double c = std::cos(a), s = std::sin(a);
    // The box that encloses the turned picture: 40 x 20 at 90 degrees becomes 20 x 40.
    int nw = std::max(1, static_cast<int>(std::fabs(w * c) + std::fabs(h * s)));
    int nh = std::max(1, static_cast<int>(std::fabs(w * s) + std::fabs(h * c)));
    std::vector<uint8_t> out(static_cast<size_t>(nw) * nh * 4);
    // Centres are taken between pixel indices, so a width of 4, with indices 0 to 3, has its
    // centre at 1.5.
    double scx = (w - 1) / 2.0, scy = (h - 1) / 2.0, dcx = (nw - 1) / 2.0, dcy = (nh - 1) / 2.0;
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            double dx = x - dcx, dy = y - dcy;
            // The source place that turns onto (x, y).
            long sx = std::lround(dx * c + dy * s + scx);
            long sy = std::lround(-dx * s + dy * c + scy);
            // Places that no source pixel maps to keep their zero bytes, which leaves the corners
            // transparent.
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
            const uint8_t* from =
                &pixels[(static_cast<size_t>(sy) * w + static_cast<size_t>(sx)) * 4];
            std::copy(from, from + 4, &out[(static_cast<size_t>(y) * nw + x) * 4]);
        }
    width = nw;
    height = nh;
    return out;
}
