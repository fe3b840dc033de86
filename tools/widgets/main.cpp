// The widget sheet: the kit's widgets on one screen of the real client, headless, drawn from the
// resource package and driven by real touches and typing, written as three pictures:
//   widgets.png        lists, tabs, options, text entry, bars, badges, signs and a speech bubble
//   widgets-box.png    the same screen under a message box
//   widgets-notice.png the fading notice that waited for the box to be answered
// Run it through `cmake --build --preset default --target pq_widget_sheet`; `--config` with a
// Chinese settings file draws the Chinese sheet.
#include "base/Clock.h"
#include "core/WNotifyManager.h"
#include "drive/ScriptDriver.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MissingResource.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "host/LocalServer.h"
#include "host/Options.h"
#include "host/Startup.h"
#include "ui/Input.h"
#include "ui/PercentFrame.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "ui/ScenePattern.h"
#include "ui/UiState.h"
#include "ui/WDialog.h"
#include "ui/WuiHelper.h"
#include "ui/WuiNumberTips.h"
#include "ui/WuiScrollMenu.h"
#include "ui/WuiSelectItem.h"
#include "ui/zrQoxDirector.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

namespace {

constexpr eng::Color3B kInk{52, 21, 1};
constexpr const char* kPanel = "gameResources/ui/community/messagebox.png";
constexpr float kBackdropWidth = 1136;

/// The sheet's own words in the language of the settings (English unless Chinese).
std::string_view say(std::string_view english, std::string_view chinese) {
    return pq::ui::language().rfind("zh", 0) == 0 ? chinese : english;
}

/// A rounded panel stretched to a size, corners kept; its top-left corner at `topLeft`.
eng::Node* panel(eng::Node* parent, eng::Vec2 topLeft, eng::Size size) {
    auto p = eng::NineSlice::create(kPanel);
    if (!p) return parent;
    p->setContentSize(size);
    p->setAnchorPoint(eng::Vec2(0, 1));
    p->setPosition(topLeft);
    parent->addChild(p);
    return p.get();
}

eng::Label* caption(eng::Node* parent, std::string_view text, eng::Vec2 at, float size = 18) {
    auto l = eng::Label::create(text, "Helvetica", size);
    l->setColor(kInk);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(at);
    parent->addChild(l, 5);
    return l.get();
}

/// The screen of the sheet: what every widget looks like in place, at the design size.
class WidgetSheet : public eng::Layer {
public:
    static eng::Ptr<WidgetSheet> node() {
        auto sheet = eng::Ptr<WidgetSheet>::adopt(new WidgetSheet());
        sheet->build();
        return sheet;
    }

private:
    void build() {
        setContentSize(eng::Size(960, 640));
        if (auto back = pq::plistSprite("gameResources/ui/kit/backdrop_island.png")) {
            // The package stores the backdrop at half size; the screen is 1136 points wide.
            back->setScale(kBackdropWidth / back->contentSize().width);
            back->setPosition(480, 320);
            addChild(back, -1);
        }
        buildList();
        buildTabsAndOptions();
        buildSmallWidgets();
    }

    /// Menus stand at the screen's centre until placed; these take their panel's origin.
    template <typename Menu>
    static Menu* atOrigin(eng::Node* parent, eng::Ptr<Menu> menu, int z = 2) {
        menu->setPosition(eng::Vec2(0, 0));
        parent->addChild(menu, z);
        return menu.get();
    }

    // A scrolling radio list with its clip, scroll bar and rubber band.
    void buildList() {
        eng::Node* box = panel(this, eng::Vec2(20, 620), eng::Size(320, 600));
        caption(box, say("Scrolling radio list", "滚动单选列表"), eng::Vec2(26, 572));
        auto* list = atOrigin(box, RadioGroupMenu::node());
        list->setClipPosition(eng::Vec2(14, 18));
        list->setClipContentSize(eng::Size(292, 530));
        const std::pair<const char*, const char*> rows[] = {
            {"Sound effects", "音效"},     {"Music", "音乐"},
            {"Battle hints", "战斗提示"},  {"Show damage", "显示伤害"},
            {"Shake camera", "镜头震动"},  {"Friends online", "好友在线"},
            {"Chat bubbles", "聊天气泡"},  {"Fast replay", "快速回放"},
            {"Night mode", "夜间模式"},    {"Gift reminders", "礼包提醒"},
            {"Guild news", "公会消息"},    {"Mail alerts", "邮件提醒"},
            {"Auto ready", "自动准备"},    {"Wind arrows", "风向箭头"},
            {"Pet in battle", "宠物出战"}, {"Big buttons", "大按钮"}};
        const char* icons[] = {"icon_star", "icon_heart", "icon_coin", "icon_diamond", "icon_egg"};
        int tag = 0;
        for (const auto& [english, chinese] : rows) {
            // Option rows of one width, so their check marks line up in the centred column.
            auto item = RadioMenuItemWithImage::itemWithTarget();
            item->setContentSize(eng::Size(260, 40));
            item->setRadioContent(std::string("gameResources/ui/kit/") + icons[tag % 5] + ".png");
            if (eng::Node* icon = item->content()) icon->setScale(0.7f);
            caption(item.get(), say(english, chinese), eng::Vec2(96, 20), 22);
            list->addChild(item, 0, tag++);
        }
        list->alignItemsVerticallyWithPadding(8, true);
        list->setSelect(1);
    }

    // A tab row, and shop lines of which one shows its former price.
    void buildTabsAndOptions() {
        static const tagMenuItemCorrespond tabs[] = {
            {0, nullptr, "gameResources/ui/kit/tab.png", "gameResources/ui/kit/tab_sel.png", ""},
            {1, nullptr, "gameResources/ui/kit/tab_gems.png",
             "gameResources/ui/kit/tab_gems_sel.png", ""},
            {2, nullptr, "gameResources/ui/kit/tab_pets.png",
             "gameResources/ui/kit/tab_pets_sel.png", ""},
        };
        auto* row = atOrigin(this, createRadioGroupMenuFromTable(tabs));
        row->scrollEnabled = false;
        row->setIsEnableClip(false);
        row->setClipPosition(eng::Vec2(370, 588));
        row->alignItemsHorizontallyWithPadding(10, true);
        row->setSelect(0);

        eng::Node* shop = panel(this, eng::Vec2(360, 548), eng::Size(580, 140));
        caption(shop, say("Shop lines", "商店价格"), eng::Vec2(26, 114));
        auto day = RadioMenuItemBuy::itemWithTarget();
        day->setPrice(1, 7, -1, 80, 100);
        auto forever = RadioMenuItemBuy::itemWithTarget();
        forever->setPrice(1, -1, -1, 990, 990);
        auto* lines = atOrigin(shop, RadioGroupMenu::menuWithItems({day.get(), forever.get()}));
        lines->scrollEnabled = false;
        lines->setClipPosition(eng::Vec2(0, 12));
        lines->setClipContentSize(eng::Size(560, 84));
        lines->alignItemsVerticallyWithPadding(8, true);
        lines->setSelect(0);
    }

    // Text entry, a progress bar, badges, level signs, a skill slot and a speech bubble.
    void buildSmallWidgets() {
        // Where the widgets of a row begin, right of the row's caption.
        constexpr float kRowStart = 190;
        eng::Node* box = panel(this, eng::Vec2(360, 398), eng::Size(580, 378));
        caption(box, say("Text entry", "文字输入"), eng::Vec2(26, 336));
        auto input = Input::create(12);
        input->setBackGround("gameResources/ui/kit/input_bg.png", eng::TextAlign::Left, 22, false);
        input->setTextColor(kInk);
        input->setMaxCount(16);
        input->setPosition(eng::Vec2(kRowStart, 310));
        box->addChild(input, 3);

        caption(box, say("Progress", "进度条"), eng::Vec2(26, 272));
        auto bar = PercentFrame::create("", "");
        bar->setPercent(30, 120);
        bar->setPosition(eng::Vec2(kRowStart + bar->contentSize().width / 2, 272));
        box->addChild(bar, 3);

        caption(box, say("Badges and signs", "角标与等级"), eng::Vec2(26, 206));
        float x = 220;
        for (int n : {3, 27, 1000}) {
            auto slot = pq::plistSprite("gameResources/ui/shop/Item_icon_bg.png");
            slot->setScale(0.5f);
            slot->setPosition(x, 206);
            box->addChild(slot, 3);
            auto coin = pq::plistSprite("gameResources/shopitems/gold.png");
            coin->setScale(0.45f);
            coin->setPosition(x, 206);
            box->addChild(coin, 3);
            auto badge = WuiNumberTips::node();
            badge->setNumber(n);
            badge->setPosition(x + 12, 220);
            box->addChild(badge, 4);
            x += 84;
        }
        for (int style = 0; style < 3; ++style)
            WuiHelper::addLevelSign(box, eng::Vec2(440 + style * 54, 200), 7 + style * 31, 0.8f,
                                    style);

        caption(box, say("Skill slot", "技能槽"), eng::Vec2(26, 136));
        auto slot = WuiSelectItem::itemWithTarget();
        slot->setScale(0.6f);
        auto* slots = atOrigin(box, eng::Menu::create(), 3);
        slots->addChild(slot);
        slot->setPosition(eng::Vec2(150, 136));
        WuiHelper::addSexSign(box, eng::Vec2(230, 136), true);
        WuiHelper::addSexSign(box, eng::Vec2(270, 136), false);

        auto bubble = WDialog::node();
        bubble->pushString(std::string(
            say("Drag the list, pick a tab, type a name!", "拖列表，选标签，写名字！")));
        bubble->autoAdaptDialog(false, false);
        bubble->setDialogPosition(eng::Vec2(640, 186));
        addChild(bubble, 6);
    }
};

/// The touches and typing that put the widgets in motion before each picture.
constexpr const char* kWidgetScript[] = {
    "frames 40",
    "tap 620 588", // the second tab
    "tap 740 328", // the text field
    "type 你好, Quin!",
    "drag 180 150 180 420", // a fling up the list: it runs on, its bar showing
    "frames 3",
};

int run(int argc, char** argv) {
    pq::ParsedOptions parsed = pq::parseHostOptions(argc, argv, "pelloquin-widgets", "folder");
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message << "\n";
        return parsed.exitCode;
    }
    pq::HostOptions& options = *parsed.options;
    if (options.positional.size() != 1) {
        std::cerr << "pelloquin-widgets: give the folder the pictures go to\n";
        return 2;
    }
    const std::filesystem::path out = options.positional.front();
    std::filesystem::create_directories(out);
    options.launch.headless = true;
    std::string error;
    auto context = eng::HeadlessContext::create(960, 640, &error);
    if (!context) {
        std::cerr << "pelloquin-widgets: no headless GL (" << error << ")\n";
        return 3;
    }
    static pq::ManualClock virtualClock;
    pq::setClock(&virtualClock);
    eng::Director& director = eng::Director::instance();
    director.renderer().attach(context.get());
    director.renderer().setRasterizing(false);
    // Every picture the sheet asks for must be in the package, from the first one on.
    pq::ScriptDriver driver(std::cout, std::cerr);
    driver.setShotFolder(out);
    eng::setMissingResourceHandler([&](eng::ResourceKind kind, std::string_view name) {
        driver.noteMissing(std::string(eng::resourceKindName(kind)) + ":" + std::string(name));
    });
    if (!pq::localServerLauncher()) pq::setLocalServerLauncher(pq::makeInProcessServer());
    std::unique_ptr<eng::Application> app = pq::startApplication(options, error);
    if (!app) {
        pq::stopServices();
        eng::setMissingResourceHandler(nullptr);
        if (!error.empty()) std::cerr << "pelloquin-widgets: " << error << "\n";
        return 1;
    }
    // The sheet takes the place of the splash before the splash has done anything.
    zrQoxDirector::sharedDirector()->resetToScene(pq::wrapScreen(WidgetSheet::node().get(), 0));
    int code = 0;
    auto step = [&](const std::string& line) {
        if (code == 0 && !driver.run(line)) code = 1;
    };
    for (const char* line : kWidgetScript)
        step(line);
    step("shot widgets.png");
    // Notices one at a time: a question, and behind it a fading text that shows once the
    // question is answered.
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    notices.SendNotifyToShow(
        std::string(say("Leave the room and go back to the island?", "离开房间，回到小岛吗？")),
        WNotifyManager::kOkCancelBox, nullptr, nullptr);
    notices.SendNotifyToShow(
        std::string(say("Your friend Quina joined the room.", "好友Quina进入了房间。")),
        WNotifyManager::kFadingText, nullptr, nullptr);
    step("frames 30");
    step("shot widgets-box.png");
    step("tap 360 240"); // OK
    step("frames 20");
    step("shot widgets-notice.png");
    for (const std::string& what : driver.missing())
        std::cerr << "pelloquin-widgets: missing " << what << "\n";
    if (!driver.missing().empty()) code = 1;
    director.reset();
    app.reset();
    pq::stopServices();
    eng::setMissingResourceHandler(nullptr);
    director.renderer().attach(nullptr);
    pq::setClock(nullptr);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    return run(argc, argv);
}
