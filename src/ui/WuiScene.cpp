/*
 * Hands out each new scene untagged, inside an owning pointer.
 */
#include "ui/WuiScene.h"

eng::Ptr<WuiScene> WuiScene::node() {
    return eng::Ptr<WuiScene>::adopt(new WuiScene());
}
