#pragma once
/// The prepaid-card and web-payment tables of a recharge: the card codes, the names the payment
/// service knows them by, the names the player reads, the amounts each type takes and the
/// diamonds an amount buys. The recharge screen shows these and the local payment service
/// credits by them, so the two ends never disagree about a diamond.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pq::recharge {

/// Codes 0..15 have names; only the offered types 0..8 have amounts and a rate.
inline constexpr int kCardCodes = 16;
inline constexpr int kOfferedTypes = 9;
/// The web payment page (every other offered type is a prepaid card).
inline constexpr int kWebPayment = 0;
/// The screen's own codes: nothing chosen yet, and the description entry of the type list.
inline constexpr int kNothingChosen = 16;
inline constexpr int kDescriptionEntry = 255;

/// A payment type's code.
using emPayCardType = int;

/// The name sent to the payment service; empty for a code outside 0..15.
std::string_view cardName(int type);
/// The name shown to the player; empty for a code outside 0..15.
std::string_view cardDescription(int type);
/// The amounts in yuan a type takes, in list order; empty for a type that is not offered.
std::span<const int32_t> cardAmounts(int type);
/// The code whose service name is `name`, or -1.
int cardTypeNamed(std::string_view name);
/// Whether `yuan` is one of the type's listed amounts.
bool isListedAmount(int type, int32_t yuan);

/// The diamonds `yuan` buys with a type, in single precision: 25 % more from 301 yuan, 20 %
/// from 101, 15 % from 51, 10 % from 11, times the type's rate (10 a yuan for the offered types,
/// 0 for any other). The screen and the service cut it to an integer.
float diamondsFor(int type, int32_t yuan);
/// The cut form: 100 yuan buy 1150 diamonds.
int32_t wholeDiamondsFor(int type, int32_t yuan);

/// The distribution channel that offers prepaid cards only, and the list positions it skips
/// (a set bit: the web payment page and the last two cards).
inline constexpr int kCardsOnlyChannel = 1002;
inline constexpr unsigned kCardsOnlySkipped = 0xff81;
/// The offered types a channel lists, in list order.
std::vector<int> typesForChannel(int channel);

/// The same tables under the names the recharge screen's design gives them.
struct PayCard {
    static const std::array<std::string_view, kCardCodes> m_strCardNames;
    static const std::array<std::string_view, kCardCodes> m_strCardDescs;
    static const std::array<std::span<const int32_t>, kOfferedTypes> m_vtCardAount;
    /// Diamonds a yuan.
    static const std::array<float, kOfferedTypes> m_fExchange;
    /// The offered types in list order.
    static const std::array<emPayCardType, kOfferedTypes> m_emEPCardTypes;

    static float getMoney2Diamond(emPayCardType type, int32_t yuan) {
        return diamondsFor(type, yuan);
    }
    static std::string_view getCardDesc(emPayCardType type) { return cardDescription(type); }
};

} // namespace pq::recharge
