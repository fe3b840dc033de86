#pragma once
/// The checks of the account popups, kept apart from the screens: what an account name, a
/// password and a mail address may hold, and which notice the first failing input gives. Each
/// check answers the client-text key of its notice, or null when the inputs may be sent.
#include <string_view>

namespace pq::account {

/// True when the text is not empty and every byte is an ASCII letter or digit (a letter with
/// an accent fails, whatever its encoding).
bool isAlphaNum(std::string_view text);
/// A mail address the registration accepts: printable ASCII without blanks, one at sign that
/// is not the first character, at most 64 characters, the last full stop at least two places
/// after the at sign and two to four characters after it.
bool IsValidEmail(std::string_view text);

const char* checkLogin(std::string_view account, std::string_view password);

struct Registration {
    std::string_view account, password, confirmation, mail;
    /// The channel that registers without a mail address.
    bool withoutMail = false;
};
const char* checkRegistration(const Registration& form);

const char* checkChangePassword(std::string_view oldPassword, std::string_view newPassword,
                                std::string_view confirmation);
/// The find-password popup asks no more of an address than an at sign.
const char* checkFindPassword(std::string_view mail);

/// The invite code sent when the player leaves the field empty.
inline constexpr std::string_view kNoInviteCode = "abc";

} // namespace pq::account
