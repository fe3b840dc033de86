#pragma once
/// The short animation with which every screen of the equipment hall shows the outcome of its
/// request: a shade fades in, the item may appear with a sparkle and its new level at its slot,
/// a result picture slides in from the right, pauses in the middle and leaves to the left, and
/// the shade fades out and takes the overlay away. It swallows touches while it runs, so the
/// screen below waits; replies still reach the screen. `StrengthenSuccessLayer` is the
/// strengthening screen's kind, which ends with the lost-level notice or the offer to look at a
/// weapon's new skill.
#include "base/Lifeline.h"
#include "ui/WuiLayer.h"

#include <functional>
#include <string>

namespace eng {
class LayerColor;
}

class ActionFinishLayer : public WuiLayer {
public:
    static constexpr const char* kSparkle = "gameResources/ui/strengthen/strengthenEfficient.png";
    static constexpr uint8_t kShadeOpacity = 127;

    static eng::Ptr<ActionFinishLayer> node();
    ~ActionFinishLayer() override;

    /// Multiplies every duration (2 by default).
    void setMissingTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    void setResultFilePath(std::string path) { resultPath_ = std::move(path); }
    void setItemFilePath(std::string path) { itemPath_ = std::move(path); }
    /// Where the item and its sparkle appear (pixels of the design).
    void setItemPosition(eng::Vec2 at) { position_ = at; }
    /// Whether the item, its sparkle and its level show.
    void setShowItem(bool show) { showItem_ = show; }
    /// Above 0, the item shows that strengthen level.
    void setNewLevel(int level) { newLevel_ = level; }

    void onEnter() override;
    eng::LayerColor* shade() const { return shade_.get(); }
    eng::Node* resultSprite() const { return result_.get(); }
    eng::Node* itemSprite() const { return item_.get(); }
    std::string describe() const override { return "ActionFinishLayer"; }

protected:
    ActionFinishLayer() = default;
    virtual bool init();
    virtual void onStart();
    /// The overlay's end: it removes itself.
    virtual void onEnd();
    void onMoveRusltSprite();

    float timeScale_ = 2.0f;
    eng::Vec2 position_;
    std::string itemPath_;
    std::string resultPath_;
    bool showItem_ = false;
    int newLevel_ = 0;
    eng::Ptr<eng::LayerColor> shade_;
    eng::Ptr<eng::Node> item_;
    eng::Ptr<eng::Node> result_;
};

class StrengthenSuccessLayer : public ActionFinishLayer {
public:
    /// The notice of a lost level, and the box that offers a weapon's new skill.
    static constexpr int kLostLevelNotice = 57;
    static constexpr int kNewSkillNotice = 61;

    static eng::Ptr<StrengthenSuccessLayer> node();

    void setHolyStone(bool used) { holyStone_ = used; }
    void setPreviousLevel(int level) { previousLevel_ = level; }
    void setWeapon(bool weapon) { weapon_ = weapon; }
    /// The answer to the new-skill box (2 OK), delivered while `owner` lives.
    void setSkillAnswer(std::function<void(int code)> answer, pq::WeakLifeline owner) {
        skillAnswer_ = std::move(answer);
        owner_ = std::move(owner);
    }
    /// Whether a weapon reaching `level` offers its new skill (levels 6 and 10).
    static bool offersSkill(bool weapon, int level) {
        return weapon && (level == 6 || level == 10);
    }
    /// Whether a result costs a level: a failure above level 4 without a holy stone.
    static bool losesLevel(bool success, bool holyStone, int previousLevel) {
        return !success && !holyStone && previousLevel > 4;
    }
    std::string describe() const override { return "StrengthenSuccessLayer"; }

protected:
    StrengthenSuccessLayer() = default;
    void onEnd() override;
    void showGetSkillMessageBox();

private:
    bool holyStone_ = false;
    int previousLevel_ = 0;
    bool weapon_ = false;
    std::function<void(int code)> skillAnswer_;
    pq::WeakLifeline owner_;
};
