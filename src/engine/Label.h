#pragma once
/// Text labels. `Label` renders UTF-8 text in a named font and size, in one line per line feed
/// or wrapped inside an area with left, centre or right alignment (height free when 0). Its
/// content size is right as soon as the text is set; the empty text is a valid label of width 0.
/// Colour tints the white glyphs; opacity is the label's own. Small labels draw from the shared
/// text pages, so that neighbouring labels batch; larger ones keep a texture of their own.
/// A label reads on any picture: behind its glyphs it draws a thin edge of the opposite
/// lightness, dark ink behind light text and cream behind dark text, one point wide.
///
/// `LabelAtlas` draws characters from a strip of equal cells: cell i shows the character
/// `first + i`, so with first '0' the cells are "0123456789:" and so on.
#include "engine/Font.h"
#include "engine/Sprite.h"
#include "engine/TextAtlas.h"

#include <string>
#include <string_view>

namespace eng {

class Label : public Sprite {
public:
    static Ptr<Label> create(std::string_view text, std::string_view font, float size);
    static Ptr<Label> create(std::string_view text, std::string_view font, float size,
                             Size dimensions, TextAlign align = TextAlign::Left,
                             VerticalAlign verticalAlign = VerticalAlign::Top);

    const std::string& string() const { return text_; }
    virtual void setString(std::string_view text);
    const std::string& fontName() const { return style_.font; }
    void setFontName(std::string_view font);
    float fontSize() const { return style_.size; }
    void setFontSize(float size);
    Size dimensions() const { return style_.dimensions; }
    void setDimensions(Size dimensions);
    TextAlign horizontalAlignment() const { return style_.align; }
    void setHorizontalAlignment(TextAlign align);
    VerticalAlign verticalAlignment() const { return style_.verticalAlign; }
    void setVerticalAlignment(VerticalAlign align);
    /// Lines of the laid-out text.
    int lineCount() const { return layout_.lines; }
    /// The size the text is drawn at: below `fontSize` when it was shrunk to fit its box.
    float fittedFontSize() const { return layout_.fontSize; }
    /// The text was cut to fit and ends in an ellipsis.
    bool shortened() const { return layout_.shortened; }
    /// The extent of the drawn lines, inside the box when the label has one.
    Size textSize() const { return layout_.textSize; }
    /// The edge drawn behind the glyphs: on by default.
    bool edged() const { return edged_; }
    void setEdged(bool on) { edged_ = on; }
    /// The edge's colour for the label's own colour.
    Color3B edgeColor() const;
    static constexpr Color3B kDarkEdge{74, 42, 18}, kLightEdge{255, 253, 244};
    /// How much of the label's opacity its edge has.
    static constexpr float kEdgeOpacity = 0.75f;
    void draw(Renderer& renderer) override;
    std::string describe() const override;

protected:
    Label() = default;
    void render();
    std::string text_;
    TextStyle style_;
    TextLayoutInfo layout_;
    TextAtlas::Slot slot_;
    bool edged_ = true;
};

class LabelAtlas : public Node {
public:
    static Ptr<LabelAtlas> create(std::string_view text, std::string_view picture, int cellWidth,
                                  int cellHeight, char32_t first);
    static Ptr<LabelAtlas> create(std::string_view text, Texture* texture, int cellWidth,
                                  int cellHeight, char32_t first);
    const std::string& string() const { return text_; }
    void setString(std::string_view text);
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    void draw(Renderer& renderer) override;
    std::string describe() const override;

protected:
    LabelAtlas() { anchor_ = Vec2(0, 0); }
    std::string text_;
    Ptr<Texture> texture_;
    int cellWidth_ = 1, cellHeight_ = 1;
    char32_t first_ = '0';
    BlendFunc blend_ = BlendFunc::premultiplied();
};

} // namespace eng
