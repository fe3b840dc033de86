/*
 * Keeps the typed text apart from the string the label shows and turns keyboard input into edits
 * of it. Changes to the text usually go through refresh, which picks placeholder, mask or text and
 * renders the label again. Insertions and deletions are offered to the hooks before the field
 * changes. Gaining focus records the time from which the caret blinks, and draw adds the caret on
 * top of the label, using the layout of the last render.
 */
#include "engine/TextField.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <cmath>

namespace eng {

Ptr<TextField> TextField::create(std::string_view placeholder, std::string_view font, float size) {
    return create(placeholder, font, size, Size(), TextAlign::Left);
}

Ptr<TextField> TextField::create(std::string_view placeholder, std::string_view font, float size,
                                 Size dimensions, TextAlign align) {
    auto f = Ptr<TextField>::adopt(new TextField());
    f->placeholder_ = std::string(placeholder);
    f->style_.font = font.empty() ? std::string("Helvetica") : std::string(font);
    f->style_.size = size;
    f->style_.dimensions = dimensions;
    f->style_.align = align;
    f->refresh();
    return f;
}

// The field's text_ hides the label's member of the same name, so the shown string must be written
// to Label::text_ explicitly. The mask has one star per code point: "añ" is three bytes but shows
// two stars.
void TextField::refresh() {
    std::string shown;
    if (text_.empty()) {
        shown = placeholder_;
        color_ = placeholderColor_;
    } else {
        shown = secure_ ? std::string(utf8Length(text_), '*') : text_;
        color_ = textColor_;
    }
    Label::text_ = shown;
    render();
}

void TextField::setText(std::string_view text) {
    text_ = std::string(text);
    refresh();
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_ = std::string(text);
    refresh();
}

void TextField::setPlaceholderColor(Color3B color) {
    placeholderColor_ = color;
    // The colour in use changes only while the placeholder is showing; otherwise the next refresh
    // of an empty field picks it up.
    if (text_.empty()) color_ = color;
}

void TextField::setTextColor(Color3B color) {
    textColor_ = color;
    if (!text_.empty()) color_ = color;
}

void TextField::setSecure(bool on) {
    secure_ = on;
    refresh();
}

namespace {
// Held inside a function so that it exists at first use, even during static initialisation.
std::function<bool()>& fullScreenEditQuery() {
    static std::function<bool()> query;
    return query;
}
} // namespace

void TextField::setFullScreenEditQuery(std::function<bool()> query) {
    fullScreenEditQuery() = std::move(query);
}

bool TextField::fullScreenEdit() {
    const std::function<bool()>& query = fullScreenEditQuery();
    return query && query();
}

// For "ab\ncd" the hook sees "ab", then "\n", and "cd" is not used. Refusing the first part also
// skips the line feed.
void TextField::insertText(std::string_view text) {
    // The text up to a line feed is offered first; the line feed on its own after it.
    size_t feed = text.find('\n');
    std::string_view part = text.substr(0, feed);
    // A full-screen editor sends the whole text each time, so it replaces what the field holds;
    // nothing before the line feed means the player emptied it.
    const bool whole = fullScreenEdit();
    if (!part.empty()) {
        if (onInsert && onInsert(this, part)) return;
        const size_t kept = whole ? 0 : utf8Length(text_);
        // Text that would pass the limit is dropped whole, not cut: with a limit of 5 and "abc"
        // held, "def" adds nothing. A line feed after it is still handled.
        if (maxLength_ == 0 || kept + utf8Length(part) <= maxLength_) {
            text_ = whole ? std::string(part) : text_ + std::string(part);
            refresh();
        }
    } else if (whole) {
        text_.clear();
        refresh();
    }
    if (feed == std::string_view::npos) return;
    if (onInsert && onInsert(this, "\n")) return;
    detachWithIme(); // a line feed ends the editing
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    std::string shorter = utf8DropLast(text_);
    // This view points into text_, so the text must stay unchanged until the hook has returned.
    std::string_view deleted = std::string_view(text_).substr(shorter.size());
    if (onDelete && onDelete(this, deleted)) return;
    text_ = std::move(shorter);
    // The full-screen editor shows the text itself: the field keeps what it drew, and an
    // emptied field does not show its placeholder again.
    if (!fullScreenEdit()) refresh();
}

void TextField::didAttachWithIme() {
    focusedAt_ = Director::instance().elapsedSeconds();
    if (onAttach) onAttach(this);
}

void TextField::didDetachWithIme() {
    if (onDetach) onDetach(this);
}

void TextField::onExit() {
    // Focus is given up before the label's own exit work, so the detach hook runs ahead of it.
    if (hasFocus()) detachWithIme();
    Label::onExit();
}

bool TextField::caretShown() const {
    if (!hasFocus()) return false;
    double since = Director::instance().elapsedSeconds() - focusedAt_;
    // With a period of 1 second, 2.3 seconds after focus leaves 0.3 and the caret shows; 2.7
    // leaves 0.7 and it is hidden.
    return std::fmod(std::max(0.0, since), kCaretPeriod) < kCaretPeriod / 2;
}

void TextField::draw(Renderer& renderer) {
    if (text_.empty()) {
        const uint8_t own = opacity_;
        // The opacity is lowered just for this call, 255 becoming 153. Putting it back keeps the
        // fading from adding up frame by frame and draws the caret at full strength.
        opacity_ = uint8_t(std::lround(float(own) * kPlaceholderOpacity));
        Label::draw(renderer);
        opacity_ = own;
    } else {
        Label::draw(renderer);
    }
    if (!caretShown()) return;
    // After the last line of the typed text, or where the first would start when empty.
    const Size box = contentSize_;
    // At least one line is assumed, which avoids dividing by zero. While the field is empty the
    // layout is the placeholder's, so only its line height is used and its width counts as 0.
    const int lines = std::max(1, layout_.lines);
    const float lineHeight =
        layout_.textSize.height > 0 ? layout_.textSize.height / float(lines) : layout_.fontSize;
    const float lineWidth = text_.empty() ? 0 : layout_.lastLineWidth;
    float x = lineWidth;
    if (style_.align == TextAlign::Center) x = (box.width + lineWidth) / 2;
    if (style_.align == TextAlign::Right) x = box.width;
    const float textHeight = text_.empty() ? lineHeight : layout_.textSize.height;
    float top = box.height;
    if (style_.verticalAlign == VerticalAlign::Center) top = (box.height + textHeight) / 2;
    if (style_.verticalAlign == VerticalAlign::Bottom) top = textHeight;
    // Y grows upwards, so the last line's top lies below the text's top by the lines before it:
    // top 30 with two lines of 10 gives a caret from 10 to 20.
    const float y1 = top - (text_.empty() ? 0 : float(lines - 1) * lineHeight);
    const float y0 = y1 - lineHeight;
    // Keeps the caret inside the right edge: in a box 100 wide it starts at 98 at most, and a box
    // narrower than the caret puts it at 0.
    x = std::min(x, std::max(0.f, box.width - kCaretWidth));
    const Color4B c{textColor_.r, textColor_.g, textColor_.b, opacity_};
    const Vec2 corners[4] = {{x, y0}, {x + kCaretWidth, y0}, {x, y1}, {x + kCaretWidth, y1}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        // The corners are in the field's own space and need the same transform as the label. The
        // quad is drawn without a texture, so its texture coordinates stay 0.
        Vec2 p = drawTransform_.apply(corners[i]);
        quad[i] = {p.x, p.y, c.r, c.g, c.b, c.a, 0, 0};
    }
    renderer.drawQuad(nullptr, quad, BlendFunc::straight());
}

std::string TextField::describe() const {
    return "TextField \"" + text_ + "\"";
}

} // namespace eng
