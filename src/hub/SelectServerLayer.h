#pragma once
/// The server list of the settings page: the servers (areas) the directory host offers, the
/// current one in red. Choosing another remembers it in "server.dat" and starts the start flow
/// again, which then asks the address directory for the chosen area.
#include "ui/Layer_Frame.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HttpConnection;
class WuiScrollMenu;
namespace eng {
class Label;
}

namespace pq {

struct ServerEntry {
    std::string areaCode;
    std::string name;
    int serviceId = 0;
};

/// The servers of a list reply: every object, however deeply nested, that carries all three
/// of "areaCode", "name" and "serviceId" gives one server, so a server never takes another's
/// values. A text that is not JSON gives none.
std::vector<ServerEntry> parseServerList(std::string_view text);
/// The index of the server that "server.dat" names (its area code and id), or -1.
int currentServerIndex(const std::vector<ServerEntry>& servers, const std::string& areaCode,
                       int serverId);

} // namespace pq

class SelectServerLayer : public Layer_Frame {
public:
    static constexpr int kTag = 176;
    static constexpr const char* kPanel = "gameResources/ui/setting/page_bg.png";
    static constexpr const char* kTitle = "gameResources/ui/setting/text_server.png";
    static constexpr const char* kFrame = "gameResources/ui/setting/text_bg.png";
    static constexpr const char* kCaption = "gameResources/ui/setting/server_zi.png";
    static constexpr const char* kItem = "gameResources/ui/setting/server_bg.png";
    static constexpr const char* kItemSelected = "gameResources/ui/setting/server_sel_bg.png";
    /// The notice layer's code for OK.
    static constexpr int kOkCode = 2;

    static eng::Ptr<SelectServerLayer> node();
    ~SelectServerLayer() override;

    void InitData() override;
    /// The list request to the directory host in use.
    void httpConnectSever();
    /// The reply (or its failure) fills the list.
    void takeReply(const std::string& text);
    void takeFailure();
    void onItemClick(eng::MenuItem* item);
    /// After the player's answer to the confirmation box.
    void selectServerCallback(int code);

    const std::vector<pq::ServerEntry>& servers() const { return servers_; }
    int chosenIndex() const { return chosen_; }
    std::string getCurrentServerName() const;
    WuiScrollMenu* list() const { return list_.get(); }
    std::string describe() const override { return "SelectServerLayer"; }

    /// The list request's address for the directory host in use.
    static std::string listUrl();

private:
    SelectServerLayer() = default;
    void addServerList();
    void onClose();

    std::unique_ptr<HttpConnection> request_;
    std::vector<pq::ServerEntry> servers_;
    int chosen_ = -1;
    eng::Ptr<WuiScrollMenu> list_;
    eng::Ptr<eng::Label> current_;
    eng::Vec2 framePosition_;
    eng::Size frameSize_;
};
