#pragma once
/// The base of the modal popups: a frame with a fixed background picture, centred in the
/// window, that swallows every touch its own buttons do not take, with an optional title, a
/// close button (tag 0) and an OK button (tag 1). The opener sets what OK and close call; by
/// default each then removes the popup. A callback may drop the popup's last other holder:
/// the popup stays alive until it has removed itself.
#include "ui/Layer_Frame.h"

#include <functional>
#include <string_view>

class UI_BackgroundLayer;

class UI_PushSceneFrame : public Layer_Frame {
public:
    enum ButtonTag : int { CloseButton = 0, OkButton = 1 };
    using Callback = std::function<void(UI_PushSceneFrame* sender)>;

    static constexpr const char* kBackground = "gameResources/ui/create_room/create_room_bg.png";
    static constexpr float kCloseInset = 5;
    static constexpr float kOkInset = 60;
    static constexpr float kTitleTopGap = 20;

    static eng::Ptr<UI_PushSceneFrame> node();

    void setOkCallback(Callback callback) { onOkCallback_ = std::move(callback); }
    void setCloseCallback(Callback callback) { onCloseCallback_ = std::move(callback); }
    void setRemoveOnOk(bool remove) { removeOnOk_ = remove; }
    void setRemoveOnClose(bool remove) { removeOnClose_ = remove; }

    /// An empty file hides the title.
    virtual void setTitle(std::string_view file);
    virtual void onOk();
    virtual void onClose();
    /// Removes the background picture.
    void onNoBg();

    void onEnter() override;
    void InitGlobalButton() override;
    void onClickGlobalMenu(eng::MenuItem* item) override;

    eng::Node* background() const { return background_.get(); }
    UI_BackgroundLayer* title() const { return title_.get(); }
    eng::MenuItem* okButton() const { return ok_.get(); }
    std::string describe() const override { return "UI_PushSceneFrame"; }

protected:
    UI_PushSceneFrame();

private:
    void answer(const Callback& callback, bool remove);

    bool removeOnClose_ = true;
    bool removeOnOk_ = true;
    Callback onCloseCallback_, onOkCallback_;
    eng::Ptr<eng::Node> background_;
    eng::Ptr<UI_BackgroundLayer> title_;
    eng::Ptr<eng::MenuItem> ok_;
};
