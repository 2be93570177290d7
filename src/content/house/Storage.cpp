#include "content/house/Furnishings.h"

namespace content {

void PlaceStorage(HouseLayout&) {}

}  // namespace content
