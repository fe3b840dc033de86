#pragma once
/// The one form behind the account popups (log-in, registration, change and find password):
/// a modal popup with rows of a caption and a text input, OK and close from the popup base.
/// A row's input takes at most its number of characters and lifts the popup above the soft
/// keyboard; password rows show stars. OK runs the popup's checks, and the first failing check
/// shows its notice; a popup sends only inputs that passed. Replies end the loading notice
/// first; an error reply is left to the frame, which shows the server's text.
#include "ui/Input.h"
#include "ui/UI_PushSceneFrame.h"

#include <string>
#include <string_view>
#include <vector>

class AccountForm : public UI_PushSceneFrame {
public:
    static constexpr float kInputFont = 32;
    static constexpr const char* kInputBackground = "gameResources/ui/register/register_bg.png";
    static constexpr eng::Color3B kPlaceholderColour{64, 25, 0};
    static constexpr eng::Color3B kCaptionColour{132, 73, 49};
    static constexpr eng::Color3B kTextColour{52, 21, 1};
    static constexpr float kCaptionFont = 28;
    /// A caption's box starts this far inside the panel's left edge, clear of its rim, and is
    /// as high as two lines of a shrunk caption; rows stand at least 70 apart.
    static constexpr float kCaptionInset = 24;
    static constexpr float kCaptionHeight = 64;
    /// The channel whose players register without a mail address.
    static constexpr int kMobileChannel = 1078;

    /// What a row shows and takes.
    struct Row {
        /// The caption's client-text key; empty when the caption is a picture.
        const char* captionKey;
        int maxCharacters;
        /// The placeholder's text (already looked up).
        std::string placeholder;
        bool password = false;
    };

    void InitData() override;
    /// An error reply ends the loading notice and is left to the frame; the rest go to the
    /// popup's typed handlers.
    bool OnReceiveCallback(AbstractData* message) override;
    /// Runs the checks and sends; never closes the popup by itself.
    void onOk() override;

    Input* input(size_t row) const { return row < inputs_.size() ? inputs_[row].get() : nullptr; }
    size_t rowCount() const { return inputs_.size(); }
    std::string describe() const override { return "AccountForm"; }

protected:
    AccountForm() = default;
    /// Adds the popup's rows and its other content.
    virtual void build() = 0;
    /// The checks and the request (OK).
    virtual void submit() = 0;

    /// A row whose caption ends at `captionRight` and whose input starts at `inputLeft`, both
    /// on the line `y`. Returns the input.
    Input* addRow(const Row& row, float captionRight, float inputLeft, float y);
    /// An input alone, its left middle at the point.
    Input* addInput(const Row& row, eng::Vec2 leftMiddle);
    std::string text(size_t row) const;
    /// The fading notice of a client text.
    static void notice(const char* key);
    static void noticeText(const std::string& text);
    /// Closes the popup as OK would by default.
    void close() { UI_PushSceneFrame::onOk(); }

    std::vector<eng::Ptr<Input>> inputs_;
};

namespace pq::account {
/// The client text, used as a format with one number.
std::string placeholderWithNumber(const char* key, int number);
/// Whether this build's channel registers without a mail address.
bool mobileChannel();
/// Remembers the account on the device and starts the start flow again with it.
void rememberAndRestart(const std::string& account, const std::string& password);
} // namespace pq::account
