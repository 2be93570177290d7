/*
 * Puts the sleep and touch toys into a built house, beds first and bedroom props after.
 */
#include "content/house/Bedtime.h"

#include "content/house/Furnishings.h"

namespace content {

void PlaceBedtime(HouseLayout& house) {
    PlaceBeds(house);
    PlaceBedroomProps(house);
}

}  // namespace content
