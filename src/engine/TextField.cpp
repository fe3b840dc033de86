#include "engine/TextField.h"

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

void TextField::insertText(std::string_view text) {
    // The text up to a line feed is offered first; the line feed on its own after it.
    size_t feed = text.find('\n');
    std::string_view part = text.substr(0, feed);
    if (!part.empty()) {
        if (onInsert && onInsert(this, part)) return;
        if (maxLength_ == 0 || utf8Length(text_) + utf8Length(part) <= maxLength_) {
            text_ += std::string(part);
            refresh();
        }
    }
    if (feed == std::string_view::npos) return;
    if (onInsert && onInsert(this, "\n")) return;
    detachWithIme(); // a line feed ends the editing
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    std::string shorter = utf8DropLast(text_);
    std::string_view deleted = std::string_view(text_).substr(shorter.size());
    if (onDelete && onDelete(this, deleted)) return;
    text_ = std::move(shorter);
    refresh();
}

void TextField::didAttachWithIme() {
    if (onAttach) onAttach(this);
}

void TextField::didDetachWithIme() {
    if (onDetach) onDetach(this);
}

void TextField::onExit() {
    if (hasFocus()) detachWithIme();
    Label::onExit();
}

std::string TextField::describe() const {
    return "TextField \"" + text_ + "\"";
}

} // namespace eng
