// The kitchen's cooking, added to the built house.
#include "content/house/Furnishings.h"
#include "content/house/House.h"

namespace content {

void PlaceCooking(HouseLayout& house) { (void)house; }

}  // namespace content
