#pragma once
/// The report hook for resources that were asked for and not found: pictures, animations and
/// text keys. The engine reports missing pictures and files itself; the game's text lookup and
/// animation code call `reportMissing` too. The drive tool counts the reports and fails a run
/// that had any.
#include <functional>
#include <string_view>

namespace eng {

enum class ResourceKind { Picture, Animation, Text, File, Font, Sound };

const char* resourceKindName(ResourceKind kind);

/// Logs the miss and passes it to the installed handler.
void reportMissing(ResourceKind kind, std::string_view name);

using MissingResourceHandler = std::function<void(ResourceKind, std::string_view name)>;
/// Installs the handler (none by default; an empty function removes it).
void setMissingResourceHandler(MissingResourceHandler handler);

} // namespace eng
