#pragma once
/// A treasure chest on the battlefield.
#include "engine/Sprite.h"

class WTreasure : public eng::Sprite {};
