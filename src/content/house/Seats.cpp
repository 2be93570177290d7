#include "content/house/Furnishings.h"

namespace content {

void PlaceSeatsAndDock(HouseLayout&) {}

}  // namespace content
