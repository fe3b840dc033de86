#pragma once
/// The share pop-up: the server's prepared message, which the player may edit (at most 140
/// characters), posted with the server's picture while following the game's account. When the
/// platform reports the post sent, the server is told (sharing counts for a task), the player's
/// own platform id is asked for and reported, and the pop-up closes. Without that report the
/// pop-up stays, with its sending notice.
///
/// The platform answers on a thread of its own: each answer is queued and handled on the next
/// frame of the pop-up. The queue is reached through the bridge's delegate id, which the
/// bridge forgets when the pop-up goes, so a late answer finds nothing.
#include "core/SinaWeiboDelegate.h"
#include "ui/UI_PushSceneFrame.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class Input;

class SendWeibo : public UI_PushSceneFrame, public SinaWeiboDelegate {
public:
    static constexpr int kTextLimit = 140;
    static constexpr int kIgnoredButton = 2;
    static constexpr const char* kSendingText = "E_WEIBO_SENDING";
    static constexpr const char* kEmptyText = "E_G_NOTIFY_INPUT_CONTENT";

    static eng::Ptr<SendWeibo> node();
    ~SendWeibo() override;

    /// The release button: refuses an empty text, else hands the post to the platform.
    void onReleaseClick();

    // The platform's answers (any thread).
    void onSendWeiboSuccess() override;
    void onWeiboAuthorizeSuccess(const std::string& userId, const std::string& text) override;
    /// Reports the player's platform id when both texts are there, then closes.
    virtual void onWeibo_SendUserInfo2Server(const std::string& userId,
                                             const std::string& secondText);

    Input* input() const { return input_.get(); }
    const std::string& reportedUserId() const { return userId_; }

    void InitData() override;
    void InitProtocol() override;
    void InitGlobalButton() override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    std::string describe() const override { return "SendWeibo"; }

protected:
    SendWeibo() = default;
    void tick(float dt) override;

private:
    void post(std::function<void()> answer);
    void showShareText();
    void sent();

    bool built_ = false;
    eng::Ptr<Input> input_;
    std::string userId_;
    std::mutex answersLock_;
    std::vector<std::function<void()>> answers_;
};
