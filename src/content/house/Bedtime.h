// Bedtime: the bedrooms' sleep and touch toys, added to the built house by PlaceBedtime: the
// beds, the cradle, the rocking chair and the cuddly toys (Beds.cpp); the curtains with their
// sunbeams, the tap lamps, the alarm clocks, the wardrobe and the closet (BedroomProps.cpp).
#pragma once

namespace content {

struct HouseLayout;

inline constexpr int kParentsBedroom = 3;
inline constexpr int kChildrensBedroom = 4;

void PlaceBeds(HouseLayout& house);
void PlaceBedroomProps(HouseLayout& house);

}  // namespace content
