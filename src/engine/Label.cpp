#include "engine/Label.h"

#include "engine/LabelLengthen.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

LengthenText lengthenTexts = nullptr;

} // namespace

void setLabelLengthen(LengthenText lengthen) {
    lengthenTexts = lengthen;
}

Ptr<Label> Label::create(std::string_view text, std::string_view font, float size) {
    return create(text, font, size, Size(), TextAlign::Left, VerticalAlign::Top);
}

Ptr<Label> Label::create(std::string_view text, std::string_view font, float size, Size dimensions,
                         TextAlign align, VerticalAlign verticalAlign) {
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

void Label::render() {
    layout_ = {};
    Image image = renderText(lengthenTexts ? lengthenTexts(text_) : text_, style_, &layout_);
    if (image.empty()) {
        slot_.reset();
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0), false, layout_.size);
        return;
    }
    if (TextAtlas::Slot slot = TextAtlas::instance().place(image)) {
        setTexture(slot.texture());
        setTextureRect(slot.rect());
        slot_ = std::move(slot);
        return;
    }
    slot_.reset();
    Ptr<Texture> texture = Texture::create(std::move(image), true);
    setTexture(texture);
    setTextureRect(Rect(0, 0, texture->contentSize().width, texture->contentSize().height));
}

Color3B Label::edgeColor() const {
    // The light side of the line lies at a relative luminance of about 0.2: white, yellow and
    // light greens take the dark ink, reds, browns and blacks the cream.
    auto channel = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * channel(color_.r) + 0.7152 * channel(color_.g) + 0.0722 * channel(color_.b);
    return luminance > 0.2 ? kDarkEdge : kLightEdge;
}

void Label::draw(Renderer& renderer) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    Vertex quad[4];
    buildQuad(drawTransform_, quad);
    if (edged_ && opacity_ > 0) {
        // Four copies one point off to each side, in the label's own directions.
        const Transform& t = drawTransform_;
        const float across = std::hypot(t.a, t.b), up = std::hypot(t.c, t.d);
        const Color3B colour = edgeColor();
        const uint8_t alpha = uint8_t(std::lround(opacity_ * kEdgeOpacity));
        const Color4B ink = tintColor(colour, alpha, texture_->hasPremultipliedAlpha());
        const float offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& o : offsets) {
            const float dx =
                across > 0 ? (t.a / across) * o[0] + (up > 0 ? t.c / up : 0) * o[1] : 0;
            const float dy =
                across > 0 ? (t.b / across) * o[0] + (up > 0 ? t.d / up : 0) * o[1] : 0;
            Vertex edge[4];
            for (int i = 0; i < 4; ++i) {
                edge[i] = quad[i];
                edge[i].x += dx;
                edge[i].y += dy;
                edge[i].r = ink.r;
                edge[i].g = ink.g;
                edge[i].b = ink.b;
                edge[i].a = ink.a;
            }
            renderer.drawQuad(texture_.get(), edge, blend_);
        }
    }
    renderer.drawQuad(texture_.get(), quad, blend_);
}

void Label::setString(std::string_view text) {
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

Ptr<LabelAtlas> LabelAtlas::create(std::string_view text, std::string_view picture, int cellWidth,
                                   int cellHeight, char32_t first) {
    Texture* texture = TextureCache::instance().addImage(picture);
    if (!texture) return nullptr;
    return create(text, texture, cellWidth, cellHeight, first);
}

Ptr<LabelAtlas> LabelAtlas::create(std::string_view text, Texture* texture, int cellWidth,
                                   int cellHeight, char32_t first) {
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
    text_ = std::string(text);
    // Cells address bytes: digit strips hold ASCII.
    setContentSize(Size(float(text_.size() * size_t(cellWidth_)), float(cellHeight_)));
}

void LabelAtlas::draw(Renderer& renderer) {
    Size ts = texture_->contentSize();
    int columns = std::max(1, int(ts.width) / cellWidth_);
    int rows = std::max(1, int(ts.height) / cellHeight_);
    Color4B c = tintColor(color_, opacity_, texture_->hasPremultipliedAlpha());
    const Transform& t = drawTransform_;
    for (size_t i = 0; i < text_.size(); ++i) {
        int cell = int(static_cast<unsigned char>(text_[i])) - int(first_);
        if (cell < 0 || cell >= columns * rows) continue;
        float u0 = float((cell % columns) * cellWidth_) / ts.width;
        float v0 = float((cell / columns) * cellHeight_) / ts.height;
        float u1 = u0 + float(cellWidth_) / ts.width, v1 = v0 + float(cellHeight_) / ts.height;
        float x0 = float(i) * float(cellWidth_), x1 = x0 + float(cellWidth_);
        float y1 = float(cellHeight_);
        const float xs[4] = {x0, x1, x0, x1}, ys[4] = {0, 0, y1, y1};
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
