/*
 * Runs the application's life from construction through launch, background and foreground changes
 * to teardown. The constructor wires the core services and makes the writable directories;
 * launch() then configures the director, fills the game state and ends by running the splash
 * scene. Teardown goes the other way: connection, battle nodes and ticker go first, and the
 * services they may use go last.
 */
#include "app/GameApplication.h"

#include "app/CoreServices.h"
#include "base/Log.h"
#include "core/GameStateHooks.h"
#include "core/IFileManager.h"
#include "core/Navigation.h"
#include "core/PushHandler.h"
#include "core/SoundPlayer.h"
#include "core/TalkingDataInterface.h"
#include "core/UMengInterface.h"
#include "core/WUtil.h"
#include "core/ZevudPassportDelegateHandler.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/UserSettings.h"
#include "net/NetSocketConnection.h"

namespace {

constexpr const char* kArea = "app";
// What the launch log reports of the resource download.
constexpr int kUseDownload = 1;
constexpr int kStartDownloadLevel = 10;

} // namespace

GameApplication::GameApplication(const eng::LaunchOptions& options)
    : services_(std::make_unique<pq::CoreServices>(options)) {
    // Needs the device installed by CoreServices, which the initialiser list has already built. A
    // failure is only logged and start-up continues.
    bool ready = IFileManager::initWriteablePath();
    pq::logInfo(kArea, "writable path ", IFileManager::getWriteablePath(),
                ready ? "" : " (cannot be made)");
    createDirectories();
    // The flag is static and outlives any one application object, so a new one has to clear it.
    inBackground_ = false;
}

const std::string& GameApplication::packageDamage() const {
    return services_->packageDamage();
}

GameApplication::~GameApplication() {
    // The connection's threads end here, while everything they use is still alive.
    WKVT_GLOBAL.setConnection(nullptr);
    // The battle record outlives the application: its fighters go while the engine is there.
    if (WKVT_GLOBAL.battleGlobal) WKVT_GLOBAL.battleGlobal->releaseNodes();
    // The scheduler knows the ticker by raw pointer, so it is unscheduled before the node is
    // released. The alive check avoids calling on a director that is already gone.
    if (serviceTicker_ && eng::Director::alive())
        eng::Director::instance().scheduler().unscheduleAll(serviceTicker_.get());
    serviceTicker_.reset();
    // Reset explicitly at the end, because the steps above may still use the device, sound and
    // hooks that this takes away.
    services_.reset();
}

void GameApplication::createDirectories() {
    const std::string document = IFileManager::GetAllFilePathInDocument();
    const std::string cache = IFileManager::GetAllFilePathInCache();
    // The cache directory comes before its map subfolder, so the parent exists when the child is
    // made. Existing directories are skipped, which makes this harmless on every start.
    for (const std::string& dir : {document, cache, cache + "/map"}) {
        if (!WUtil::IsFileExist(dir) && !WUtil::mkdir(dir))
            pq::logWarn(kArea, "cannot create ", dir);
    }
}

bool GameApplication::launch() {
    // Set before launch() starts any scene, since it is the default for textures created
    // afterwards. Four bits per channel take 2 bytes per pixel instead of 4, so a 1024 x 1024
    // picture needs 2 MB instead of 4 MB.
    eng::Texture::setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    // The host has given the director its view; the display is always the high-resolution
    // one of 960 x 640 points.
    UMengInterface::shareUMengInterface()->beginEvent(kPlayTimeEvent);
    TalkingDataInterface::shareTalkingDataInterface()->beginEvent(kPlayTimeEvent);
    pq::callHook(pq::gameStateHooks().tuneEngine, "zrQoxUtil::androidOptimize");

    eng::Director& director = eng::Director::instance();
    director.setAnimationInterval(kFrameInterval);
    director.setDepthTest(false);
    director.setProjection2D();

    // The purchase confirmations of the passport service are sent from the UI thread's frames.
    serviceTicker_ = eng::Node::create();
    // The node is in no scene and serves only as the key for this update, so it keeps running
    // across scene changes. serviceTicker_ has to hold it until the destructor unschedules it.
    director.scheduler().scheduleUpdate(serviceTicker_.get(), 0, [](float dt) {
        ZevudPassportDelegateHandler::GetDelegateHandler()->updateTime(dt);
    });

    // The game state is filled before the first scene runs, so that the splash scene can rely on
    // it.
    WKVT_GLOBAL.initGameInfomation();
    bool downloadMark = eng::UserSettings::instance().getBool("NEED_DOWNLOAD_MARK", false);
    pq::logInfo(kArea, "use download : ", kUseDownload,
                " start download level : ", kStartDownloadLevel,
                " download mark : ", downloadMark ? 1 : 0);
    PushHandler::GetHandler()->SetBadgeNumber(0);
    RunStartScene();
    return true;
}

void GameApplication::enterBackground() {
    eng::Director::instance().pause();
    // Changed here and in enterForeground() only, so IsInBackground() follows the host's
    // notifications.
    inBackground_ = true;
    pq::soundPlayer().pauseBackgroundMusic();
}

void GameApplication::enterForeground() {
    eng::Director& director = eng::Director::instance();
    // The director resumes first, so the battle layer wakes up with the engine already running.
    director.resume();
    if (eng::Scene* running = director.runningScene()) {
        // A running scene without this tag gives null, which dynamic_cast passes on as null. The
        // cast also rejects another kind of node that happens to carry the same tag.
        eng::Node* layer = running->childByTag(pq::ResumableBattleLayer::kNodeTag);
        if (auto* battle = dynamic_cast<pq::ResumableBattleLayer*>(layer)) battle->resume();
    }
    inBackground_ = false;
    pq::soundPlayer().resumeBackgroundMusic();
}

// Goes through the navigation entry, which this class does not fill, so the entry has to be filled
// before launch().
void GameApplication::RunStartScene(void*) {
    pq::navigation().splash.run();
}
