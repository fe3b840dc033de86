#pragma once
/// The one rule for names that come from outside (the server, a file list, a pack): read with
/// "\" as "/", a name that has a ".." segment could leave the directory it is meant for, and
/// an absolute name leaves it outright. Resolution and every writer check names here.
#include <string_view>

namespace pq {

/// True when the name, with "\" read as "/", has a segment that is exactly "..".
bool hasParentSegment(std::string_view name);

/// True for a non-empty relative name (no leading "/" or "\") without a ".." segment.
bool isContainedName(std::string_view name);

} // namespace pq
