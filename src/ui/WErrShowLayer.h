#pragma once
/// The notice layer that every screen's scene carries above everything else. The one on stage
/// registers with the notice queue; every frame it turns a pending loading request into the
/// loading indicator and shows the queued notices one at a time: a fading text, a message box
/// or the level-up animation. When a notice ends it calls the notice's callback with the
/// pressed button. The same step drives the chat panel's timer and the periodic tips.
///
/// A fading text waiting behind a showing one cuts it short (only that text goes; a loading
/// indicator stays). A notice taken down without an answer (cut short, dropped, or gone with
/// its scene) still ends, so an owned notice hears about it (see OwnedNotice.h).
#include "core/WNotifyManager.h"
#include "engine/Layer.h"

#include <memory>

class WuiCircleLoading;
class WFadeOutNotify;

class WErrShowLayer : public eng::Layer, public pq::NoticeDisplay {
public:
    /// The notice layer's place in every scene.
    static constexpr int kZOrder = 140;
    static constexpr float kFadingTextRise = 20;
    static constexpr int kBoxFontSize = 20;

    static eng::Ptr<WErrShowLayer> node();
    ~WErrShowLayer() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void EndLoading() override;

    /// The callback of every message box the layer opens.
    static void MsgBoxCallback(void* layer, int code, int, int);
    /// The callback of every fading text.
    static void DoneCallBack(void* layer);
    /// The notice layer's code for a box's code: OK 1 -> 2, Cancel 2 -> 3, close 4 -> 4; 0 for
    /// codes that call nothing.
    static int noticeCodeForBox(int boxCode);

    bool isReady() const { return ready_; }
    bool isLoadingShown() const { return loadingShown_; }
    const NOTIFY_MSG* current() const { return current_.get(); }
    WuiCircleLoading* loading() const { return loading_.get(); }
    std::string describe() const override { return "WErrShowLayer"; }

protected:
    WErrShowLayer() = default;

private:
    bool isRegistered() const;
    void showNext();
    /// Deletes the current record without an answer.
    void dropCurrent();

    bool ready_ = true;
    bool loadingShown_ = false;
    std::unique_ptr<NOTIFY_MSG> current_;
    eng::Ptr<WuiCircleLoading> loading_;
    eng::Ptr<WFadeOutNotify> fading_;
};
