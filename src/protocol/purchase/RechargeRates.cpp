/*
 * Keeps the recharge tables as arrays indexed by payment code and answers lookups on them. Names
 * and descriptions cover every code, while amounts and rates cover the offered types, so lookups
 * check their own range before indexing. The tables are constant, and calls share no other state.
 */
#include "protocol/purchase/RechargeRates.h"

#include <algorithm>
#include <array>

namespace pq::recharge {

// Position is the code, so an entry's place here must match its place in the description table.
const std::array<std::string_view, kCardCodes> PayCard::m_strCardNames{
    "ALIPAY",  "SZX",    "TELECOM", "UNICOM", "JUNNET", "SNDACARD", "ZHENGTU", "QQCARD",
    "NETEASE", "JIUYOU", "YPCARD",  "WANMEI", "SOHU",   "ZONGYOU",  "TIANXIA", "TIANHONG"};

const std::array<std::string_view, kCardCodes> PayCard::m_strCardDescs{
    "支付宝", "移动充值卡", "电信充值卡", "联通充值卡", "骏网一卡通", "盛大卡",
    "征途卡", "Q币卡",      "网易卡",     "久游卡",     "易宝e卡通",  "完美卡",
    "搜狐卡", "纵游一卡通", "天下一卡通", "天宏一卡通"};

namespace {

constexpr int32_t kWeb[] = {5, 10, 20, 30, 50, 100, 200, 300, 500, 1000, 1500, 2000};
constexpr int32_t kMobile[] = {10, 30, 50, 100, 300, 500};
constexpr int32_t kTelecom[] = {50, 100};
constexpr int32_t kUnicom[] = {20, 30, 50, 100, 300, 500};
constexpr int32_t kJunnet[] = {10, 15, 30, 50, 100};
constexpr int32_t kSnda[] = {5, 10, 30, 100};
constexpr int32_t kZhengtu[] = {5, 10, 15, 20, 25, 30, 50, 100, 250, 300, 500};
constexpr int32_t kQq[] = {1, 5, 6, 10, 15, 30, 50, 60, 100};
constexpr int32_t kNetease[] = {5, 10, 15, 30, 50, 100};

} // namespace

// The spans refer to the constant arrays above, which live as long as the program, so a returned
// span stays valid.
const std::array<std::span<const int32_t>, kOfferedTypes> PayCard::m_vtCardAount{
    kWeb, kMobile, kTelecom, kUnicom, kJunnet, kSnda, kZhengtu, kQq, kNetease};
const std::array<float, kOfferedTypes> PayCard::m_fExchange{10.0F, 10.0F, 10.0F, 10.0F, 10.0F,
                                                            10.0F, 10.0F, 10.0F, 10.0F};
const std::array<emPayCardType, kOfferedTypes> PayCard::m_emEPCardTypes{0, 1, 2, 3, 4, 5, 6, 7, 8};

namespace {

bool isCode(int type) {
    return type >= 0 && type < kCardCodes;
}

} // namespace

std::string_view cardName(int type) {
    return isCode(type) ? PayCard::m_strCardNames[static_cast<size_t>(type)] : std::string_view();
}

std::string_view cardDescription(int type) {
    return isCode(type) ? PayCard::m_strCardDescs[static_cast<size_t>(type)] : std::string_view();
}

std::vector<int> typesForChannel(int channel) {
    std::vector<int> types;
    // Bit n of the mask drops list position n: 0xff81 has bits 0 and 7 to 15 set, so the
    // cards-only channel gets types 1 to 6.
    for (size_t position = 0; position < PayCard::m_emEPCardTypes.size(); ++position)
        if (channel != kCardsOnlyChannel || !(kCardsOnlySkipped >> position & 1u))
            types.push_back(PayCard::m_emEPCardTypes[position]);
    return types;
}

std::span<const int32_t> cardAmounts(int type) {
    if (type < 0 || type >= kOfferedTypes) return {};
    return PayCard::m_vtCardAount[static_cast<size_t>(type)];
}

int cardTypeNamed(std::string_view name) {
    for (int type = 0; type < kCardCodes; ++type)
        if (PayCard::m_strCardNames[static_cast<size_t>(type)] == name) return type;
    return -1;
}

bool isListedAmount(int type, int32_t yuan) {
    // An unoffered type yields an empty span, so no amount is found and the answer is false.
    std::span<const int32_t> amounts = cardAmounts(type);
    return std::find(amounts.begin(), amounts.end(), yuan) != amounts.end();
}

float diamondsFor(int type, int32_t yuan) {
    float x = static_cast<float>(yuan);
    // Tested from the highest threshold down, so one bonus applies, and to the whole amount: 50
    // yuan count as 55, 500 as 625.
    if (yuan >= 301)
        x = x * 1.25F;
    else if (yuan >= 101)
        x = x * 1.2F;
    else if (yuan >= 51)
        x = x * 1.15F;
    else if (yuan >= 11)
        x = x * 1.1F;
    const float rate =
        type >= 0 && type < kOfferedTypes ? PayCard::m_fExchange[static_cast<size_t>(type)] : 0.0F;
    return x * rate;
}

int32_t wholeDiamondsFor(int type, int32_t yuan) {
    // The cast drops the fraction: 301 yuan give 376.25, times 10 is 3762.5, so 3762 diamonds.
    return static_cast<int32_t>(diamondsFor(type, yuan));
}

} // namespace pq::recharge
