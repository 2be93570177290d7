// LaundryClothes: a piece of washing (a dress, socks, a T-shirt) that goes between the laundry
// basket and the clothes line. Its kind of garment picks the look it has on the line.
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

enum class LaundryClothesType : std::int32_t {
    DRESS = 0,
    SOCKS = 1,
    TSHIRT = 2,
};

class LaundryClothes : public platform::Component {
public:
    LaundryClothesType Type = LaundryClothesType::DRESS;

    void Inspect(platform::FieldReport& out) const override;
};
