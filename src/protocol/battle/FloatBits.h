#pragma once
/// Battle coordinates that travel as a float's 32-bit pattern inside an int value. The message
/// fields stay int32_t, as on the wire; these views convert them bit for bit, so every client
/// starts a shot from exactly the floats the shooter had.
#include "protocol/Columns.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace pq {

/// The float whose bit pattern is `bits`.
inline float intToFloat(int32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

/// The bit pattern of `value`.
inline int32_t floatToInt(float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// The float at `index` of a column of bit patterns; 0 when the column has no such element.
inline float floatColumnAt(const std::vector<int32_t>& column, int64_t index) {
    return intToFloat(columnAt(column, index));
}

/// A column of bit patterns for `values`.
inline std::vector<int32_t> floatBitsColumn(const std::vector<float>& values) {
    std::vector<int32_t> bits;
    bits.reserve(values.size());
    for (float v : values)
        bits.push_back(floatToInt(v));
    return bits;
}

/// Float views of a move's end position (`x`, `y`).
template <typename Self>
struct FloatMoveView {
    float xFloat() const { return intToFloat(self().x); }
    float yFloat() const { return intToFloat(self().y); }
    void setPositionFloat(float x, float y) {
        self().x = floatToInt(x);
        self().y = floatToInt(y);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

/// Float views of a shot's or fly's launch velocity and point.
template <typename Self>
struct FloatLaunchView {
    float velocityXFloat() const { return intToFloat(self().velocityX); }
    float velocityYFloat() const { return intToFloat(self().velocityY); }
    float pointXFloat() const { return intToFloat(self().pointX); }
    float pointYFloat() const { return intToFloat(self().pointY); }
    void setVelocityFloat(float x, float y) {
        self().velocityX = floatToInt(x);
        self().velocityY = floatToInt(y);
    }
    void setPointFloat(float x, float y) {
        self().pointX = floatToInt(x);
        self().pointY = floatToInt(y);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

/// Float views of the fighters' position columns (`curPositionX`, `curPositionY`).
template <typename Self>
struct FloatPlacementView {
    float curPositionXFloat(int64_t index) const {
        return floatColumnAt(self().curPositionX, index);
    }
    float curPositionYFloat(int64_t index) const {
        return floatColumnAt(self().curPositionY, index);
    }
    void setCurPositionsFloat(const std::vector<float>& xs, const std::vector<float>& ys) {
        self().curPositionX = floatBitsColumn(xs);
        self().curPositionY = floatBitsColumn(ys);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

/// Float views of the monsters' position columns (`guaiCurPositionX`, `guaiCurPositionY`).
template <typename Self>
struct FloatGuaiPlacementView {
    float guaiCurPositionXFloat(int64_t index) const {
        return floatColumnAt(self().guaiCurPositionX, index);
    }
    float guaiCurPositionYFloat(int64_t index) const {
        return floatColumnAt(self().guaiCurPositionY, index);
    }
    void setGuaiCurPositionsFloat(const std::vector<float>& xs, const std::vector<float>& ys) {
        self().guaiCurPositionX = floatBitsColumn(xs);
        self().guaiCurPositionY = floatBitsColumn(ys);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace pq
