#pragma once
/// A reference-counted box for one value, so that plain values can live in containers of
/// engine objects (the animation pool keys its entries with boxed identifiers).
#include "engine/Ref.h"

#include <utility>

template <typename T>
class zrQoxNorData : public eng::Ref {
public:
    static eng::Ptr<zrQoxNorData> create(T value) {
        return eng::Ptr<zrQoxNorData>::adopt(new zrQoxNorData(std::move(value)));
    }
    const T& getValue() const { return value_; }
    void setValue(T value) { value_ = std::move(value); }

private:
    explicit zrQoxNorData(T value) : value_(std::move(value)) {}
    T value_;
};
