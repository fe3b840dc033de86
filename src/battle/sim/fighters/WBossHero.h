#pragma once
/// The fighter of boss-map and world-boss battles, on the character base.
#include "battle/sim/WChara.h"

class WBossHero : public WChara {};
