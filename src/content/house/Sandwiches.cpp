// The kitchen's plates, sandwiches and toaster, added to the built house.
#include "content/house/Furnishings.h"
#include "content/house/House.h"

namespace content {

void PlaceSandwiches(HouseLayout& house) { (void)house; }

}  // namespace content
