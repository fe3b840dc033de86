/*
 * Draws text as textured quads in three ways. Label renders its string to a picture in render(),
 * keeps that in the shared text atlas or in its own texture, and renders again when the text or
 * style changes. RevealLabel renders the full text once and then draws only the part of the
 * picture that has been revealed, using the stops computed along with it. LabelAtlas renders
 * nothing: it picks cells from a ready-made grid picture, one for each byte. The first two share
 * drawEdged() for the optional outline.
 */
#include "engine/Label.h"

#include "engine/LabelLengthen.h"
#include "engine/RevealLabel.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// One hook for all labels; while it is null, texts are rendered as they are.
LengthenText lengthenTexts = nullptr;

} // namespace

// Labels that already exist keep their picture until something makes them render again.
void setLabelLengthen(LengthenText lengthen) {
    lengthenTexts = lengthen;
}

Ptr<Label> Label::create(std::string_view text, std::string_view font, float size) {
    return create(text, font, size, Size(), TextAlign::Left, VerticalAlign::Top);
}

Ptr<Label> Label::create(std::string_view text, std::string_view font, float size, Size dimensions,
                         TextAlign align, VerticalAlign verticalAlign) {
    // The fields are filled directly, not through the setters, so that the text is rendered once
    // and not once per property.
    auto label = Ptr<Label>::adopt(new Label());
    label->text_ = std::string(text);
    label->style_.font = font.empty() ? std::string("Helvetica") : std::string(font);
    label->style_.size = size;
    label->style_.dimensions = dimensions;
    label->style_.align = align;
    label->style_.verticalAlign = verticalAlign;
    label->render();
    return label;
}

// Must run after any change to text_ or style_. The hook's result goes only into the picture:
// text_ keeps the caller's string, so setString() compares against that.
void Label::render() {
    layout_ = {};
    Image image = renderText(lengthenTexts ? lengthenTexts(text_) : text_, style_, &layout_);
    // With nothing to draw, the texture and atlas slot are dropped, but the laid-out size is still
    // passed on with the empty rectangle.
    if (image.empty()) {
        slot_.reset();
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0), false, layout_.size);
        return;
    }
    // The atlas is tried first. The slot's texture and rectangle are read before it is moved into
    // slot_, which replaces the previous slot.
    if (TextAtlas::Slot slot = TextAtlas::instance().place(image)) {
        setTexture(slot.texture());
        setTextureRect(slot.rect());
        slot_ = std::move(slot);
        return;
    }
    // The atlas did not take the picture, so the label gives up its old slot and uses a texture of
    // its own.
    slot_.reset();
    Ptr<Texture> texture = Texture::create(std::move(image), true);
    setTexture(texture);
    setTextureRect(Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
}

Color3B Label::edgeColor() const {
    // The light side of the line lies at a relative luminance of about 0.2: white, yellow and
    // light greens take the dark ink, reds, browns and blacks the cream.
    auto channel = [](uint8_t v) {
        // Turns an sRGB byte into linear light, which the luminance weights need.
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1. Full green alone gives 0.7152 and takes the dark
    // ink; full blue alone gives 0.0722 and takes the light one.
    const double luminance =
        0.2126 * channel(color_.r) + 0.7152 * channel(color_.g) + 0.0722 * channel(color_.b);
    return luminance > 0.2 ? kDarkEdge : kLightEdge;
}

namespace {

/// Pieces of a label's picture (quads in the window), under each of them first four copies one
/// point off to each side in the label's own directions, in the edge's ink, when the label has
/// an edge.
void drawEdged(Renderer& renderer, Texture* texture, BlendFunc blend, const Transform& t,
               bool edged, uint8_t opacity, Color3B edge, const Vertex (*pieces)[4], size_t count) {
    if (edged && opacity > 0) {
        // The lengths of the label's two axes in the window. Dividing by them leaves only the
        // direction, so the edge stays one point wide at any scale: with a = 3 and b = 0, the
        // offset {1, 0} still moves the copy by 1. Turned by 90 degrees (a = 0, b = 1), the same
        // offset moves it by 1 in y.
        const float across = std::hypot(t.a, t.b), up = std::hypot(t.c, t.d);
        const uint8_t alpha = uint8_t(std::lround(opacity * Label::kEdgeOpacity));
        const Color4B ink = tintColor(edge, alpha, texture->hasPremultipliedAlpha());
        const float offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (size_t p = 0; p < count; ++p)
            for (const auto& o : offsets) {
                const float dx =
                    across > 0 ? (t.a / across) * o[0] + (up > 0 ? t.c / up : 0) * o[1] : 0;
                const float dy =
                    across > 0 ? (t.b / across) * o[0] + (up > 0 ? t.d / up : 0) * o[1] : 0;
                Vertex copy[4];
                for (int i = 0; i < 4; ++i) {
                    copy[i] = pieces[p][i];
                    copy[i].x += dx;
                    copy[i].y += dy;
                    copy[i].r = ink.r;
                    copy[i].g = ink.g;
                    copy[i].b = ink.b;
                    copy[i].a = ink.a;
                }
                renderer.drawQuad(texture, copy, blend);
            }
    }
    // The faces follow after the edge copies of all pieces, so the edge of one piece cannot cover
    // the letters of its neighbour.
    for (size_t p = 0; p < count; ++p)
        renderer.drawQuad(texture, pieces[p], blend);
}

} // namespace

void Label::draw(Renderer& renderer) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Vertex quad[1][4];
    buildQuad(drawTransform_, quad[0]);
    drawEdged(renderer, texture_.get(), blend_, drawTransform_, edged_, opacity_, edgeColor(), quad,
              1);
}

void Label::setString(std::string_view text) {
    // Setting the same text is cheap: it skips the rendering. The style setters below have no such
    // check and render on each call.
    if (text == text_) return;
    text_ = std::string(text);
    render();
}

void Label::setFontName(std::string_view font) {
    style_.font = std::string(font);
    render();
}

void Label::setFontSize(float size) {
    style_.size = size;
    render();
}

void Label::setDimensions(Size dimensions) {
    style_.dimensions = dimensions;
    render();
}

void Label::setHorizontalAlignment(TextAlign align) {
    style_.align = align;
    render();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    style_.verticalAlign = align;
    render();
}

std::string Label::describe() const {
    return "Label \"" + text_ + "\"";
}

Ptr<RevealLabel> RevealLabel::create(std::string_view text, std::string_view font, float size,
                                     Size dimensions, TextAlign align) {
    auto label = Ptr<RevealLabel>::adopt(new RevealLabel());
    label->text_ = std::string(text);
    label->style_.font = font.empty() ? std::string("Helvetica") : std::string(font);
    label->style_.size = size;
    label->style_.dimensions = dimensions;
    label->style_.align = align;
    label->lay();
    return label;
}

// The picture and the stops must come from the same text and style, so both are rebuilt together.
// setRevealed() comes last because it reads the new stops.
void RevealLabel::lay() {
    render();
    reveal_ = revealText(text_, style_);
    setRevealed(0);
}

// The same text keeps its picture but starts the reveal again from nothing.
void RevealLabel::setString(std::string_view text) {
    if (text != text_) {
        text_ = std::string(text);
        lay();
    }
    setRevealed(0);
}

// Counts bytes, yet shows whole characters. With stops ending at bytes 1, 3 and 4, a reveal of 2
// passes the stop at 1 and ends at 3, so the two-byte character appears complete. Values past the
// end are cut to the text's length.
void RevealLabel::setRevealed(size_t bytes) {
    revealed_ = std::min(bytes, text_.size());
    // The shown part ends with the last character that starts inside the reveal.
    size_t end = 0;
    for (const TextReveal::Stop& stop : reveal_.stops) {
        if (end >= revealed_) break;
        end = stop.end;
    }
    // A full reveal shows the entire text, even if the last stop ends before it.
    if (revealed_ >= text_.size()) end = text_.size();
    shown_.assign(text_, 0, end);
}

void RevealLabel::draw(Renderer& renderer) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0 || shown_.empty()) return;
    // With everything revealed, or no stops to cut at, the whole picture is drawn as an ordinary
    // label.
    if (shown_.size() >= text_.size() || reveal_.stops.empty()) return Label::draw(renderer);
    // The stop of the last shown character: its line is drawn up to its glyph, the lines above
    // it whole.
    auto stop = std::find_if(reveal_.stops.begin(), reveal_.stops.end(),
                             [&](const TextReveal::Stop& s) { return s.end >= shown_.size(); });
    if (stop == reveal_.stops.end()) return Label::draw(renderer);
    // At least 1, because both are divisors below.
    const float imageW = std::max(1.0f, layout_.size.width);
    const float imageH = std::max(1.0f, layout_.size.height);
    const std::vector<float>& tops = reveal_.lineTops;
    const size_t line =
        tops.empty() ? 0 : std::min(size_t(std::max(0, stop->line)), tops.size() - 1);
    const float bandTop = tops.empty() ? 0 : tops[line];
    const float bandBottom = line + 1 < tops.size() ? tops[line + 1] : imageH;
    // Two pieces in image pixels (top-left origin): the whole lines above, the line so far.
    const Rect pieces[2] = {Rect(0, 0, imageW, bandTop),
                            Rect(0, bandTop, std::min(imageW, stop->right), bandBottom - bandTop)};
    const Size ts = texture_->contentSize();
    const float tw = ts.width > 0 ? ts.width : 1, th = ts.height > 0 ? ts.height : 1;
    // Scale from picture pixels to the label's units: a picture 200 wide in a rectangle 100 wide
    // gives 0.5.
    const float kx = rect_.size.width / imageW, ky = rect_.size.height / imageH;
    const Color4B tint = tintColor(color_, opacity_, texture_->hasPremultipliedAlpha());
    const Transform& t = drawTransform_;
    Vertex quads[2][4];
    size_t count = 0;
    for (const Rect& piece : pieces) {
        // On the first line there is nothing above, so that piece has no height and is left out;
        // count covers only the quads filled.
        if (piece.size.width <= 0 || piece.size.height <= 0) continue;
        const float x0 = piece.minX() * kx, x1 = piece.maxX() * kx;
        // The label's space runs up, the picture's rows down.
        const float y0 = rect_.size.height - piece.maxY() * ky;
        const float y1 = rect_.size.height - piece.minY() * ky;
        const float u0 = (rect_.minX() + x0) / tw, u1 = (rect_.minX() + x1) / tw;
        // Offset by rect_, because the picture may be one part of a larger atlas texture.
        const float vTop = (rect_.minY() + piece.minY() * ky) / th;
        const float vBottom = (rect_.minY() + piece.maxY() * ky) / th;
        // Corners run bottom left, bottom right, top left, top right. The bottom ones take the
        // larger v, since texture rows count downwards.
        const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
        const float us[4] = {u0, u1, u0, u1}, vs[4] = {vBottom, vBottom, vTop, vTop};
        for (int i = 0; i < 4; ++i)
            quads[count][i] = {t.a * xs[i] + t.c * ys[i] + t.tx,
                               t.b * xs[i] + t.d * ys[i] + t.ty,
                               tint.r,
                               tint.g,
                               tint.b,
                               tint.a,
                               us[i],
                               vs[i]};
        ++count;
    }
    drawEdged(renderer, texture_.get(), blend_, t, edged_, opacity_, edgeColor(), quads, count);
}

std::string RevealLabel::describe() const {
    return "RevealLabel \"" + shown_ + "\"";
}

Ptr<LabelAtlas> LabelAtlas::create(std::string_view text, std::string_view picture, int cellWidth,
                                   int cellHeight, char32_t first) {
    Texture* texture = TextureCache::instance().addImage(picture);
    if (!texture) return nullptr;
    return create(text, texture, cellWidth, cellHeight, first);
}

Ptr<LabelAtlas> LabelAtlas::create(std::string_view text, Texture* texture, int cellWidth,
                                   int cellHeight, char32_t first) {
    // draw() uses the texture without a check and divides by the cell sizes, so bad values are
    // stopped here.
    if (!texture || cellWidth <= 0 || cellHeight <= 0) return nullptr;
    auto label = Ptr<LabelAtlas>::adopt(new LabelAtlas());
    label->texture_ = texture;
    label->cellWidth_ = cellWidth;
    label->cellHeight_ = cellHeight;
    label->first_ = first;
    label->blend_ =
        texture->hasPremultipliedAlpha() ? BlendFunc::premultiplied() : BlendFunc::straight();
    label->setString(text);
    return label;
}

void LabelAtlas::setString(std::string_view text) {
    // The size follows from the text, not the picture: four characters in cells of 16 x 24 give 64
    // x 24.
    text_ = std::string(text);
    // Cells address bytes: digit strips hold ASCII.
    setContentSize(Size(float(text_.size() * size_t(cellWidth_)), float(cellHeight_)));
}

void LabelAtlas::draw(Renderer& renderer) {
    Size ts = texture_->contentSize();
    // At least one column, so that the division and remainder by columns below are valid even for
    // a picture narrower than a cell.
    int columns = std::max(1, int(ts.width) / cellWidth_);
    int rows = std::max(1, int(ts.height) / cellHeight_);
    Color4B c = tintColor(color_, opacity_, texture_->hasPremultipliedAlpha());
    const Transform& t = drawTransform_;
    for (size_t i = 0; i < text_.size(); ++i) {
        // Cells are numbered along the rows from the character first_. With '0' first and 5
        // columns, '7' is cell 7: column 2, row 1. The cast keeps bytes above 127 positive.
        int cell = int(static_cast<unsigned char>(text_[i])) - int(first_);
        // A character without a cell draws nothing but leaves a gap, because positions come from
        // its index in the text.
        if (cell < 0 || cell >= columns * rows) continue;
        float u0 = float((cell % columns) * cellWidth_) / ts.width;
        float v0 = float((cell / columns) * cellHeight_) / ts.height;
        float u1 = u0 + float(cellWidth_) / ts.width, v1 = v0 + float(cellHeight_) / ts.height;
        float x0 = float(i) * float(cellWidth_), x1 = x0 + float(cellWidth_);
        float y1 = float(cellHeight_);
        const float xs[4] = {x0, x1, x0, x1}, ys[4] = {0, 0, y1, y1};
        // The bottom corners take v1, the lower side of the cell, as the picture's rows run
        // downwards.
        const float us[4] = {u0, u1, u0, u1}, vs[4] = {v1, v1, v0, v0};
        Vertex quad[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 p = t.apply(Vec2(xs[k], ys[k]));
            quad[k] = {p.x, p.y, c.r, c.g, c.b, c.a, us[k], vs[k]};
        }
        renderer.drawQuad(texture_.get(), quad, blend_);
    }
}

std::string LabelAtlas::describe() const {
    return "LabelAtlas \"" + text_ + "\"";
}

} // namespace eng
