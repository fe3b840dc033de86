/*
 * Runs the screen where a new player picks a sex and a name, and carries the account from there
 * into its first scene. create() sends the creation; the handlers in InitProtocol then form a
 * chain in which the actor list, the actor login and the island state each send the next request,
 * until the novice tasks open the scene. The replies needed afterwards are kept in WKVT_GLOBAL.
 * sex_ is set by _OnSecectActor and goes out with both the random-name and the creation request.
 */
#include "hub/Scene_CreateActor.h"

#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/FileHelper.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "engine/TextureCache.h"
#include "engine/UserSettings.h"
#include "hub/AccountConfig.h"
#include "hub/AccountPopups.h"
#include "hub/StartFlowRules.h"
#include "hub/StartPicture.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/zrQoxPlistSprite.h"
#include "ui/Input.h"
#include "ui/RadioGroupMenu.h"
#include "ui/ScenePattern.h"
#include "ui/WuiHelper.h"

namespace {

constexpr const char* kArea = "createactor";
constexpr const char* kDir = "gameResources/ui/create_actor/";
constexpr float kBackY = 240, kControlY = 200, kFrontY = 180;
constexpr float kBackScale = 0.5f, kFrontScale = 1.0f;
constexpr float kSexItemGap = 100;
constexpr float kInputY = 120;
constexpr float kInputFont = 36;
constexpr const char* kEnterName = "E_CREATEACTOR_ENTERNAME";
constexpr eng::Color3B kNameColour{0, 0, 0};
constexpr int kAccountPopupZ = 1;
// Twenty a second for at most five seconds.
constexpr int kSnowFlakes = 100;

std::string picture(const char* name) {
    return std::string(kDir) + name;
}

// Takes over a message that its handler received by reference. Clearing autoDelete leaves the
// deletion to the slot, and reset() destroys whatever the slot held before. The message must have
// been allocated with new, since the unique_ptr will delete it.
template <typename T, typename Message>
void keep(std::unique_ptr<T>& slot, Message& message) {
    message.autoDelete = false;
    slot.reset(&message);
}

/// The typed name in black on the light field; the input's own setter leaves the field as it is,
/// so the colour goes to its text field directly.
void setTextColour(Input* input, eng::Color3B colour) {
    input->setTextColor(colour);
    for (auto& child : input->children())
        if (auto* field = dynamic_cast<eng::TextField*>(child.get())) field->setTextColor(colour);
}

float windowWidth() {
    return WUtil::GetWindowSize().width;
}

/// Flakes fall from the top over the window's width: grey-white with a touch of blue, twenty a
/// second, living one to five seconds; a little gravity carries the longer-lived ones down.
eng::Ptr<eng::ParticleSystem> makeSnow() {
    auto snow = eng::ParticleSystem::createSnow();
    if (!snow) return nullptr;
    eng::ParticleSystem::Settings& s = snow->settings();
    s.life = 3;
    s.lifeVariance = 2;
    s.speed = 60;
    s.speedVariance = 10;
    s.gravity = eng::Vec2(0, -30);
    s.rate = 20;
    s.startColor = {0.9f, 0.9f, 0.9f, 1};
    s.startColorVariance = {0, 0, 0.1f, 0};
    // Alpha runs from 1 at the start to 0 at the end, so a flake fades out over its life instead
    // of vanishing suddenly.
    s.endColor = {0.9f, 0.9f, 0.9f, 0};
    snow->setCount(kSnowFlakes);
    const std::string flake = WKVT_GLOBAL.getLocalResFile(picture("particle.png"));
    // If the picture cannot be loaded, the snow keeps whatever createSnow() gave it and still
    // falls.
    if (eng::Texture* texture = eng::TextureCache::instance().addImage(flake))
        snow->setTexture(texture);
    return snow;
}

} // namespace

eng::Ptr<eng::Scene> Scene_CreateActor::scene(int tag) {
    return pq::screenScene<Scene_CreateActor>(tag);
}

eng::Ptr<Scene_CreateActor> Scene_CreateActor::node() {
    auto layer = eng::Ptr<Scene_CreateActor>::adopt(new Scene_CreateActor());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

Scene_CreateActor::Scene_CreateActor() = default;
Scene_CreateActor::~Scene_CreateActor() = default;

void Scene_CreateActor::InitData() {
    WuiHelper::setPageId(kPageId);
    sex_ = kBoy;
    const float w = windowWidth();
    const pq::Size window = WUtil::GetWindowSize();
    const bool japanese = WKVT_GLOBAL.language == "ja";
    WuiHelper::addBackGround(this, picture("hp2"));

    if (auto snow = makeSnow()) {
        snow->setPosition(eng::Vec2(w / 2, window.height));
        addChild(snow);
        snow_ = snow;
    }

    boy_ = eng::Sprite::create(picture("boy_small.png"));
    girl_ = eng::Sprite::create(picture("girl_small.png"));
    // Empty sprites stand in for missing pictures: the layout below uses both without a test, and
    // _OnSecectActor ignores selections while either is null.
    if (!boy_) boy_ = eng::Sprite::create();
    if (!girl_) girl_ = eng::Sprite::create();
    // The figures are anchored at the middle of their lower edge, so a change of scale grows them
    // upwards and outwards from a fixed foot point. In a window 480 wide they start at x 120 and
    // 360, at half size.
    boy_->setAnchorPoint(eng::Vec2(0.5f, 0));
    boy_->setPosition(eng::Vec2(w * 0.25f, kBackY));
    boy_->setScale(kBackScale);
    addChild(boy_);
    girl_->setAnchorPoint(eng::Vec2(0.5f, 0));
    girl_->setPosition(eng::Vec2(w * 0.75f, kBackY));
    girl_->setScale(kBackScale);
    addChild(girl_);

    auto select = [this](eng::MenuItem* item) { _OnSecectActor(item); };
    auto boyItem = zrQoxPlistMenuItemImage::itemFromNormalImage(
        picture("boy_sel.png"), picture("boy_nor.png"), picture("boy_nor.png"), select);
    auto girlItem = zrQoxPlistMenuItemImage::itemFromNormalImage(
        picture("girl_sel.png"), picture("girl_nor.png"), picture("girl_nor.png"), select);
    if (boyItem && girlItem) {
        // The tag is all that _OnSecectActor reads from an item, so it has to be set before the
        // first selection.
        boyItem->setTag(kBoy);
        girlItem->setTag(kGirl);
        sexGroup_ = RadioGroupMenu::menuWithItems({boyItem.get(), girlItem.get()});
        sexGroup_->setIsEnableClip(false);
        sexGroup_->alignItemsHorizontallyWithPadding(kSexItemGap, false);
        sexGroup_->setPosition(eng::Vec2(w * 0.5f, kBackY));
        addChild(sexGroup_);
        sexGroup_->setSelect(japanese ? girlItem.get() : boyItem.get());
    }
    // This call brings the chosen figure to the front and sets sex_. If its item could not be made
    // the pointer is null, the call does nothing, and sex_ stays at kBoy.
    _OnSecectActor(japanese ? girlItem.get() : boyItem.get());

    WuiHelper::addSprite(this, eng::Vec2(0, 0), japanese ? eng::Vec2(80, 130) : eng::Vec2(100, 120),
                         picture("lable_actorname.png"), -1, 0);

    input_ = Input::create(kInputFont);
    input_->setBackGround(picture("input_actornamebg.png"), eng::TextAlign::Center, kInputFont,
                          false);
    input_->setColorSpaceHolder(eng::Color3B{128, 128, 128});
    setTextColour(input_.get(), kNameColour);
    input_->setPlaceholder(lookupClientText(kEnterName));
    input_->setMaxCount(pq::startflow::maxActorNameLength(WKVT_GLOBAL.language));
    input_->setMoveNode(this);
    // The input lays out from its lower left corner: centring it takes half its width.
    input_->setPosition(eng::Vec2((w - input_->contentSize().width) / 2, kInputY));
    addChild(input_);

    // This button and the two after it get no callback of their own: they are registered by tag,
    // and onClickGlobalMenu acts on that tag.
    auto random = zrQoxPlistMenuItemImage::itemFromNormalImage(
        picture("random_name.png"), picture("random_name_sel.png"), picture("random_name_not.png"),
        nullptr);
    if (random) {
        // Anchored at its lower right corner, the button ends 140 short of the window's right
        // edge: at x 340 when the window is 480 wide.
        random->setAnchorPoint(eng::Vec2(1, 0));
        addGlobalItem(random.get(), kRandomName, w - 140, kInputY);
    }
    if (auto enter = zrQoxPlistMenuItemImage::itemFromNormalImage(
            picture("intogame_nor.png"), picture("intogame_sel.png"), picture("intogame_not.png"),
            nullptr))
        addGlobalItem(enter.get(), kCreate, w * 0.5f, 60);
    if (auto existing = zrQoxPlistMenuItemImage::itemFromNormalImage(
            "gameResources/ui/register/button_existing.png", "gameResources/ui/register/"
                                                             "button_existing_sel.png"))
        addGlobalItem(existing.get(), kExistingAccount, w * 0.8f, 60);

    // In Japanese a name is suggested straight away. This has to follow the first selection,
    // because the request carries sex_, and input_ should exist to receive the reply.
    if (japanese) requestRandomName();
}

void Scene_CreateActor::InitProtocol() {
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    on<AccountGetRandomNameOk>([this, notices](AccountGetRandomNameOk& random) {
        notices->EndShowLoading();
        if (input_) input_->setString(random.name);
    });
    on<AccountSendRoleActorList>([this, notices](AccountSendRoleActorList& list) {
        notices->EndShowLoading();
        if (list.actorNames.empty()) {
            // Nothing to log in: the creation can be tried again.
            pq::logWarn(kArea, "the actor list after the creation is empty");
            enableButtons(true);
            return;
        }
        // The first name in the list is the one logged in; it is also stored as the default name.
        const std::string& name = list.actorNames.front();
        eng::UserSettings::instance().setString("Default_name", name);
        auto login = std::make_unique<AccountRoleActorLogin>();
        login->actorName = name;
        login->macAddress = WUtil::getLoginMacAddr();
        Send(std::move(login), true, true);
        // The buttons stay off during the login, so that no second creation can be sent. An error
        // reply turns them on again in OnReceiveCallback.
        enableButtons(false);
    });
    on<AccountRoleActorLoginOk>([this, notices](AccountRoleActorLoginOk& actor) {
        kvt_global& g = WKVT_GLOBAL;
        notices->EndShowLoading();
        // From here the global slot owns the reply, so it outlives this handler and the screen.
        keep(g.account.actorInfo, actor);
        Send(std::make_unique<SystemGetIslandState>(), true, false);
    });
    on<SystemGetIslandStateOk>([this](SystemGetIslandStateOk& island) {
        kvt_global& g = WKVT_GLOBAL;
        keep(g.islandState, island);
        Send(std::make_unique<TaskTiroTask>(), true, false);
    });
    // Last link of the chain: it sends nothing more but opens the first scene, chosen from the
    // stored teach data, the island's teach mode and the language.
    on<TaskTiroTaskOk>([](TaskTiroTaskOk& tasks) {
        kvt_global& g = WKVT_GLOBAL;
        keep(g.account.noviceTasks, tasks);
        // Starts at 0 in case readTeachData leaves it untouched; in the same way a missing island
        // state counts as variant 0.
        int teach = 0;
        FileHelper::readTeachData(teach);
        const int variant = g.islandState ? g.islandState->teachMode : 0;
        pq::openFirstScene(pq::startflow::decideCreationFirstScene(teach, variant, g.language),
                           nullptr);
    });
}

// Swaps the two figures along curves; the X arguments are shares of the window's width. At a width
// of 480 the boy goes from (120, 240), bending towards (60, 200), to (240, 180) while his scale
// grows to 1, and the girl takes the mirrored way back to (360, 240) and shrinks to 0.5.
void Scene_CreateActor::moveToFront(eng::Sprite* front, eng::Sprite* back, float frontX,
                                    float backX, float frontControlX, float backControlX) {
    const float w = windowWidth();
    // InitData places the figures with the same products, so on the first selection the other
    // figure stands exactly here and the comparison below leaves it alone.
    const eng::Vec2 backPoint(w * backX, kBackY);
    // A move still under way is stopped first; otherwise, after quick taps, two moves would pull
    // the same sprite at once.
    front->stopAllActions();
    front->runAction(eng::Spawn::create(
        {eng::BezierTo::create(kSwapSeconds, {eng::Vec2(w * frontX, kBackY),
                                              eng::Vec2(w * frontControlX, kControlY),
                                              eng::Vec2(w * 0.5f, kFrontY)}),
         eng::ScaleTo::create(kSwapSeconds, kFrontScale)}));
    // The other one goes back only when it is not there already.
    if (back->position() == backPoint) return;
    back->stopAllActions();
    back->runAction(eng::Spawn::create(
        {eng::BezierTo::create(kSwapSeconds, {eng::Vec2(w * 0.5f, kFrontY),
                                              eng::Vec2(w * backControlX, kControlY), backPoint}),
         eng::ScaleTo::create(kSwapSeconds, kBackScale)}));
}

// A null sender is expected, since InitData passes one when a menu item could not be made. The
// control points lie halfway between a figure's back place and the nearer window edge, 0.125 and
// 0.875, so the two swing outwards on opposite sides instead of passing through each other.
void Scene_CreateActor::_OnSecectActor(eng::MenuItem* sender) {
    if (!sender || !boy_ || !girl_) return;
    if (sender->tag() == kBoy) {
        moveToFront(boy_.get(), girl_.get(), 0.25f, 0.75f, 0.125f, 0.875f);
        sex_ = kBoy;
    } else if (sender->tag() == kGirl) {
        moveToFront(girl_.get(), boy_.get(), 0.75f, 0.25f, 0.875f, 0.125f);
        sex_ = kGirl;
    }
}

void Scene_CreateActor::onClickGlobalMenu(eng::MenuItem* item) {
    switch (item->tag()) {
    case kRandomName: return requestRandomName();
    case kCreate: return create();
    case kExistingAccount:
        // The account log-in opens as a layer over this screen, which stays in place beneath it.
        addChild(LayerAccountLogin::node(), kAccountPopupZ, LayerAccountLogin::kTag);
        return;
    default: return;
    }
}

void Scene_CreateActor::requestRandomName() {
    auto request = std::make_unique<AccountGetRandomName>();
    // The name is asked for the sex selected at this moment; selecting the other figure later does
    // not fetch a new one.
    request->sex = sex_;
    Send(std::move(request), true, true);
}

void Scene_CreateActor::create() {
    const std::string name = input_ ? input_->getString() : std::string();
    // The name is checked before anything changes: an unsendable one brings up the prompt, and the
    // button stays enabled for another try.
    if (!pq::startflow::isSendableActorName(name)) {
        WuiHelper::showMessage(lookupClientText(kEnterName));
        return;
    }
    // Disabled before sending, so a second tap cannot create twice. An error reply or an empty
    // actor list enables it again.
    if (eng::MenuItem* button = getGlobalMenuItemByTag(kCreate)) button->setEnabled(false);
    auto request = std::make_unique<AccountCreateRoleActor>();
    request->actorName = name;
    request->sex = static_cast<uint8_t>(sex_);
    request->device = WUtil::getDevice();
    // The name is written to the configuration before the request leaves, without waiting for the
    // server's answer.
    AccountConfig(AccountConfig::kStartFlowFile).SaveConfig(name, 1);
    Send(std::move(request), true, true);
}

// Switches the create and random-name buttons together and leaves the existing-account button
// alone. A button whose pictures did not load was never added, hence the null test.
void Scene_CreateActor::enableButtons(bool enable) {
    for (int tag : {kCreate, kRandomName})
        if (eng::MenuItem* button = getGlobalMenuItemByTag(tag)) button->setEnabled(enable);
}

bool Scene_CreateActor::OnReceiveCallback(AbstractData* message) {
    // An error at any step of the chain ends here: the handlers do not see it, so no further
    // request follows, and the buttons come back for another try.
    if (message->isError()) {
        enableButtons(true);
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}
