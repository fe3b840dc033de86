/*
 * Shows the player's title and five attribute rows as text labels, filled from the account's
 * record. `init` creates the labels, fills what it can and sends a request for the player's info;
 * it does not wait for a reply, so later values appear when `ResetData` or `setStatus` is called.
 * The row type serves as label tag, as index into `rows_` and, less one, as index into the caption
 * table, so these must stay in step.
 */
#include "widgets/PlayerStatus.h"

#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "widgets/PlayerWidgetRules.h"

using namespace eng;
namespace rules = pq::playerwidgets;

namespace {
constexpr float kWidth = 200, kJapaneseWidth = 220;
constexpr float kJapaneseRowExtra = 20;
constexpr float kFont = 24;
constexpr float kJapaneseCritSqueeze = 0.9f;
constexpr const char* kLoading = "Loading";
constexpr const char* kNoTitle = "E_TITLE_NULL";

struct RowText {
    const char* key;
    // A pointer to member, so one table can name a different field for each row; it is read with
    // `record->*text.value`.
    int AccountRoleActorLoginOk::*value;
};
/// The rows 1 to 5: their caption and the role's field.
constexpr RowText kRows[] = {
    {"E_FRIENDINFO_HP", &AccountRoleActorLoginOk::hp},
    {"E_FRIENDINFO_NEW_ATK", &AccountRoleActorLoginOk::attack},
    {"E_FRIENDINFO_PHYSICAL", &AccountRoleActorLoginOk::physical},
    {"E_FRIENDINFO_ATTACKAREA", &AccountRoleActorLoginOk::attackArea},
    {"E_FRIENDINFO_NEW_CRI", &AccountRoleActorLoginOk::critRate},
};

bool japanese() {
    return WKVT_GLOBAL.language == "ja";
}
const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}
} // namespace

Ptr<PlayerStatus> PlayerStatus::node() {
    auto widget = Ptr<PlayerStatus>::adopt(new PlayerStatus());
    if (!widget->init()) return nullptr;
    return widget;
}

bool PlayerStatus::init() {
    const float width = japanese() ? kJapaneseWidth : kWidth;
    // Japanese rows are 220 + 20 = 240 wide, more than the widget itself.
    const float rowWidth = japanese() ? width + kJapaneseRowExtra : width;
    setContentSize(Size(width, kHeight));
    for (int type = Title; type <= Crit; ++type) {
        auto label = Label::create(type == Title ? kLoading : "", "Helvetica", kFont,
                                   Size(type == Title ? width : rowWidth, kRowHeight));
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(0, kHeight - kRowHeight * float(type)));
        addChild(label, 0, type);
        rows_[size_t(type)] = label;
    }
    for (int type = Hp; type <= Crit; ++type)
        setStatus(type, 0, 0, 0);
    // Without a connection the request is skipped and the widget is still created.
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::make_unique<PlayerGetPlayerInfo>());
    return true;
}

float PlayerStatus::getDefense(int a, int b, int c) {
    return rules::getDefense(a, b, c);
}

// Ignored without a record or for a type outside Hp to Crit, the title included. Only the Crit row
// uses `extra`, and it passes all three numbers to `getDefense` instead of reading the table's
// field.
void PlayerStatus::setStatus(int type, int oldValue, int newValue, int extra) {
    const AccountRoleActorLoginOk* record = role();
    if (!record || type < Hp || type > Crit) return;
    const RowText& text = kRows[type - 1];
    const std::string& caption = lookupClientText(text.key);
    Label* label = rows_[size_t(type)].get();
    if (type == Crit) {
        label->setString(rules::critRow(caption, getDefense(oldValue, newValue, extra)));
        // The left edge stays put because the anchor is at x 0; 240 x 0.9 = 216, which fits the
        // width of 220.
        if (japanese()) label->setScaleX(kJapaneseCritSqueeze);
        return;
    }
    label->setString(rules::statusRow(caption, record->*text.value, oldValue, newValue));
}

void PlayerStatus::setStatus(int type, int newValue) {
    const AccountRoleActorLoginOk* record = role();
    // Only HP has this short form. With an own HP of 1200, a new value of 1350 becomes
    // `setStatus(Hp, 1200, 1350, 0)`.
    if (!record || type != Hp) return;
    // The preview compares the new total with the role's own HP.
    setStatus(Hp, record->hp, newValue, 0);
}

void PlayerStatus::ResetData() {
    const AccountRoleActorLoginOk* record = role();
    if (!record) return;
    rows_[Title]->setString(rules::titleRow(record->value28, lookupClientText(kNoTitle)));
    // The zeros also replace the text of an earlier HP comparison. Crit is left out of the loop
    // because its value has to be passed as an argument.
    for (int type = Hp; type <= AttackArea; ++type)
        setStatus(type, 0, 0, 0);
    setStatus(Crit, record->critRate, 0, 0);
}
