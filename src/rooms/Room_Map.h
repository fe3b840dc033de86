#pragma once
/// The map choice of a free-start room: a scrolling list of the server's maps, those above the
/// room's channel band locked. Choosing a map updates the room and is remembered for the
/// owner's next free-start room.
#include "engine/MenuItem.h"
#include "net/AbstractData.h"
#include "ui/UI_PushSceneFrame.h"

#include <string>

namespace eng {
class Label;
} // namespace eng
class WuiScrollMenu;
struct MapGetMapListOk;

namespace pq::rooms {
/// A map's face: its background picture with its own picture on it ("_not" forms when
/// disabled). Null when the background cannot be made.
eng::Ptr<eng::Node> mapFace(const std::string& picture, bool disabled);
} // namespace pq::rooms

class MapItem : public eng::MenuItem {
public:
    static eng::Ptr<MapItem> itemWithTarget(Callback callback);
    virtual void InitData();
    virtual void InitProtocol() {}
    void setMapIcon(const std::string& path);
    void setMapText(const std::string& path);
    void setMapName(const std::string& name) { name_ = name; }
    void setMapDesc(const std::string& text);
    void lockMap(bool locked);
    bool locked() const { return locked_; }
    void setMapId(int32_t id) { mapId_ = id; }
    int32_t mapId() const { return mapId_; }
    void setSecondPath(std::string path) { secondPath_ = std::move(path); }
    void selected() override;
    void unselected() override;
    void activate() override;
    std::string describe() const override { return "MapItem"; }

protected:
    MapItem() = default;
    /// What every entry does once made: its action, then its own set-up.
    static void setUp(MapItem* item, Callback callback);

private:
    bool locked_ = false;
    int32_t mapId_ = 0;
    std::string name_, secondPath_;
    eng::Ptr<eng::Node> background_, icon_, text_, lock_;
    eng::Ptr<eng::Label> desc_, descShadow_;
};

class Room_Map : public UI_PushSceneFrame {
public:
    static eng::Ptr<Room_Map> node();
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override { return !message->isError(); }

    virtual void init();
    using UI_PushSceneFrame::onOk;
    virtual void onOk(eng::MenuItem* item);
    virtual void buildList(const MapGetMapListOk& maps);
    int rows() const;
    std::string describe() const override { return "Room_Map"; }

protected:
    Room_Map() = default;
    /// The list that `init` made (null before).
    WuiScrollMenu* list() const { return list_.get(); }

private:
    eng::Ptr<WuiScrollMenu> list_;
};
