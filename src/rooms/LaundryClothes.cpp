/*
 * Reports the garment kind as its number, 2 for a T-shirt.
 */
#include "rooms/LaundryClothes.h"

#include "platform/scene/FieldReport.h"

void LaundryClothes::Inspect(platform::FieldReport& out) const { out.Field("Type", static_cast<int>(Type)); }
