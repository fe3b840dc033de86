/*
 * Judges a name as text alone, without touching the file system, by cutting it at slashes of both
 * kinds.
 */
#include "core/ResourceName.h"

namespace pq {

bool hasParentSegment(std::string_view name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole segment counts: "a/..\b" is refused, "a..b/c" passes.
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool isContainedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    return !hasParentSegment(name);
}

} // namespace pq
