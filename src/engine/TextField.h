#pragma once
/// A one-field text input: a label that shows its text, or a placeholder in its own colour while
/// empty. Touching it is the owner's business; `attachWithIme` gives it the focus (one field at
/// a time), after which typed text is inserted and backspace deletes the last character. A line
/// feed ends the editing. Hooks may refuse an insertion or a deletion, and hear about the focus.
/// An optional limit counts characters (code points), and a mask shows every character as '*'.
/// The placeholder is drawn fainter than typed text, and the focused field shows a blinking
/// caret after its text.
#include "engine/ImeDispatcher.h"
#include "engine/Label.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class TextField : public Label, public ImeDelegate {
public:
    static Ptr<TextField> create(std::string_view placeholder, std::string_view font, float size);
    static Ptr<TextField> create(std::string_view placeholder, std::string_view font, float size,
                                 Size dimensions, TextAlign align);

    /// The typed text ("" when empty; never the placeholder).
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text);
    void setPlaceholderColor(Color3B color);
    Color3B placeholderColor() const { return placeholderColor_; }
    void setTextColor(Color3B color);
    Color3B textColor() const { return textColor_; }
    /// 0: no limit.
    void setMaxLength(size_t characters) { maxLength_ = characters; }
    size_t maxLength() const { return maxLength_; }
    void setSecure(bool on);
    bool isSecure() const { return secure_; }

    /// Return true to refuse inserting `text`. Typed text is offered up to its first line feed,
    /// then the line feed alone ("\n"), whose refusal keeps the editing open.
    std::function<bool(TextField*, std::string_view text)> onInsert;
    /// Return true to refuse deleting.
    std::function<bool(TextField*, std::string_view deleted)> onDelete;
    std::function<void(TextField*)> onAttach, onDetach;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void didAttachWithIme() override;
    void didDetachWithIme() override;
    void onExit() override;
    void draw(Renderer& renderer) override;
    std::string describe() const override;
    /// The caret shows for the first half of each period from the moment of focus.
    static constexpr double kCaretPeriod = 1.0;
    static constexpr float kCaretWidth = 2;
    /// Tells whether the platform edits text in a full-screen editor of its own, which sends the
    /// field's whole text on every change (none installed: it never does).
    static void setFullScreenEditQuery(std::function<bool()> query);
    static bool fullScreenEdit();
    /// The placeholder's share of the field's opacity.
    static constexpr float kPlaceholderOpacity = 0.6f;
    /// The caret is drawn this frame (focused and in the visible half of its period).
    bool caretShown() const;

protected:
    TextField() = default;
    void refresh();
    std::string text_, placeholder_;
    Color3B placeholderColor_{128, 128, 128}, textColor_{255, 255, 255};
    size_t maxLength_ = 0;
    bool secure_ = false;
    double focusedAt_ = 0;
};

} // namespace eng
