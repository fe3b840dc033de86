/*
 * Drives the log-in as a chain in which each reply handler sends the next request, so there is no
 * central loop. firstFrame opens the connection, subscribes the handlers and asks for the SMS
 * list; that reply starts the account log-in, and the chain ends when decideFirstScene has read
 * the replies stored in WKVT_GLOBAL. The step under way is recorded in lastStep_, which the retry
 * button repeats after OnReceiveCallback has shown an error. lastSendTime_ serves a separate timer
 * that resends the account log-in alone.
 */
#include "hub/Scene_Login.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "battle/sim/WBattleGlobal.h"
#include "core/ClientTexts.h"
#include "core/GameIPDConnect.h"
#include "core/LocalFile.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/SinaWeiboDelegate.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserSettings.h"
#include "hub/AccountConfig.h"
#include "hub/AccountPopups.h"
#include "hub/Scene_selectActor.h"
#include "hub/StartFlowRules.h"
#include "hub/StartPicture.h"
#include "net/ConnectionThreads.h"
#include "net/NetSocketConnection.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/error/ErrorMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WuiMessageBox.h"

#include <charconv>

namespace {

constexpr const char* kArea = "login";
constexpr const char* kFont = "Helvetica";
constexpr const char* kNoticeBackground = "gameResources/ui/common/notify_bg.png";
constexpr const char* kDefaultNameSetting = "Default_name";
// Divided by the content scale where it is used: 30 units below the centre at scale 1, 15 at scale
// 2.
constexpr float kRetryBelow = 30;
// Kept free between the status text and the ends of its plate.
constexpr float kStatusMargin = 24;
constexpr float kDotsInterval = 1;
constexpr float kResendCheckInterval = 1;
/// The log-in failure box's buttons.
constexpr int kDeviceAccountButton = 8;
constexpr int kAccountPopupButton = 16;
constexpr int kAccountPopupZ = 1;

std::string text(const char* key) {
    return lookupClientText(key);
}

/// Takes a reply out of the frame's hands into a kept slot.
template <typename T, typename Message>
void keep(std::unique_ptr<T>& slot, Message& message) {
    // The flag is cleared before the slot takes the pointer, so that the object has one owner. A
    // repeated answer replaces the earlier one, which the slot deletes.
    message.autoDelete = false;
    slot.reset(&message);
}

} // namespace

eng::Ptr<eng::Scene> Scene_Login::scene(int tag) {
    return pq::screenScene<Scene_Login>(tag);
}

eng::Ptr<Scene_Login> Scene_Login::node() {
    auto layer = eng::Ptr<Scene_Login>::adopt(new Scene_Login());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

Scene_Login::Scene_Login() {
    noteSendTime();
}

Scene_Login::~Scene_Login() = default;

void Scene_Login::noteSendTime() {
    lastSendTime_ = pq::clock().wallSeconds();
}

void Scene_Login::InitData() {
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Vec2 centre(window.width / 2, window.height / 2);
    pq::addStartPicture(this, centre,
                        pq::loginPictureStretch(WUtil::GetWindowSizeInPixels().width));
    // The status is held in the plate: a long reason from the server shrinks, then is cut.
    const float font = pq::ui::doubledFontSize(kFontSize);
    // Fallback when the plate picture cannot be loaded: the window width less the margin on both
    // sides, so 480 becomes 432, and one and a half font sizes high.
    eng::Size box(window.width - 2 * kStatusMargin, font * 1.5f);
    if (auto plate = eng::Sprite::create(kNoticeBackground)) {
        plate->setPosition(centre);
        addChild(plate);
        box =
            eng::Size(plate->contentSize().width - 2 * kStatusMargin, plate->contentSize().height);
    }
    status_ = eng::Label::create(text("E_LOGIN_LOGINING"), kFont, font, box, eng::TextAlign::Center,
                                 eng::VerticalAlign::Center);
    status_->setPosition(centre);
    addChild(status_);

    retry_ = eng::MenuItemLabel::create(text("E_LOGIN_RETRY"), kFont, font,
                                        [this](eng::MenuItem* item) { OnReTry(item); });
    auto menu = eng::Menu::create({retry_});
    menu->setPosition(eng::Vec2(centre.x, centre.y - kRetryBelow / pq::ui::contentScale()));
    retry_->setPosition(eng::Vec2(0, 0));
    retry_->setVisible(false);
    retry_->setEnabled(false);
    addChild(menu);
    // Interval 0 asks for the next frame, and firstFrame unschedules itself there, so it runs once
    // for each scheduling.
    schedule(&Scene_Login::firstFrame, 0);
}

void Scene_Login::onEnter() {
    Layer_Frame::onEnter();
    // The chat panel is built here, hidden and deaf to touches, so that it lists chat lines
    // from the start; entering the stage makes it visible, so it is hidden after that.
    if (WKVT_GLOBAL.account.getChat()) {
        // A panel that already has a parent is left where it is, since a node hangs under one
        // parent only.
        if (eng::Node* chat = WKVT_GLOBAL.account.chatNode(); chat && !chat->parent()) {
            addChild(chat);
            chat->setVisible(false);
            if (auto* layer = dynamic_cast<WuiLayer*>(chat)) layer->setIsTouchEnabled(false);
        }
    }
}

void Scene_Login::onExit() {
    unschedule(&Scene_Login::firstFrame);
    unschedule(&Scene_Login::showAnime);
    unschedule(&Scene_Login::sendLoginProtocolSchedule);
    Layer_Frame::onExit();
}

void Scene_Login::firstFrame(float) {
    unschedule(&Scene_Login::firstFrame);
    GameIPDConnect* directory = GameIPDConnect::shareInstant();
    // The port stays 0 when the text is empty, does not start with a number or exceeds int,
    // because from_chars then leaves its target alone. "7001" gives 7001, and so does "7001x".
    int port = 0;
    const std::string& portText = directory->serverPort;
    std::from_chars(portText.data(), portText.data() + portText.size(), port);
    startConnectSocket(directory->serverHost, port);
    if (pq::navigation().startPurchaseProcessor.filled()) pq::navigation().startPurchaseProcessor();
    // The frame's entry subscribed before there was a connection.
    InitProtocol();
    // First link of the chain: the reply handler calls OnLogin, so no account log-in goes out
    // before the list has arrived.
    GetSmsCodeList();
}

void Scene_Login::startConnectSocket(const std::string& host, int port) {
    pq::logInfo(kArea, "game server ", host, ":", port);
    WKVT_GLOBAL.openGameConnection(host, port);
}

// Handlers leave their reply to the frame unless they clear autoDelete. What decideFirstScene
// needs must be stored before the next step goes out, since it reads the global state and not the
// handlers' arguments.
void Scene_Login::InitProtocol() {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    on<BulletintGetWeiboInfoOk>([this](BulletintGetWeiboInfoOk& weibo) {
        kvt_global& g = WKVT_GLOBAL;
        SinaWeiboDelegate::InitWeiBoKey(weibo.appKey.c_str(), weibo.appSecret.c_str(),
                                        weibo.appRedirectURI.c_str(), weibo.appAccount.c_str());
        keep(g.account.weiboInfo, weibo);
        off<BulletintGetWeiboInfoOk>();
    });
    // The version and error-list answers need nothing here.
    on<ErrorChekckVersionOk>([](ErrorChekckVersionOk&) {});
    on<ErrorGetErrorListOk>([](ErrorGetErrorListOk&) {});
    on<AccountLoginOk>([this](AccountLoginOk&) {
        setStatus(text("E_LOGIN_LOGINSUCCESS"));
        stopDots();
        // Restarts the resend clock. The check stays scheduled after this success, and ends when
        // the log-in is sent again or the scene exits.
        noteSendTime();
        sendStep(Step::ActorList);
        // Sent beside the chain: lastStep_ is not changed, so an error now makes the retry repeat
        // the actor list and not this request.
        Send(std::make_unique<BulletintGetWeiboInfo>(), true, false);
    });
    on<AccountSendRoleActorList>([this](AccountSendRoleActorList& list) { onActorList(&list); });
    on<AccountRoleActorLoginOk>([this](AccountRoleActorLoginOk& actor) {
        kvt_global& g = WKVT_GLOBAL;
        stopDots();
        // From the actor log-in on, the heartbeat tells the server the player is in the game.
        HeartBeatThread::setCode(0);
        keep(g.account.actorInfo, actor);
        if (pq::navigation().loginCheckPurchase.filled()) pq::navigation().loginCheckPurchase();
        g.sendToken();
        // The battle tips exist before the first battle: a role past the guided levels asks the
        // server for its own now.
        WBattleGlobal::shared().GetTips();
        sendStep(Step::IslandState);
    });
    on<AccountLoginFail>([this](AccountLoginFail& loginFail) {
        pq::logInfo(kArea, "Protocol::ACCOUNT_LoginFail");
        // The scene passes itself as the user pointer, which comes back as the first argument of
        // the static MsgBoxCallback. No box is added when creation returns null.
        if (auto box = WuiMessageBox::createMessageBox(
                loginFail.message, "gameResources/ui/register/button_land",
                "gameResources/ui/register/button_enter", &Scene_Login::MsgBoxCallback, this))
            addChild(box);
    });
    on<SystemGetIslandStateOk>([this](SystemGetIslandStateOk& island) {
        kvt_global& g = WKVT_GLOBAL;
        const bool bulletin = island.showNotice;
        keep(g.islandState, island);
        // With a notice to show, the bulletin is fetched first and its handler asks for the tasks;
        // without one the tasks are asked for at once.
        sendStep(bulletin ? Step::Bulletin : Step::Tasks);
    });
    on<TaskTiroTaskOk>([this](TaskTiroTaskOk& tasks) {
        kvt_global& g = WKVT_GLOBAL;
        stopDots();
        // Must precede decideFirstScene, which reads the task rows from this slot.
        keep(g.account.noviceTasks, tasks);
        decideFirstScene();
    });
    on<RoomEnterRoomOk>([notices](RoomEnterRoomOk& reply) {
        notices->EndShowLoading();
        Layer_Frame::doEnterRoomOk(&reply);
    });
    on<PurchaseGetSmsCodeListOk>([this, notices](PurchaseGetSmsCodeListOk& list) {
        kvt_global& g = WKVT_GLOBAL;
        notices->EndShowLoading();
        list.autoDelete = false;
        g.keepSmsCodeList(std::unique_ptr<PurchaseGetSmsCodeListOk>(&list));
        OnLogin();
    });
    WKVT_GLOBAL.account.registerUpdatePlayerAttribute();
    on<BulletintGetBulletinOk>([this](BulletintGetBulletinOk& board) {
        kvt_global& g = WKVT_GLOBAL;
        g.bulletinText = board.text;
        sendStep(Step::Tasks);
    });
}

// Records the step before sending, so that an error answer finds lastStep_ already set.
void Scene_Login::sendStep(Step step) {
    lastStep_ = step;
    switch (step) {
    case Step::SmsList: return GetSmsCodeList();
    case Step::AccountLogin: return OnLogin();
    case Step::ActorList: Send(std::make_unique<AccountGetRoleActorList>(), true, false); return;
    case Step::ActorLogin: return sendActorLogin(actorName_);
    case Step::IslandState: Send(std::make_unique<SystemGetIslandState>(), true, false); return;
    case Step::Bulletin: Send(std::make_unique<BulletintGetBulletin>(), true, false); return;
    case Step::Tasks: Send(std::make_unique<TaskTiroTask>(), true, false); return;
    case Step::CreateRoom: {
        auto room = std::make_unique<RoomCreateRoom>();
        room->battleMode = 1;
        room->playerNumMode = 1;
        room->startMode = 1;
        Send(std::move(room), true, true);
        return;
    }
    }
}

void Scene_Login::GetSmsCodeList() {
    lastStep_ = Step::SmsList;
    Send(std::make_unique<PurchaseGetSmsCodeList>(), true, false);
    noteSendTime();
}

// Leaves lastStep_ alone, because OnReTry calls this just before it repeats that step. The answer
// has an empty handler.
void Scene_Login::OnCheckErrorContent() {
    Send(std::make_unique<ErrorChekckVersion>(), true, false);
    noteSendTime();
}

// Built on first use and reused by later attempts. The delegate is set before InitObj, so the
// object can report from that call on.
ILoginObj* Scene_Login::GetLoginObj() {
    if (!loginObj_) {
        loginObj_ = std::make_unique<JovLoginObj>();
        loginObj_->SetDelegate(this);
        loginObj_->InitObj();
    }
    return loginObj_.get();
}

void Scene_Login::OnLogin() {
    lastStep_ = Step::AccountLogin;
    dots_ = 0;
    retry_->setEnabled(false);
    retry_->setVisible(false);
    GetLoginObj()->Login();
    // Clears a timer left from an earlier attempt; the direct call then draws the first dot at
    // once instead of a second later.
    unschedule(&Scene_Login::showAnime);
    showAnime(0);
}

void Scene_Login::OnSDKLogonSuccess(AbstractData*) {
    sendLoginProtocol();
    // Must come after the send, because sendLoginProtocol begins by cancelling this very timer.
    schedule(&Scene_Login::sendLoginProtocolSchedule, kResendCheckInterval);
}

void Scene_Login::sendLoginProtocol() {
    // Cancelling here makes the automatic resend a single one: when the timer itself calls this,
    // nothing schedules it again.
    unschedule(&Scene_Login::sendLoginProtocolSchedule);
    kvt_global& g = WKVT_GLOBAL;
    auto login = std::make_unique<AccountLogin>();
    login->deviceId = WUtil::EnCrypt(g.deviceId);
    // The remembered account, else a guest account named by the device.
    const bool remembered = g.account.readAccount() == 1;
    login->account = WUtil::EnCrypt(remembered ? g.account.getAccountName() : g.deviceId);
    login->password = WUtil::EnCrypt(remembered ? g.account.getPassword() : g.deviceId);
    login->appVersion = WUtil::getAppVersion();
    login->channelId = WUtil::GetChannelId();
    login->value6 = 0;
    login->oldDeviceId = WUtil::EnCrypt(g.oldDeviceId);
    Send(std::move(login), true, false);
    noteSendTime();
}

void Scene_Login::sendLoginProtocolSchedule(float) {
    // Strictly more than the limit: after a send at second 1000 the check at 1060 does nothing and
    // the one at 1061 resends.
    if (pq::clock().wallSeconds() - lastSendTime_ > kResendSeconds) {
        pq::logInfo(kArea, "no answer for ", kResendSeconds, " s: account log-in again");
        sendLoginProtocol();
    }
}

void Scene_Login::showAnime(float) {
    static constexpr const char* kDots[] = {".  ", ".. ", "..."};
    // dots_ counts up from 0 and the remainder picks the text: 0, 1 and 2 give one, two and three
    // dots, and 3 starts again with one. The spaces pad each text to three characters.
    if (status_) status_->setString(text("E_LOGIN_LOGINING") + kDots[dots_ % 3]);
    ++dots_;
    schedule(&Scene_Login::showAnime, kDotsInterval);
}

// A timer left running would write the log-in text over a new status at its next tick, so the
// handlers that change the status call this too.
void Scene_Login::stopDots() {
    unschedule(&Scene_Login::showAnime);
}

void Scene_Login::setStatus(const std::string& value) {
    if (status_) status_->setString(value);
}

void Scene_Login::OnReTry(eng::MenuItem*) {
    OnCheckErrorContent();
    retry_->setEnabled(false);
    retry_->setVisible(false);
    // The version check alone would leave the sequence where it stopped.
    sendStep(lastStep_);
}

void Scene_Login::sendActorLogin(const std::string& name) {
    lastStep_ = Step::ActorLogin;
    // On a retry, name refers to actorName_ itself; assigning a string to itself leaves it
    // unchanged, so name still holds the actor below.
    actorName_ = name;
    auto login = std::make_unique<AccountRoleActorLogin>();
    login->actorName = name;
    login->macAddress = WUtil::getLoginMacAddr();
    Send(std::move(login), true, false);
}

void Scene_Login::MsgBoxCallback(void* user, int code, int, int) {
    auto* self = static_cast<Scene_Login*>(user);
    if (code == kDeviceAccountButton) {
        // The kept file goes before the send, because sendLoginProtocol calls readAccount again to
        // choose between the remembered account and the device id.
        pq::removeKeptFile(Account::accountFilePath());
        self->sendLoginProtocol();
        self->schedule(&Scene_Login::sendLoginProtocolSchedule, kResendCheckInterval);
    } else if (code == kAccountPopupButton) {
        self->addChild(LayerAccountLogin::node(), kAccountPopupZ, LayerAccountLogin::kTag);
    }
}

bool Scene_Login::OnReceiveCallback(AbstractData* message) {
    // Errors end here and are not passed to Layer_Frame. The cast relies on isError being true for
    // ErrorProtocol objects only.
    if (message->isError()) {
        stopDots();
        setStatus(static_cast<ErrorProtocol*>(message)->errorText);
        retry_->setEnabled(true);
        retry_->setVisible(true);
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void Scene_Login::onActorList(AccountSendRoleActorList* list) {
    using namespace pq::startflow;
    setStatus(text("E_LOGIN_GETACTORSUCCESS"));
    stopDots();
    AccountConfig config(AccountConfig::kStartFlowFile);
    std::string configName;
    int configCount = 0;
    config.LoadConfig(configName, configCount);
    const std::string defaultName =
        eng::UserSettings::instance().getString(kDefaultNameSetting, "");
    const ActorListDecision d =
        decideActorList(list->actorCount, list->actorNames, configName, configCount, defaultName);
    // Saved before the branch, so the file holds the decision's name and count whichever step
    // follows.
    config.SaveConfig(d.configName, d.configCount);
    switch (d.step) {
    case ActorListStep::Create:
        pq::logInfo(kArea, "no actor: creation");
        pq::navigation().createActor.open(pq::SceneTag::CreateActor);
        return;
    case ActorListStep::LogIn:
        if (d.storeDefaultName)
            eng::UserSettings::instance().setString(kDefaultNameSetting, d.actorName);
        sendActorLogin(d.actorName);
        return;
    case ActorListStep::Choose: {
        eng::Scene* running = eng::Director::instance().runningScene();
        if (!running) return;
        // A second actor list (after the automatic resend) replaces the first choice.
        if (eng::Node* old = running->childByTag(kChoiceLayerTag)) old->removeFromParent();
        // From here the choice layer owns the list. The layer hangs on the running scene and not
        // on this one, which is why an old one is looked up there by its tag.
        list->autoDelete = false;
        auto choice = Scene_selectActor::node();
        choice->setActorList(std::unique_ptr<AccountSendRoleActorList>(list));
        running->addChild(choice, 0, kChoiceLayerTag);
        return;
    }
    }
}

void Scene_Login::decideFirstScene() {
    using namespace pq::startflow;
    kvt_global& g = WKVT_GLOBAL;
    const TaskTiroTaskOk* tasks = g.account.noviceTasks.get();
    bool hasRow = false;
    int step = 0;
    if (tasks) {
        // The four columns are parallel arrays, and only rows present in all of them count.
        // Lengths 3, 3, 3 and 2 give two rows, so no index runs past the shortest.
        const size_t rows = std::min({tasks->taskIds.size(), tasks->levels.size(),
                                      tasks->interfaceIds.size(), tasks->steps.size()});
        for (size_t i = 0; i < rows; ++i) {
            if (tasks->interfaceIds[i] == kNewPlayerTutorial) {
                // The first matching row wins. hasRow keeps a missing row apart from a row whose
                // step is 0.
                hasRow = true;
                step = tasks->steps[i];
                break;
            }
        }
    }
    // A reply that was not stored counts as 0, here and for the route.
    const int variant = g.islandState ? g.islandState->teachMode : 0;
    const int route = g.account.actorInfo ? g.account.actorInfo->guideStage : 0;
    const FirstSceneDecision d = decideLoginFirstScene(hasRow, step, variant, route, g.language);
    // The callback captures this scene, which must therefore still be alive when the callback
    // runs.
    pq::openFirstScene(d, [this] { sendStep(Step::CreateRoom); });
}
