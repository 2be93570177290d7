#include "content/house/Furnishings.h"

namespace content {

void PlaceWearables(HouseLayout&) {}

}  // namespace content
