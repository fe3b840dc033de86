#pragma once
/// The panel of 24 faces a player opens from the battle HUD's face button to send an emotion:
/// a touched face goes to the server (which passes it on to the other players) and shows over
/// the own fighter at once; then the panel shrinks away and the HUD's face button works again.
/// A touch outside the panel closes it without sending anything. `FaceLayer` serves the
/// player-versus-player HUD, `BossFaceLayer` the boss-map HUD.
#include "ui/WuiLayer.h"

#include <functional>

class BattleScene;
class WBossHero;

class FacePanel : public WuiLayer {
public:
    static constexpr const char* kBackground = "gameResources/ui/face/face_back.png";
    static constexpr int kFaceCount = 24;
    static constexpr float kPopTime = 0.1f;
    /// Where the HUDs open the panel (pixels).
    static constexpr float kOpenX = 150, kOpenY = 60;

    /// The face id of item k: 1 to 22, then 24 and 25 (there is no face 23).
    static int faceIdAt(int k) { return k < 22 ? k + 1 : k + 2; }
    /// Item k's place: six a row, four rows from the top.
    static eng::Vec2 facePosition(int k) {
        return eng::Vec2(37.0f + 67.0f * float(k % 6), 250.0f - 67.0f * float(k / 6));
    }
    /// The face's picture, "_sel" for the pressed one.
    static std::string facePicture(int faceId, bool pressed = false);

    void onEnter() override;
    bool touchBegan(eng::Touch* touch) override;
    /// A face was touched: sent, shown over the own fighter, and the panel closes.
    void onClick(int faceId);
    /// Lets the HUD's face button work again and removes the panel.
    void onEnd();
    bool isClosing() const { return closing_; }

protected:
    FacePanel() = default;
    bool init();
    /// Sends the face and shows it over the own fighter.
    virtual void sendFace(int faceId) = 0;
    virtual void enableHudButton() = 0;

private:
    void close();
    eng::Ptr<eng::Node> background_;
    bool closing_ = false;
};

class FaceLayer : public FacePanel {
public:
    static eng::Ptr<FaceLayer> node();
    /// The panel at a point (pixels), anchored at its lower left corner.
    static eng::Ptr<FaceLayer> layerWithPosition(eng::Vec2 point);
    /// The battle scene whose overlay shows the face and whose HUD opened the panel.
    void setScene(BattleScene* scene) { scene_ = scene; }
    std::string describe() const override { return "FaceLayer"; }

protected:
    FaceLayer() = default;
    void sendFace(int faceId) override;
    void enableHudButton() override;

private:
    BattleScene* scene_ = nullptr;
};

/// The boss-map panel. The boss-map HUD that opens it tells it how to show a face over a
/// fighter (its overlay) and how to let its face button work again.
class BossFaceLayer : public FacePanel {
public:
    static eng::Ptr<BossFaceLayer> node();
    static eng::Ptr<BossFaceLayer> layerWithPosition(eng::Vec2 point);
    std::string describe() const override { return "BossFaceLayer"; }

    std::function<void(WBossHero* fighter, int faceId)> showFace;
    std::function<void()> enableFaceButton;

protected:
    BossFaceLayer() = default;
    void sendFace(int faceId) override;
    void enableHudButton() override;
};
