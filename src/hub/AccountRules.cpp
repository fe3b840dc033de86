/*
 * Tests the text typed into the account forms and picks one notice key, or null when nothing
 * fails. Each form check takes its fields in a fixed order and returns at the first failure, so a
 * later fault stays unreported until the earlier ones are gone. No state is kept between calls,
 * and the keys are string literals, which the caller must not free.
 */
#include "hub/AccountRules.h"

#include <algorithm>

namespace pq::account {

namespace {

constexpr size_t kMaxMailLength = 64;

bool asciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Letters, digits and punctuation: the printable ASCII characters but the blank.
bool asciiGraphic(char c) {
    // Bytes from 0x80 up fail whether char is signed or not: a signed one is negative and misses
    // the lower bound, an unsigned one misses the upper.
    return c > ' ' && c < 0x7f;
}

/// The key for an empty input, the other for one that is not letters and digits.
const char* alphaNumCheck(std::string_view text, const char* emptyKey) {
    if (text.empty()) return emptyKey;
    if (!isAlphaNum(text)) return "E_STR_INPUT_NUM_OR_ALPA";
    return nullptr;
}

} // namespace

bool isAlphaNum(std::string_view text) {
    // The test for empty text is needed because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), asciiLetterOrDigit);
}

bool IsValidEmail(std::string_view text) {
    if (text.empty() || text.size() > kMaxMailLength) return false;
    if (!std::all_of(text.begin(), text.end(), asciiGraphic)) return false;
    if (std::count(text.begin(), text.end(), '@') != 1) return false;
    const size_t at = text.find('@');
    if (at == 0) return false;
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot < at + 2) return false;
    const size_t tail = text.size() - dot - 1;
    return tail >= 2 && tail <= 4;
}

const char* checkLogin(std::string_view account, std::string_view password) {
    if (const char* key = alphaNumCheck(account, "E_STR_ACCOUT_INPUT_EMPTY")) return key;
    return alphaNumCheck(password, "E_STR_PWD_INPUT_EMPTY");
}

const char* checkRegistration(const Registration& form) {
    if (const char* key = alphaNumCheck(form.account, "E_STR_ACCOUT_INPUT_EMPTY")) return key;
    if (const char* key = alphaNumCheck(form.password, "E_STR_PWD_INPUT_EMPTY")) return key;
    if (const char* key = alphaNumCheck(form.confirmation, "E_STR_PWD_INPUT_EMPTY")) return key;
    if (form.password != form.confirmation) return "E_STR_PWD_NOT_SAME";
    // Returns before the mail is looked at, so whatever that field holds is ignored.
    if (form.withoutMail) return nullptr;
    if (form.mail.empty()) return "E_STR_MAIL_INPUT_EMPTY";
    if (!IsValidEmail(form.mail)) return "E_STR_MAIL_INPUT_ERROR";
    return nullptr;
}

const char* checkChangePassword(std::string_view oldPassword, std::string_view newPassword,
                                std::string_view confirmation) {
    if (const char* key = alphaNumCheck(oldPassword, "E_STR_INPUT_OLD_PASSWORD")) return key;
    if (const char* key = alphaNumCheck(newPassword, "E_STR_INPUT_NEW_PASSWORD")) return key;
    if (const char* key = alphaNumCheck(confirmation, "E_STR_INPUT_NEW_PASSWORD")) return key;
    if (newPassword != confirmation) return "E_STR_PWD_NOT_SAME";
    return nullptr;
}

const char* checkFindPassword(std::string_view mail) {
    if (mail.empty()) return "E_STR_MAIL_INPUT_EMPTY";
    if (mail.find('@') == std::string_view::npos) return "E_STR_MAIL_INPUT_ERROR";
    return nullptr;
}

} // namespace pq::account
