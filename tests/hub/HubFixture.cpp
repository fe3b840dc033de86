#include "HubFixture.h"

#include "core/ClientTexts.h"
#include "core/WNotifyManager.h"

#include <fstream>
#include <unistd.h>

namespace hubtest {

namespace {

/// The account and settings pages' pictures, at the sizes the package gives them.
const std::vector<uitest::Picture>& hubPictures() {
    // Only name and size matter, since each picture is filled with one plain colour; the sizes
    // decide how the pages are laid out.
    static const std::vector<uitest::Picture> pictures = {
        {"gameResources/ui/register/register_bg.png", 330, 48},
        {"gameResources/ui/register/button_retrieve.png", 200, 70},
        {"gameResources/ui/register/button_retrieve_sel.png", 200, 70},
        {"gameResources/ui/register/button_change.png", 200, 70},
        {"gameResources/ui/register/button_change_sel.png", 200, 70},
        {"gameResources/ui/register/button_cutover.png", 200, 70},
        {"gameResources/ui/register/button_cutover_sel.png", 200, 70},
        {"gameResources/ui/mail/text_mail.png", 120, 50},
        {"gameResources/ui/setting/page_bg.png", 760, 600},
        {"gameResources/ui/setting/text_bg.png", 640, 300},
        {"gameResources/ui/setting/texe_help.png", 220, 56},
        {"gameResources/ui/setting/texe_inf.png", 220, 56},
        {"gameResources/ui/setting/text_server.png", 220, 56},
        {"gameResources/ui/setting/server_zi.png", 200, 44},
        {"gameResources/ui/setting/server_bg.png", 600, 64},
        {"gameResources/ui/setting/server_sel_bg.png", 600, 64},
        {"gameResources/ui/setting/bind_account.png", 180, 70},
        {"gameResources/ui/setting/bind_account_sel.png", 180, 70},
        {"gameResources/ui/setting/bind_account_not.png", 180, 70},
        {"gameResources/ui/community/messagebox.png", 560, 380},
        {"gameResources/ui/setting/setting_bg.png", 660, 460},
        {"gameResources/ui/setting/texe_setting.png", 220, 56},
        {"gameResources/ui/setting/checkbox_unsel.png", 60, 60},
        {"gameResources/ui/setting/checkbox_sel.png", 60, 60},
        {"gameResources/ui/setting/button_inf.png", 160, 70},
        {"gameResources/ui/setting/button_help.png", 160, 70},
        {"gameResources/ui/setting/button_bug.png", 160, 70},
        {"gameResources/ui/setting/button_server.png", 160, 70},
        {"gameResources/ui/register/button_account.png", 170, 70},
        {"gameResources/ui/register/button_r_account.png", 170, 70},
    };
    return pictures;
}

/// The English texts of the account and settings pages, read from their source table.
const pq::ClientTextMap& englishTexts() {
    // Built on the first call and kept until the program ends, so the pointer given to
    // setClientTexts() stays valid between tests.
    static const pq::ClientTextMap texts = [] {
        pq::ClientTextMap map;
        std::ifstream file(std::string(PQ_SOURCE_DIR) + "/resources/texts/account.texts");
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line[0] == '#') continue;
            // A line reads "KEY | text | ...": the key stands before the first bar and the text
            // between the first two. Lines with fewer than two bars are skipped.
            const size_t bar = line.find('|'), second = line.find('|', bar + 1);
            if (bar == std::string::npos || second == std::string::npos) continue;
            auto trim = [](std::string t) {
                // A text of blanks alone ends up empty: nothing is found, and erasing up to npos
                // removes it all.
                t.erase(0, t.find_first_not_of(' '));
                t.erase(t.find_last_not_of(' ') + 1);
                return t;
            };
            map[trim(line.substr(0, bar))] = trim(line.substr(bar + 1, second - bar - 1));
        }
        return map;
    }();
    return texts;
}

} // namespace

void HubTest::SetUp() {
    UiTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path pictures = uitest::pictureFolder();
    for (const uitest::Picture& p : hubPictures()) {
        fs::path file = pictures / p.name;
        // A picture already there is kept, whether the base fixture or an earlier test made it, so
        // each one is drawn once per folder.
        if (fs::exists(file)) continue;
        fs::create_directories(file.parent_path());
        eng::Image image(p.width, p.height);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint8_t* px = image.pixel(x, y);
                px[0] = 90, px[1] = 160, px[2] = 200, px[3] = 255;
            }
        image.savePng(file.string());
    }
    // If the text file could not be read, the map is empty and the setup stops here, instead of
    // letting tests compare notices without their real texts.
    ASSERT_FALSE(englishTexts().empty());
    pq::setClientTexts(&englishTexts());
    // The account is global, so a name left by an earlier test would otherwise still be in memory.
    WKVT_GLOBAL.account.accountName.clear();
    WKVT_GLOBAL.account.password.clear();
}

void HubTest::TearDown() {
    // The base fixture is taken down first, while the texts are still installed.
    UiTest::TearDown();
    pq::setClientTexts(nullptr);
}

// Returns the texts in the order they were queued. Loading notices are taken off the queue too but
// left out of the result, so tests can compare the whole list without counting them.
std::vector<std::string> HubTest::takeNotices() {
    std::vector<std::string> texts;
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    while (auto notice = notices->popMsg())
        if (notice->kind != WNotifyManager::kLoading) texts.push_back(notice->text);
    return texts;
}

} // namespace hubtest
