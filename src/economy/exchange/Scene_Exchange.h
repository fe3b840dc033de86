#pragma once
/// The exchange shop: three offers at a time for diamonds, gold or medals, with a countdown
/// to the next offer and two buttons that pay diamonds or medals for a new one at once. A card
/// tapped tries its item on the avatar and previews its values; its button opens the
/// confirmation that sends the exchange.
#include "economy/exchange/CExchangeItem.h"
#include "ui/Layer_Frame.h"

#include <optional>
#include <vector>

class PlayerAnime;
class PlayerInfo;
class PlayerStatus;
struct ExchangeResponseItemList;
struct PlayerGetBodyEquipmentOk;
namespace eng {
class Label;
class Scene;
} // namespace eng

class Scene_Exchange : public Layer_Frame {
public:
    static constexpr int kPageId = 30;
    static constexpr int kChatLocation = 13;
    static constexpr int kCardZ = 10;

    static eng::Ptr<Scene_Exchange> node();
    static eng::Ptr<eng::Scene> scene(int tag);

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;

    /// Shows the kept offer at once when it is the current actor's and still running (unless
    /// `skipKept`), and always asks for the list.
    void RequestItemList(bool skipKept);
    void RequestRefresh(int mode, int cost);
    void RequestExchange(const CExchangeItem::ItemData& data);
    void RequestBodyEquimemt();
    /// The refresh buttons' presses: a box asks first.
    void onRefreshClick(int mode);
    void OnClickExchange(const CExchangeItem::ItemData& data);
    void OnItemSelected(CExchangeItem* card);

    std::vector<CExchangeItem*> cards() const;
    eng::Label* countdownLabel() const { return countdown_.get(); }
    eng::Label* diamondLabel() const { return diamonds_.get(); }
    eng::Label* medalLabel() const { return medals_.get(); }
    PlayerStatus* status() const { return status_.get(); }
    std::string describe() const override { return "Scene_Exchange"; }

private:
    struct PendingRefresh {
        int mode = 0;
        int cost = 0;
    };
    Scene_Exchange() = default;
    void buildControls();
    void showOffer(const ExchangeResponseItemList& list);
    void UpdateRefreshPanel(int seconds, int diamonds, int medals);
    void tickCountdown(float dt);
    void setPlayerStatus(const CExchangeItem::ItemData* data);
    void dressAvatar();

    eng::Ptr<eng::Node> panel_;
    eng::Ptr<eng::Node> cards_;
    eng::Ptr<eng::Label> countdown_, diamonds_, medals_;
    eng::Ptr<PlayerInfo> info_;
    eng::Ptr<PlayerAnime> avatar_;
    eng::Ptr<PlayerStatus> status_;
    std::optional<PendingRefresh> refresh_;
    std::optional<CExchangeItem::ItemData> exchange_;
    float sinceTick_ = 0;
    bool counting_ = false;
};
