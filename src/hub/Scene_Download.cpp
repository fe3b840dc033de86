/*
 * Drives the resource update as a state machine polled once a frame. The constructor settles the
 * directory, init builds one of two looks, and update runs step on the shared record under the
 * lock, then paints from a copy of it. The updater objects report from their own thread through
 * the delegate methods at the end, which write only to that record. States run from the version
 * check over the file list, an optional tip, the packs and the unpacking to finish, which opens
 * the login. A failure parks the machine until a button of its box is pressed.
 */
#include "hub/Scene_Download.h"

#include "base/Log.h"
#include "core/BuildSettings.h"
#include "core/ClientTexts.h"
#include "core/IFileManager.h"
#include "core/SceneTag.h"
#include "core/TalkingDataInterface.h"
#include "core/UMengInterface.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/XmlParser.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserSettings.h"
#include "hub/DownloadAnimations.h"
#include "hub/DownloadRules.h"
#include "hub/ProccessSprite.h"
#include "hub/Scene_Login.h"
#include "spritekit/WAnimationManager.h"
#include "ui/ScenePattern.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>

namespace {

constexpr const char* kArea = "download";
constexpr const char* kNeedDownloadSetting = "NEED_DOWNLOAD_MARK";
constexpr const char* kResourceDirSetting = "DOWNLOAD_RESOUCE_DIR";
constexpr const char* kDownloadEvent = "download";
constexpr const char* kUnpackEvent = "unpack";
constexpr const char* kFont = "Arial";
constexpr float kTextSize = 18, kPercentSize = 20;
// Alignment works within this fixed box. A right-aligned text anchored at its right edge, x 870,
// therefore spans 470 to 870 and keeps its right end in place as its length changes.
const eng::Size kTextBox(400, 20);
constexpr float kTextLeft = 90, kTextRight = 870, kLineHeight = 20;
constexpr int64_t kBarFillSteps = 10;
constexpr int kOkButton = 2;
constexpr const char* kDir = "gameResources/ui/download/";

/// The scene on stage, so that a notice's button never reaches a scene that has gone.
Scene_Download* g_current = nullptr;

std::string picture(const char* name) {
    return std::string(kDir) + name;
}

std::string text(const char* key) {
    return lookupClientText(key);
}

// Both services get the same event name, so a begin and its end must pass the same constant to
// pair up.
void analytics(bool begin, const char* event) {
    if (begin) {
        UMengInterface::shareUMengInterface()->beginEvent(event);
        TalkingDataInterface::shareTalkingDataInterface()->beginEvent(event);
    } else {
        UMengInterface::shareUMengInterface()->endEvent(event);
        TalkingDataInterface::shareTalkingDataInterface()->endEvent(event);
    }
}

eng::Ptr<eng::Label> textLabel(float size, eng::Vec2 anchor, eng::TextAlign align) {
    auto label = eng::Label::create("", kFont, size);
    label->setDimensions(kTextBox);
    label->setHorizontalAlignment(align);
    label->setAnchorPoint(anchor);
    return label;
}

/// A light of the "ja" look: its picture, scale and offset from the centre in pixels.
struct Light {
    const char* file;
    float scale;
    // Only half of this is used for the start position, while the full x is the distance
    // travelled; see addLightShow.
    eng::Vec2 offset;
};
const Light kLights[] = {
    {"loading_light.png", 0.8f, {-384, 266}},    {"loading_aperture1.png", 0.5f, {-256, 160}},
    {"loading_aperture2.png", 0.3f, {-130, 82}}, {"loading_aperture3.png", 0.2f, {-118, 75}},
    {"loading_aperture4.png", 0.1f, {-104, 66}}, {"loading_aperture6.png", 0.2f, {-50, 32}},
    {"loading_light2.png", 0.6f, {0, 0}},        {"loading_aperture6.png", 0.2f, {71, -46}},
    {"loading_aperture4.png", 0.1f, {104, -66}}, {"loading_aperture3.png", 0.2f, {114, -73}},
    {"loading_aperture2.png", 0.3f, {123, -80}}, {"loading_aperture1.png", 0.4f, {168, -108}},
    {"loading_light.png", 0.6f, {256, -164}},    {"loading_aperture1.png", 0.7f, {381, -352}},
    {"loading_light2.png", 0.5f, {-256, 0}},     {"loading_light.png", 0.4f, {90, 150}},
};
// Positions in kLights that get their own motion. Inserting or reordering table rows means
// changing these two indices as well.
constexpr size_t kSteadyLight = 14;
constexpr size_t kDriftingLight = 15;

} // namespace

bool Scene_Download::m_has_notify = false;

eng::Ptr<eng::Scene> Scene_Download::scene(int tag) {
    return pq::screenScene<Scene_Download>(tag);
}

eng::Ptr<Scene_Download> Scene_Download::node() {
    auto layer = eng::Ptr<Scene_Download>::adopt(new Scene_Download());
    if (!layer->init()) return nullptr;
    return layer;
}

Scene_Download::Scene_Download() {
    downloadDir_ = getResourcePath();
    // Packs are unpacked into the same directory they are downloaded to.
    unpackDir_ = downloadDir_;
    IFileManager::mkdir(downloadDir_);
    // No updater exists yet, so the record can be written here without the lock.
    shared_.downloading = false;
    eng::UserSettings& settings = eng::UserSettings::instance();
    if (!settings.getBool(kNeedDownloadSetting, false))
        settings.setBool(kNeedDownloadSetting, true);
}

Scene_Download::~Scene_Download() {
    // Their work is cancelled and waited for before the delegate they report to goes.
    decompression_.reset();
    download_.reset();
    if (g_current == this) g_current = nullptr;
}

// ---- the download directory ---------------------------------------------------------------------

void Scene_Download::resetResourcePath() {
    // An empty path stands for "none stored", and it is what makes getResourcePath choose a
    // directory again.
    if (!pq::download::isCurrentDirectory(IFileManager::getResourcePath()))
        IFileManager::setResourcePath("");
}

std::string Scene_Download::getResourcePath() {
    resetResourcePath();
    std::string dir = IFileManager::getResourcePath();
    if (dir.empty()) {
        std::string external = IFileManager::GetExternalFilesDir();
        // Stays at -1 when there is no external directory and so nothing to measure.
        int64_t free = -1;
        if (!external.empty()) {
            // The directory is chosen in two passes. This one passes unlimited space and no
            // fallback to get the external candidate, which is then created and measured. The
            // second pass decides with the measured space and the writable path as the
            // alternative.
            std::string candidate = pq::download::chooseDownloadDirectory(external, INT64_MAX, "");
            IFileManager::mkdir(candidate);
            free = IFileManager::getFreeSpace(candidate);
        }
        dir =
            pq::download::chooseDownloadDirectory(external, free, IFileManager::getWriteablePath());
        // Storing the choice lets later calls return it without measuring again, as long as
        // resetResourcePath accepts it.
        IFileManager::setResourcePath(dir);
        eng::UserSettings::instance().setString(kResourceDirSetting, dir);
        pq::logInfo(kArea, "packs go to ", dir);
    }
    return dir;
}

std::string Scene_Download::getVersion() {
    return pq::download::packLanguageTag(WKVT_GLOBAL.language);
}

// ---- layout -----------------------------------------------------------------------------------

bool Scene_Download::init() {
    WAnimationManager::BuildIWcoManagerListInLoading();
    const pq::Size window = WUtil::GetWindowSize();
    setContentSize(eng::Size(window.width, window.height));
    if (WKVT_GLOBAL.language == "ja")
        layOutJapanese();
    else
        layOutRegular();
    // Starting at a full second makes the first downloading frame write the texts at once instead
    // of a second later.
    labelTimer_ = 1.0f;
    if (bar_) {
        // Before the first report the record holds 5 of 100, so the bar shows a small filled part
        // from the beginning. The updater is not running yet, so no lock is needed.
        bar_->setTotal(float(shared_.total));
        bar_->setProccessValue(float(shared_.current));
    }
    scheduleUpdate();
    return true;
}

void Scene_Download::addHint(eng::Ptr<eng::Node> hint, float fadeIn) {
    hint_ = std::move(hint);
    // One round lasts fadeIn plus one second: two seconds in the regular look, four in the
    // Japanese one. It repeats until update removes the hint.
    hint_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeIn::create(fadeIn), eng::FadeOut::create(1.0f)})));
    addChild(hint_);
}

void Scene_Download::addTexts(float percentY, float statusY) {
    const pq::Size w = WUtil::GetWindowSize();
    percent_ = textLabel(kPercentSize, eng::Vec2(0.5f, 0.5f), eng::TextAlign::Center);
    percent_->setPosition(eng::Vec2(w.width / 2, percentY));
    // Made without the fixed box, unlike the other three texts, so this line grows to the right
    // from its left edge as pack names get longer.
    status_ = eng::Label::create("", kFont, kTextSize);
    status_->setAnchorPoint(eng::Vec2(0, 0));
    status_->setPosition(eng::Vec2(kTextLeft, statusY));
    // Size on the status line, speed one line above, both ending at the same right edge.
    size_ = textLabel(kTextSize, eng::Vec2(1, 0), eng::TextAlign::Right);
    size_->setPosition(eng::Vec2(kTextRight, statusY));
    speed_ = textLabel(kTextSize, eng::Vec2(1, 0), eng::TextAlign::Right);
    // In the regular look the size stands at y 110 and the speed at 130; in the Japanese look they
    // stand at 90 and 110.
    speed_->setPosition(eng::Vec2(kTextRight, statusY + kLineHeight));
    for (eng::Label* label : {percent_.get(), status_.get(), size_.get(), speed_.get()})
        addChild(label);
}

void Scene_Download::layOutRegular() {
    const pq::Size w = WUtil::GetWindowSize();
    if (auto attack = DownloadAniAttack::node()) {
        attack->setAnchorPoint(eng::Vec2(0, 0));
        attack->setPosition(eng::Vec2(w.width / 2 + 150, w.height / 2 + 70));
        addChild(attack);
    }
    if (auto loading = DownloadAniLoading::node()) {
        loading->setAnchorPoint(eng::Vec2(0, 0));
        loading->setPosition(eng::Vec2(w.width / 2 - 300, w.height / 2 - 100));
        addChild(loading);
    }
    bar_ = ProccessSprite::spriteWithFile(picture("download_bg.png"), picture("download_lin.png"));
    // A bar that could not be made is left out, so each later use of bar_ checks for null.
    if (bar_) {
        bar_->setPosition(eng::Vec2(50, 50));
        addChild(bar_);
    }
    // The text goes into the record and not onto the label. The label is created empty, and
    // showCommon fills it when it sees that the status differs from the one last shown.
    shared_.status = text("E_DOWNLOAD_PROCESS_LOADING");
    auto hint = eng::Label::create(text("E_DOWNLOAD_USE_WIFI"), kFont, kTextSize);
    hint->setPosition(eng::Vec2(w.width / 2, w.height / 2 - 120));
    addHint(hint, 1.0f);

    addTexts(85, 110);
}

void Scene_Download::layOutJapanese() {
    const pq::Size w = WUtil::GetWindowSize();
    const eng::Vec2 centre(w.width / 2, w.height / 2);
    for (const char* name : {"loading_background.png", "loading_logo.png"}) {
        if (auto sprite = eng::Sprite::create(picture(name))) {
            sprite->setPosition(centre);
            addChild(sprite);
        }
    }
    addLightShow();
    bar_ = ProccessSprite::spriteWithFile(picture("loading_bg.png"), picture("loading_lin.png"));
    if (bar_) {
        bar_->setPosition(eng::Vec2(50, 0));
        addChild(bar_);
    }
    shared_.status = text("E_DOWNLOAD_PROCESS_LOADING");
    if (auto prompt = eng::Sprite::create(picture("loading_prompt2.png"))) {
        prompt->setAnchorPoint(eng::Vec2(0.5f, 1));
        prompt->setPosition(eng::Vec2(w.width / 2, w.height / 2 - 120));
        addHint(prompt, 3.0f);
    }
    addTexts(100, 90);
}

void Scene_Download::addLightShow() {
    const pq::Size w = WUtil::GetWindowSize();
    const eng::Vec2 centre(w.width / 2, w.height / 2);
    for (size_t i = 0; i < std::size(kLights); ++i) {
        const Light& light = kLights[i];
        auto sprite = eng::Sprite::create(picture(light.file));
        if (!sprite) continue;
        // The first light, with offset (-384, 266), starts at 192 left of the centre and 133 along
        // y from it.
        const eng::Vec2 start(centre.x + light.offset.x / 2, centre.y + light.offset.y / 2);
        sprite->setScale(light.scale);
        sprite->setPosition(start);
        addChild(sprite);
        // Each round ends by putting the sprite back on its start, so small errors of the relative
        // moves cannot add up over the rounds.
        auto back = eng::Place::create(start);
        if (i == kDriftingLight) {
            // The third points of the two curves are exact opposites, a quarter of the width and a
            // twentieth of the height.
            eng::BezierPoints out{{w.width * 0.1f, w.height * 0.1f},
                                  {w.width * 0.2f, -w.height * 0.05f},
                                  {w.width * 0.25f, w.height * 0.05f}};
            eng::BezierPoints in{{-w.width * 0.05f, w.height * 0.1f},
                                 {-w.width * 0.2f, -w.height * 0.1f},
                                 {-w.width * 0.25f, -w.height * 0.05f}};
            sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::BezierBy::create(2, out), eng::BezierBy::create(2, in), back})));
            continue;
        }
        // The three moves cover 10, 80 and 10 percent of -dx in 0.4, 3.2 and 0.4 seconds, an even
        // speed throughout. With dx -384 that is 38.4, 307.2 and 38.4 to the right, so a light
        // that starts 192 left of the centre ends 192 right of it. A light with dx 0 stays in
        // place and only fades.
        const float dx = light.offset.x;
        auto first = eng::MoveBy::create(0.4f, eng::Vec2(-0.1f * dx, 0));
        auto middle = eng::MoveBy::create(3.2f, eng::Vec2(-0.8f * dx, 0));
        auto last = eng::MoveBy::create(0.4f, eng::Vec2(-0.1f * dx, 0));
        // This one stays visible for the whole round and jumps back from 128 right of the centre
        // to 128 left of it.
        if (i == kSteadyLight) {
            sprite->runAction(
                eng::RepeatForever::create(eng::Sequence::create({first, middle, last, back})));
            continue;
        }
        // Starts invisible for the first fade-in. The fade-out ends before the jump back to the
        // start, so the jump is not seen.
        sprite->setOpacity(0);
        sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::Spawn::create({first, eng::FadeIn::create(0.4f)}), middle,
                                   eng::Spawn::create({last, eng::FadeOut::create(0.4f)}), back})));
    }
}

// ---- entry and exit -----------------------------------------------------------------------------

void Scene_Download::onEnter() {
    eng::Layer::onEnter();
    g_current = this;
    analytics(true, kDownloadEvent);
}

void Scene_Download::onExit() {
    analytics(false, kUnpackEvent);
    // Cleared only while it still points here, since another scene of this class may have entered
    // and set it meanwhile.
    if (g_current == this) g_current = nullptr;
    eng::Layer::onExit();
}

int Scene_Download::state() const {
    std::lock_guard<std::mutex> hold(lock_);
    return shared_.state;
}

// ---- the frame step -----------------------------------------------------------------------------

void Scene_Download::update(float dt) {
    if (finished_) return;
    // The frame that uses up the delay still returns, so the first step runs one frame later. With
    // frames of 0.016 s, seven pass and the eighth steps.
    if (startDelay_ > 0) {
        startDelay_ -= dt;
        return;
    }
    Shared snapshot;
    bool common = true;
    {
        // The lock ends with this block. It must be free before showFailure, which takes it again,
        // because std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> hold(lock_);
        common = step(shared_, dt);
        snapshot = shared_;
    }
    // Clearing hint_ makes this happen once, although the flag stays set in later snapshots.
    if (snapshot.hintGone && hint_) {
        hint_->removeFromParent();
        hint_ = nullptr;
    }
    // step has set finished_ in this frame, and the check at the top of update keeps later frames
    // out, so the login is opened once.
    if (finished_) return finish();
    if (snapshot.state >= pq::download::kFirstFailure &&
        snapshot.state < pq::download::kFailureShown)
        showFailure(snapshot.state);
    if (common) showCommon(snapshot, dt);
}

// Runs on the UI thread with lock_ held by update. Nothing called from here may take lock_ on the
// same thread, neither directly nor through a delegate method or a notice callback.
bool Scene_Download::step(Shared& s, float dt) {
    switch (s.state) {
    case kStart: {
        s.state = kChecking;
        const pq::BuildSettings& settings = pq::buildSettings();
        download_ = std::make_unique<Download>(settings.resourceBaseUrl, settings.resourcePassKey,
                                               std::string(pq::download::kClientVersion),
                                               pq::download::packName(WKVT_GLOBAL.language), true);
        // The delegate and the temporary path are set before the check starts the work that may
        // need them.
        download_->setDelegate(this);
        download_->setTempFilePath(downloadDir_);
        download_->startCheckNeedDownload();
        return true;
    }
    case kChecking:
        // The finished flag is tested first; the result flags are read only once the check is
        // over.
        if (!download_->m_isCheckFinished.load()) return true;
        if (download_->m_isCheckFailed.load()) {
            pq::logWarn(kArea, "the version check failed");
            s.state = pq::download::kStateFailed;
        } else if (download_->checkIsNeedDownLoad(listPath())) {
            s.state = kFileList;
            download_->startDownloadXmlFile(0, download_->getUrl() + "xml", listPath());
        } else {
            pq::logInfo(kArea, "the packs are current");
            s.state = kPacks;
            // Nothing will be fetched, so nobody else would set these flags. Setting them by hand
            // lets kPacks pass on the next frame to the unpacking, which runs even when the packs
            // are current.
            download_->m_isXmlDownloaded.store(true);
            download_->m_isPackDownloaded.store(true);
        }
        return true;
    case kFileList:
        if (!download_->m_isXmlDownloaded.load()) return true;
        // The flag is static and outlives the scene, so a restart from the failure box goes on to
        // the packs without showing the tip again.
        if (m_has_notify) {
            s.state = kPacks;
            startPackDownload();
        } else {
            m_has_notify = true;
            // The state is set before the box is sent, because download_notify ignores a press in
            // any other state.
            s.state = kTipShown;
            WNotifyManager::shareNotifyManager()->SendNotifyToShow(
                text("E_G_NOTIFY_SYS_DOWNLOAD_TIPS"), WNotifyManager::kDownloadBox,
                &Scene_Download::download_notify, this);
        }
        return true;
    // Only download_notify leads on from here, or a failure report that overwrites the state.
    case kTipShown: return true;
    case kPacks:
        if (!download_->m_isPackDownloaded.load()) return true;
        analytics(false, kDownloadEvent);
        analytics(true, kUnpackEvent);
        s.state = kUnpack;
        startUnpack();
        return true;
    case kUnpack:
        // Set by DecompressionEnd, or by NetWorkUnavailableCallback when there was nothing left to
        // do.
        if (!s.unpackFinished) return true;
        if (finishDelay_ > 0) {
            // The bar runs full in ten steps, then the scene waits a moment.
            if (s.current < s.total && s.total > kBarFillSteps) {
                // With a total of 1005 the step is 100: ten frames lead from 0 to 1000 and the
                // eleventh is capped at 1005. Totals of ten or less skip the filling; below ten
                // the integer division gives 0 and the bar would never get on.
                s.current = std::min(s.total, s.current + s.total / kBarFillSteps);
                if (bar_) bar_->setProccessValue(float(s.current));
            } else {
                finishDelay_ -= dt;
            }
            return false;
        }
        finished_ = true;
        return false;
    default: return true;
    }
}

void Scene_Download::startPackDownload() {
    download_->startDownLoadWithFileList(0, listPath());
}

void Scene_Download::startUnpack() {
    // This scene is passed as the delegate, so the unpacker must be gone before the scene is.
    decompression_ =
        std::make_unique<Decompression>(downloadDir_, unpackDir_, this, true, kUnpackBuffer);
    decompression_->StartDecompressionWithXml(listPath());
}

void Scene_Download::showCommon(const Shared& s, float dt) {
    if (s.status != shownStatus_ && status_) {
        shownStatus_ = s.status;
        status_->setString(s.status);
    }
    if (s.downloading) {
        // The three figures are rewritten about once a second to stay readable, while the bar
        // below follows each frame.
        labelTimer_ += dt;
        if (labelTimer_ >= 1.0f) {
            labelTimer_ = 0;
            if (speed_) speed_->setString(pq::download::speedText(s.speed));
            if (size_) size_->setString(pq::download::sizeText(s.current, s.total));
            if (percent_) percent_->setString(pq::download::percentText(s.current, s.total));
        }
    } else {
        // Progress reports of the unpacker switch downloading off, so during the unpacking only
        // the status and the bar are left.
        for (eng::Label* label : {size_.get(), percent_.get(), speed_.get()})
            if (label) label->setString("");
    }
    if (bar_) {
        if (bar_->getTotal() != float(s.total)) bar_->setTotal(float(s.total));
        bar_->setProccessValue(float(s.current));
    }
}

// Called from update after its lock is released. The failure code comes from the snapshot, since
// the record is overwritten here.
void Scene_Download::showFailure(int failure) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        // This takes the state out of the failure range that update tests, so the box appears
        // once. step does nothing in this state, and further failure reports are dropped, as it is
        // not below kFirstFailure.
        shared_.state = pq::download::kFailureShown;
    }
    const pq::download::FailureNotice notice = pq::download::failureNotice(failure);
    pq::logWarn(kArea, "failure ", failure, ": ", notice.textKey);
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(
        text(notice.textKey),
        notice.withCancel ? WNotifyManager::kOkCancelBox : WNotifyManager::kMessageBox,
        &Scene_Download::NetWorkUnavailableCallback, this);
}

void Scene_Download::finish() {
    pq::logInfo(kArea, "resources ready: login");
    // An unpack of this scene's own must have ended before the scene leaves the stage.
    decompression_.reset();
    WKVT_GLOBAL.init();
    if (auto next = Scene_Login::scene(pq::SceneTag::Login))
        zrQoxDirector::sharedDirector()->replaceScene(next);
}

// ---- the notices --------------------------------------------------------------------------------

void Scene_Download::download_notify(void* user, int, int, int) {
    auto* self = static_cast<Scene_Download*>(user);
    // The pointer is only compared until it proves to be the scene on stage. A scene that has gone
    // must not be dereferenced, not even for its lock.
    if (self != g_current) return;
    {
        std::lock_guard<std::mutex> hold(self->lock_);
        // A second press, or one that comes after a failure was reported, finds another state and
        // does not start the download again.
        if (self->shared_.state != kTipShown) return;
        self->shared_.state = kPacks;
    }
    // Called after the lock is released, since the updater's reports need it too.
    self->startPackDownload();
}

// False when the directory is gone, the list cannot be parsed or it has no version stamp. A
// stamped list without files counts as unpacked, because all_of holds for an empty range.
bool Scene_Download::everythingUnpacked() const {
    if (!IFileManager::IsFileExist(downloadDir_)) return false;
    XmlParser list;
    if (!list.parseXmlFile(listPath()) || list.getVersionstamp().empty()) return false;
    // The name is appended without a separator, as in listPath, so downloadDir_ has to end with
    // one.
    const std::string record = downloadDir_ + Decompression::kRecordName;
    return std::all_of(list.files().begin(), list.files().end(), [&](const FileStruct& file) {
        return Decompression::isUnpack(record, file.fileName);
    });
}

void Scene_Download::NetWorkUnavailableCallback(void* user, int code, int, int) {
    auto* self = static_cast<Scene_Download*>(user);
    if (self != g_current) return;
    // OK restarts in any case. Another button takes the short way only when the records show every
    // listed file as unpacked, and otherwise restarts too.
    if (code != kOkButton && self->everythingUnpacked()) {
        // Nothing is left to fetch or unpack: straight to the finish.
        pq::logInfo(kArea, "every pack is unpacked already");
        // Done before locking: the reset waits for the unpacker's work, and a report of that work
        // may itself be waiting for lock_. With the lock held, both would wait forever.
        self->decompression_.reset();
        std::lock_guard<std::mutex> hold(self->lock_);
        // This replaces kFailureShown, so the next frame's step goes on in kUnpack with the bar
        // filling, the short delay and the finish.
        self->shared_.state = kUnpack;
        self->shared_.unpackFinished = true;
        return;
    }
    // The new scene begins at kStart with its own record and updater; what is already on disk
    // stays there.
    if (auto again = Scene_Download::scene(0)) zrQoxDirector::sharedDirector()->resetToScene(again);
}

// ---- the updater's reports (task thread) --------------------------------------------------------

void Scene_Download::downLoadStart(int) {
    std::lock_guard<std::mutex> hold(lock_);
    shared_.downloading = true;
}

void Scene_Download::downLoadEnd(int) {
    std::lock_guard<std::mutex> hold(lock_);
    shared_.downloading = false;
}

void Scene_Download::downLoadFail(int, int code) {
    std::lock_guard<std::mutex> hold(lock_);
    shared_.downloading = false;
    // The first failure is kept. Later ones neither replace its code nor bring up a second box
    // while one is on show.
    if (shared_.state >= pq::download::kFirstFailure) return;
    shared_.state = code == Download::DISK_SPACE_FULL ? pq::download::kStateNoSpace
                                                      : pq::download::kStateFailed;
}

void Scene_Download::updateDownLoadStatus(int, int current, int total, int speed,
                                          const std::string& name) {
    const pq::download::Shown shown = pq::download::shownDownloadProgress(current, total);
    // The text is built before locking, so the frame step waits only for the short assignments.
    std::string status = text("E_DOWNLOAD_PROCESS_DOWNLOADING") + " " + name;
    std::lock_guard<std::mutex> hold(lock_);
    shared_.current = shown.current;
    shared_.total = shown.total;
    shared_.speed = speed;
    shared_.status = std::move(status);
    // Set here as well as in downLoadStart, so a progress report is enough to bring the figures
    // back.
    shared_.downloading = true;
}

void Scene_Download::DecompressionStart() {
    std::lock_guard<std::mutex> hold(lock_);
    // Only a flag, because this runs on the task thread and nodes belong to the UI thread; update
    // removes the hint on its next frame.
    shared_.hintGone = true;
}

void Scene_Download::UpdateDecompressionStatus(int, int current, int total, int speed,
                                               const std::string& name) {
    std::string status = text("E_DOWNLOAD_PROCESS_JIEYA") + " " + name;
    std::lock_guard<std::mutex> hold(lock_);
    // These figures are stored as they come, while those of the download pass through
    // shownDownloadProgress first.
    shared_.current = current;
    shared_.total = total;
    shared_.speed = speed;
    shared_.status = std::move(status);
    shared_.downloading = false;
}

void Scene_Download::DecompressionEnd() {
    std::lock_guard<std::mutex> hold(lock_);
    // The state stays kUnpack; step sees the flag on the next frame and begins the closing
    // sequence.
    shared_.unpackFinished = true;
}

void Scene_Download::DecompressionFail(int code) {
    std::lock_guard<std::mutex> hold(lock_);
    if (shared_.state >= pq::download::kFirstFailure) return;
    // A full disk gets the same state as in downLoadFail, and so the same notice; other codes
    // become the unpacking failure.
    shared_.state = code == DecompressionDelegate::DISK_SPACE_FULL
                        ? pq::download::kStateNoSpace
                        : pq::download::kStateUnpackFailed;
}
