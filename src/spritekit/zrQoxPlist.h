#pragma once
/// The per-language property list: entries keyed by path fragments that turn a picture path into
/// a composed node (a stretched background and a localized label) instead of a pre-rendered
/// picture. The first key, in ascending byte order, that occurs anywhere in a path is its entry;
/// the language suffix ("_" + language) and the character before it are left out of the path
/// first. Loaded once at start by the global state; UI thread only.
#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One entry as read for a path.
struct tagItemProperty {
    std::string key;
    /// Non-zero: the background is a nine-slice picture stretched to the size.
    int enableScale = 1;
    /// Size of the composed node, pixels.
    float width = 0, height = 0;
    std::string text;
    float fontHeight = 0;
    std::string fontType;
    eng::Color3B textColor{0, 0, 0};
    /// Folder prefix of the backgrounds, then the background of each state.
    std::string useSpritePath, useSpriteNormal, useSpriteSelect, useSpriteDisable;
    std::string resved1, resved2, resved3;
};

/// Sets the mode flag and forgets the loaded list; with a path, loads that property list.
void setOpenLeastFileMode(bool flag, std::optional<std::string_view> path = std::nullopt);
/// Whether the mode is on and a list is loaded.
bool isQoxPlistActive();
/// Fills the record for a picture path; false when no entry matches (or none is loaded).
bool getPropretyByFilePath(std::string_view path, tagItemProperty& property);
std::vector<std::string> getQoxPlistAllKeys();
/// The name the entries are matched against (the path without its language suffix).
std::string qoxPlistLookupName(std::string_view path);

/// The concatenation of two texts (screens build paths with it).
std::string Strcat(std::string_view a, std::string_view b);
