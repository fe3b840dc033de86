#pragma once
/// One-line calls of static Java methods for the bridges: texts and ints go in, a text, a
/// number, a flag or a character array comes out. Each call looks the method up, converts the
/// arguments, calls, clears any Java exception and releases every local reference, so that a
/// worker thread that calls often leaks nothing. A result is empty when the call could not be
/// made, and the caller then uses its fixed fallback.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace pq::jni {

/// One argument: a text (passed as a new Java string) or an int.
struct Arg {
    Arg(std::string_view text) : isText(true), text(text) {}
    Arg(const std::string& text) : isText(true), text(text) {}
    Arg(const char* text) : isText(true), text(text ? text : "") {}
    Arg(int32_t value) : isText(false), value(value) {}

    bool isText;
    std::string_view text;
    int32_t value = 0;
};

/// A method returning nothing; true when it was called and threw nothing.
bool callStaticVoid(const char* className, const char* method, const char* signature,
                    std::initializer_list<Arg> args = {});
/// A method returning an object that must be a string.
std::optional<std::string> callStaticText(const char* className, const char* method,
                                          const char* signature);
/// A method returning char[].
std::optional<std::u16string> callStaticChars(const char* className, const char* method,
                                              const char* signature);
std::optional<int64_t> callStaticLong(const char* className, const char* method,
                                      const char* signature);
std::optional<bool> callStaticBool(const char* className, const char* method,
                                   const char* signature);

/// Whether the bridge has a virtual machine to call (false on the desktop).
bool available();

} // namespace pq::jni
