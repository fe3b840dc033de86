#pragma once
/// The resource download scene. Once a player has been offered the full resources, every start
/// flow passes through it: it asks the resource service whether the packs are current, fetches
/// the file list and the packs that are missing or short (resuming what is on disk), unpacks
/// them into the download directory and then opens the login. It shows the progress as texts
/// and a bar beside two small looping shows; a failure shows a box whose OK starts the download
/// again and whose other buttons resume it.
///
/// The updater reports on its task thread: those reports only write a locked snapshot, which
/// the frame step reads; every node is touched on the UI thread. The scene owns the updater
/// objects and, when it goes, cancels their work and waits for it.
#include "core/Decompression.h"
#include "core/Download.h"
#include "engine/Layer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace eng {
class Label;
class Scene;
} // namespace eng
class ProccessSprite;

class Scene_Download : public eng::Layer, public DownLoadDelegate, public DecompressionDelegate {
public:
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kFinishDelay = 0.5f;
    /// The buffer the unpacker reads packs with.
    static constexpr int kUnpackBuffer = 1024;

    /// The states of the frame step; 101 to 399 are failures, 400 a failure on show.
    enum State {
        kStart = 0,
        kChecking = 1,
        kFileList = 2,
        kTipShown = 3,
        kPacks = 4,
        kUnpack = 5,
    };

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Download> node();
    ~Scene_Download() override;

    /// Drops a stored download directory that belongs to another client version.
    static void resetResourcePath();
    /// The download directory, chosen (and remembered) when none is stored.
    static std::string getResourcePath();
    /// The pack language tag of the client's language.
    static std::string getVersion();
    /// The tip has been shown in this process.
    static bool m_has_notify;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void downLoadStart(int id) override;
    void downLoadEnd(int id) override;
    void downLoadFail(int id, int code) override;
    void updateDownLoadStatus(int id, int current, int total, int speed,
                              const std::string& name) override;
    void DecompressionStart() override;
    void DecompressionEnd() override;
    void DecompressionFail(int code) override;
    void UpdateDecompressionStatus(int id, int current, int total, int speed,
                                   const std::string& name) override;

    /// The tip's buttons (any of them starts the pack download).
    static void download_notify(void* user, int code, int, int);
    /// The failure box's buttons: OK starts again, the others resume.
    static void NetWorkUnavailableCallback(void* user, int code, int, int);

    int state() const;
    const std::string& downloadDirectory() const { return downloadDir_; }
    /// The updater, made by the first step; null before.
    const Download* updater() const { return download_.get(); }
    std::string describe() const override { return "Scene_Download"; }

protected:
    Scene_Download();

private:
    /// What the updater's reports leave for the next frame.
    struct Shared {
        int state = kStart;
        int64_t current = 5;
        int64_t total = 100;
        int64_t speed = 0;
        std::string status;
        bool downloading = false;
        bool unpackFinished = false;
        bool hintGone = false;
    };

    bool init();
    void layOutRegular();
    void layOutJapanese();
    void addLightShow();
    void addHint(eng::Ptr<eng::Node> hint, float fadeIn);
    /// The percentage, status, size and speed texts of either look.
    void addTexts(float percentY, float statusY);
    /// The state machine's step; false when the frame is spent (the bar fills or the finish
    /// delay runs), so that the common part is skipped.
    bool step(Shared& shared, float dt);
    void showCommon(const Shared& shared, float dt);
    void startPackDownload();
    void startUnpack();
    void showFailure(int state);
    void finish();
    /// Whether every file of the stored list is recorded as unpacked.
    bool everythingUnpacked() const;
    std::string listPath() const { return downloadDir_ + "info.xml"; }

    mutable std::mutex lock_;
    Shared shared_;

    float startDelay_ = kStartDelay;
    float finishDelay_ = kFinishDelay;
    float labelTimer_ = 1.0f;
    std::string shownStatus_;
    bool finished_ = false;

    std::string downloadDir_;
    std::string unpackDir_;
    std::unique_ptr<Download> download_;
    std::unique_ptr<Decompression> decompression_;

    eng::Ptr<ProccessSprite> bar_;
    eng::Ptr<eng::Label> status_, size_, speed_, percent_;
    eng::Ptr<eng::Node> hint_;
};
