#include "content/house/Furnishings.h"

namespace content {

void PlaceBedtime(HouseLayout&) {}

}  // namespace content
