/*
 * Filters text on its way into the engine's field. insertText first asks onTextFieldInsertText,
 * and only a false answer passes the text on to the base class. The limit is compared with counts
 * from characterCount, so it holds for characters and not for bytes.
 */
#include "ui/WuiTextFieldTTF.h"

#include "base/Log.h"
#include "core/JniBridge.h"

eng::Ptr<WuiTextFieldTTF> WuiTextFieldTTF::textFieldWithPlaceHolder(std::string_view placeholder,
                                                                    eng::Size dimensions,
                                                                    eng::TextAlign alignment,
                                                                    std::string_view font,
                                                                    float fontSize) {
    auto field = eng::Ptr<WuiTextFieldTTF>::adopt(new WuiTextFieldTTF());
    field->placeholder_ = std::string(placeholder);
    field->style_.font = font.empty() ? std::string("Helvetica") : std::string(font);
    field->style_.size = fontSize;
    field->style_.dimensions = dimensions;
    field->style_.align = alignment;
    field->refresh();
    return field;
}

eng::Ptr<WuiTextFieldTTF> WuiTextFieldTTF::textFieldWithPlaceHolder(std::string_view placeholder,
                                                                    std::string_view font,
                                                                    float fontSize) {
    return textFieldWithPlaceHolder(placeholder, eng::Size(), eng::TextAlign::Left, font, fontSize);
}

bool WuiTextFieldTTF::beginEditing() {
    // The result tells only whether the focus was taken; the keyboard is opened either way.
    bool attached = attachWithIme();
    Ime::openSoftKeyboard();
    return attached;
}

bool WuiTextFieldTTF::endEditing() {
    return detachWithIme();
}

// For "aé", bytes 61 C3 A9, the first two count and A9 does not, since A9 & C0 is 80: the result
// is 2.
int WuiTextFieldTTF::characterCount(std::string_view text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool WuiTextFieldTTF::onTextFieldInsertText(std::string_view text) {
    // Only what stands before a line feed is inserted; the feed itself ends the editing.
    const std::string_view part = text.substr(0, text.find('\n'));
    // Covers an empty text as well as one that starts with a line feed.
    if (part.empty()) return false;
    const int count = characterCount(part);
    // Here the new text is measured alone, without what the field already holds.
    if (isFullScreenEdit()) {
        if (count <= maxCount_) return false;
        pq::logWarn("ui", "input refused: ", count, " characters over the limit of ", maxCount_);
        return true;
    }
    // With a limit of 10 and 8 characters in the field, 2 more are accepted and 3 are refused
    // whole, not cut to fit.
    return maxCount_ < count + characterCount(text_);
}

void WuiTextFieldTTF::insertText(std::string_view text) {
    if (onTextFieldInsertText(text)) {
        // A refused text does not reach the base class, so its line feed has to end the editing
        // here.
        if (text.find('\n') != std::string_view::npos) detachWithIme();
        return;
    }
    eng::TextField::insertText(text);
}

std::string WuiTextFieldTTF::describe() const {
    return "WuiTextFieldTTF \"" + text_ + "\"";
}
