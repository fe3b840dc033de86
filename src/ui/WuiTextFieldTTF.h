#pragma once
/// The text field of the one-line input: the engine's field with a limit in characters that
/// refuses insertions going past it (a Chinese character counts one), a line feed that only
/// ends the editing, and the soft keyboard opened when editing begins.
#include "engine/TextField.h"

#include <string_view>

namespace WuiTextField {
/// Kinds of soft keyboard and of its return key, stored for the device; nothing reads them.
using UIKeyboardType = int;
using UIReturnKeyType = int;
} // namespace WuiTextField

class WuiTextFieldTTF : public eng::TextField {
public:
    static constexpr int kDefaultMaxCount = 999;
    static constexpr WuiTextField::UIReturnKeyType kDefaultReturnType = 9;

    static eng::Ptr<WuiTextFieldTTF>
    textFieldWithPlaceHolder(std::string_view placeholder, eng::Size dimensions,
                             eng::TextAlign alignment, std::string_view font, float fontSize);
    static eng::Ptr<WuiTextFieldTTF>
    textFieldWithPlaceHolder(std::string_view placeholder, std::string_view font, float fontSize);

    /// The field answers its own insertions; another responder is not taken.
    void SetTextResponeDelegate(void*) {}
    /// Takes the focus and opens the soft keyboard.
    bool beginEditing();
    bool endEditing();

    /// True refuses the insertion: more characters than the limit allows. A text that starts
    /// with a line feed is accepted; it only ends the editing.
    bool onTextFieldInsertText(std::string_view text);
    /// The characters of a UTF-8 text: its bytes that are no continuation bytes.
    static int characterCount(std::string_view text);

    void setMaxCount(int count) { maxCount_ = count; }
    int maxCount() const { return maxCount_; }
    void setKeyboardType(WuiTextField::UIKeyboardType type) { keyboardType_ = type; }
    WuiTextField::UIKeyboardType keyboardType() const { return keyboardType_; }
    void setReturnType(WuiTextField::UIReturnKeyType type) { returnType_ = type; }
    WuiTextField::UIReturnKeyType returnType() const { return returnType_; }

    void insertText(std::string_view text) override;
    std::string describe() const override;

protected:
    WuiTextFieldTTF() = default;
    WuiTextField::UIKeyboardType keyboardType_ = 0;
    WuiTextField::UIReturnKeyType returnType_ = kDefaultReturnType;
    int maxCount_ = kDefaultMaxCount;
};
