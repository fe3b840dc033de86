#pragma once
/// A label that shows its text a character at a time, as a typewriter does: the whole text is
/// laid out and rendered once, with its final wrap and size, and `setRevealed` only changes how
/// much of that picture is drawn (the full lines above, and the current line up to the last
/// revealed glyph). A reveal that ends inside a character shows that character whole. A new
/// text starts hidden. (Font, size and box are set at creation: the setters of `Label` lay the
/// text out again without the reveal.)
#include "engine/Label.h"
#include "engine/TextReveal.h"

namespace eng {

class RevealLabel : public Label {
public:
    static Ptr<RevealLabel> create(std::string_view text, std::string_view font, float size,
                                   Size dimensions, TextAlign align = TextAlign::Left);

    /// A new text, none of it revealed yet.
    void setString(std::string_view text) override;
    /// Shows the characters that start within the first `bytes` bytes of the text.
    void setRevealed(size_t bytes);
    size_t revealed() const { return revealed_; }
    /// The part of the text on screen.
    const std::string& shownString() const { return shown_; }
    void draw(Renderer& renderer) override;
    std::string describe() const override;

protected:
    RevealLabel() = default;

private:
    void lay();

    TextReveal reveal_;
    size_t revealed_ = 0;
    std::string shown_;
};

} // namespace eng
