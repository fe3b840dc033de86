/*
 * Maps gem kinds and hole numbers to each other and turns gem grades into prices. The two switches
 * mirror each other and answer 0 outside their three pairs, so a new pair has to go into both.
 */
#include "protocol/strengthen/GemHoles.h"

namespace pq::gem_holes {

int32_t holeForGemKind(int32_t kind) {
    switch (kind) {
    case kAttackGemKind: return kAttackHole;
    case kDefendGemKind: return kDefendHole;
    case kSpecialGemKind: return kSpecialHole;
    default: return 0;
    }
}

int32_t gemKindForHole(int32_t hole) {
    switch (hole) {
    case kAttackHole: return kAttackGemKind;
    case kDefendHole: return kDefendGemKind;
    case kSpecialHole: return kSpecialGemKind;
    default: return 0;
    }
}

bool isGem(int32_t kind, int32_t subKind) {
    if (kind == kAttackGemKind || kind == kDefendGemKind) {
        return subKind >= 1 && subKind <= 4;
    }
    return kind == kSpecialGemKind && subKind >= 1 && subKind <= 3;
}

int64_t inlayPrice(std::span<const int32_t> grades, int32_t pricePerGrade) {
    // Summed in 64 bits, so the grades cannot wrap an int32_t. Grades 2 and 3 at 500 gold cost
    // 2500; no gems cost 0.
    int64_t sum = 0;
    for (const int32_t grade : grades) {
        sum += grade;
    }
    return sum * pricePerGrade;
}

int64_t removalFee(int32_t grade) {
    return static_cast<int64_t>(grade) * kRemovalFeePerGrade;
}

} // namespace pq::gem_holes
