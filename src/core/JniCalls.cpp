#include "core/JniCalls.h"

#include "core/JniBridge.h"

#include <vector>

namespace pq::jni {

using jovcommon::JniBridge;
using jovcommon::JniBridgeMethodInfo;

namespace {

// Looks the method up and hands it to `call`; the lookup's reference is released afterwards.
template <typename Call>
auto withMethod(const char* className, const char* method, const char* signature, Call call)
    -> decltype(call(std::declval<JniBridgeMethodInfo&>())) {
    JniBridgeMethodInfo info;
    if (!JniBridge::getStaticMethodInfo(info, className, method, signature)) return {};
    auto result = call(info);
    if (JniBridge::clearException(info.env, method)) result = {};
    JniBridge::release(info);
    return result;
}

} // namespace

bool available() {
    return JniBridge::getJavaVM() != nullptr;
}

bool callStaticVoid(const char* className, const char* method, const char* signature,
                    std::initializer_list<Arg> args) {
    auto called = withMethod(
        className, method, signature, [&](JniBridgeMethodInfo& info) -> std::optional<bool> {
            std::vector<jvalue> values;
            std::vector<jstring> texts;
            bool madeAll = true;
            for (const Arg& arg : args) {
                jvalue value{};
                if (arg.isText) {
                    value.l = JniBridge::cStringToJString(info, arg.text);
                    if (!value.l) madeAll = false;
                    texts.push_back(static_cast<jstring>(value.l));
                } else {
                    value.i = arg.value;
                }
                values.push_back(value);
            }
            if (madeAll)
                info.env->CallStaticVoidMethodA(info.classID, info.methodID, values.data());
            for (jstring text : texts)
                if (text) info.env->DeleteLocalRef(text);
            if (!madeAll) return std::nullopt;
            return true;
        });
    return called.value_or(false);
}

std::optional<std::string> callStaticText(const char* className, const char* method,
                                          const char* signature) {
    return withMethod(
        className, method, signature, [](JniBridgeMethodInfo& info) -> std::optional<std::string> {
            jobject object = info.env->CallStaticObjectMethod(info.classID, info.methodID);
            if (info.env->ExceptionCheck() || !object) return std::nullopt;
            jclass stringClass = info.env->FindClass("java/lang/String");
            std::optional<std::string> text;
            if (stringClass && info.env->IsInstanceOf(object, stringClass))
                text = JniBridge::jstring2string(static_cast<jstring>(object));
            if (stringClass) info.env->DeleteLocalRef(stringClass);
            info.env->DeleteLocalRef(object);
            return text;
        });
}

std::optional<std::u16string> callStaticChars(const char* className, const char* method,
                                              const char* signature) {
    return withMethod(className, method, signature,
                      [](JniBridgeMethodInfo& info) -> std::optional<std::u16string> {
                          auto array = static_cast<jcharArray>(
                              info.env->CallStaticObjectMethod(info.classID, info.methodID));
                          if (info.env->ExceptionCheck() || !array) return std::nullopt;
                          jsize length = info.env->GetArrayLength(array);
                          std::u16string chars(static_cast<size_t>(length), u'\0');
                          if (length > 0)
                              info.env->GetCharArrayRegion(array, 0, length,
                                                           reinterpret_cast<jchar*>(chars.data()));
                          info.env->DeleteLocalRef(array);
                          return chars;
                      });
}

std::optional<int64_t> callStaticLong(const char* className, const char* method,
                                      const char* signature) {
    return withMethod(className, method, signature,
                      [](JniBridgeMethodInfo& info) -> std::optional<int64_t> {
                          return static_cast<int64_t>(
                              info.env->CallStaticLongMethod(info.classID, info.methodID));
                      });
}

std::optional<bool> callStaticBool(const char* className, const char* method,
                                   const char* signature) {
    return withMethod(
        className, method, signature, [](JniBridgeMethodInfo& info) -> std::optional<bool> {
            return info.env->CallStaticBooleanMethod(info.classID, info.methodID) == JNI_TRUE;
        });
}

} // namespace pq::jni
