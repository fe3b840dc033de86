#pragma once
/// The fading notice: a text on a plate that pops up in the middle of the screen and fades
/// out. When the fade is over it calls the notice's own callback with 1, removes itself, and
/// then tells its notice layer.
#include "core/WNotifyManager.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "ui/TextLayoutCheck.h"

/// A notice passes over the screen for a moment: the text check judges its text against its
/// own plate only.
class WFadeOutNotify : public eng::Label, public pq::PassingEffect {
public:
    using DoneCallback = void (*)(void* user);
    /// Longer texts are not shown at all (an empty plate).
    static constexpr size_t kMaxTextBytes = 300;
    static constexpr float kPopTime = 0.1f;
    static constexpr float kFadeTime = 1.4f;

    /// The record is the layer's; the notice only reads its callback.
    static eng::Ptr<WFadeOutNotify> LabelWithString(eng::Vec2 point, const std::string& text,
                                                    const NOTIFY_MSG* record,
                                                    DoneCallback doneCallback, void* user);
    /// 16 for "ja", 13 for "pt", 20 otherwise, doubled unless the content scale factor is 2.
    static float fontSizeFor(std::string_view language, float contentScale);
    /// The scale a text of that width pops up to: 1, or less for a text wider than the room.
    static float fitScale(float textWidth, float room);
    /// The scale this notice pops up to.
    float shownScale() const { return shownScale_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "WFadeOutNotify \"" + string() + "\""; }

protected:
    WFadeOutNotify() = default;

private:
    eng::Ptr<eng::Action> action_;
    DoneCallback done_ = nullptr;
    void* user_ = nullptr;
    const NOTIFY_MSG* record_ = nullptr;
    float shownScale_ = 1;
};
