#pragma once
/// One skill or prop slot of a fighter's loadout, and the button the HUD's bottom bar draws
/// for it: the item id and slot state that the loadout fills, and the three pictures (normal,
/// greyed, lock) with the shown and enabled flags that decide which one is visible. Fighters
/// keep the record without pictures; the bar copies it and loads the pictures.
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

class WBItem {
public:
    /// Slot states: a usable skill or prop, a slot locked behind a VIP level; any other value
    /// is an empty slot.
    static constexpr int kUsable = 1, kLocked = -1;
    static constexpr float kGreyScale = 0.9f;
    static constexpr float kPopTime = 0.25f;

    WBItem() = default;
    /// Copies the record (ids, state and flags); the pictures stay with the original.
    WBItem(const WBItem& other) { *this = other; }
    WBItem& operator=(const WBItem& other);
    virtual ~WBItem() = default;

    virtual eng::Sprite* getNormalImg() const { return normal_.get(); }
    virtual void setNormalImg(eng::Sprite* sprite);
    virtual eng::Sprite* getDisableImg() const { return grey_.get(); }
    virtual void setDisableImg(eng::Sprite* sprite);
    eng::Sprite* getLockImg() const { return lock_.get(); }

    /// Makes the lock picture and, with a name, the normal picture "gameResources/" + name and
    /// its greyed twin (the last '1' of the path turned into '2').
    void SetItemImg(const char* name);
    /// Releases the normal and greyed pictures; the lock stays.
    void clearImg();
    /// Showing pops the picture of the current enabled state up from nothing; hiding hides both.
    void setShow(bool show);
    void setEnable(bool enable);
    bool isShow() const { return shown; }
    bool isEnable() const { return enabled; }

    /// The greyed twin of an icon path: its last '1' becomes '2' (unchanged without one).
    static std::string greyPath(std::string_view path);

    bool shown = false;
    bool enabled = true;
    int itemId = 0;
    int state = 0;

private:
    void showCurrent();

    eng::Ptr<eng::Sprite> normal_;
    eng::Ptr<eng::Sprite> grey_;
    eng::Ptr<eng::Sprite> lock_;
};
