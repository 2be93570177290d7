// The bathroom's washing things, added to the built house.
#include "content/house/Furnishings.h"
#include "content/house/House.h"

namespace content {

void PlaceBathroom(HouseLayout& house) { (void)house; }

}  // namespace content
