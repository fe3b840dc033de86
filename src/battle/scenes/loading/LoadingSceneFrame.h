#pragma once
/// What both battle loading scenes are built on: the scene scaled to the window with its
/// background and notice layer, its own pump of the game connection and the in-battle
/// handshake every 30 s, the subscriptions of its message pairs, the name plates keyed by kind
/// and battle id, and the boxes whose button must not reach a scene that is gone.
#include "engine/Scene.h"

#include <span>
#include <string>
#include <utility>

class ProtocolReader;
class WBattleLoadingPlayerName;

class LoadingSceneFrame : public eng::Scene {
public:
    /// Seconds between two in-battle handshakes.
    static constexpr float kShakeInterval = 30.0f;
    /// The first handshake of the timer goes out this long after the scene starts updating.
    static constexpr float kFirstShakeTime = 15.0f;
    /// The tag of the plate in its holder.
    static constexpr int kPlateTag = 1;

    ~LoadingSceneFrame() override;

    /// The handshake that keeps the connection alive during loading.
    static void sendBattleShakeHands();

protected:
    using Handler = void (*)(ProtocolReader* reader, void* user);
    using BoxAnswer = void (*)(void* user, int button, int extra1, int extra2);
    LoadingSceneFrame(Handler handler, std::span<const std::pair<int, int>> pairs);

    /// Scale, background, notice layer and the per-frame update. The background fills the
    /// window, or stands as a picture at its centre.
    bool initFrame(bool centredBackground = false);
    void registerHandlers(bool on);
    /// The pump (unless another pump is running) and the handshake timer.
    void pumpAndShake(float dt);
    /// Whether the scene still exists (a box may outlive its scene).
    static bool isLive(const LoadingSceneFrame* scene);
    /// The message box of `notice` whose button calls `answer` with this scene.
    void showBox(int notice, BoxAnswer answer);
    /// A new plate holder at `at`, added to the scene, with its plate.
    eng::Ptr<eng::Node> addPlateHolder(eng::Vec2 at, const std::string& name, int level,
                                       int rebirthRank, int kind, int id);
    static WBattleLoadingPlayerName* plateOf(const eng::Node& holder);

    float m_shakeTime = kFirstShakeTime;

private:
    Handler handler_;
    std::span<const std::pair<int, int>> pairs_;
    bool registered_ = false;
};
