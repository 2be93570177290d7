#include "content/house/Furnishings.h"

namespace content {

void PlaceFoodAndClothes(HouseLayout&) {}

}  // namespace content
