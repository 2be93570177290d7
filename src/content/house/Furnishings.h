// Furnishings: what each game subsystem adds to the built house, after the rooms and the
// family exist: things to wear and hold, places to keep and throw away things, seats and the
// character dock, food and clothes, bedtime, cooking, washing. Each runs once from BuildHouse, before the scene is
// activated, and places its objects with PartsOfRoom.
#pragma once

namespace content {

struct HouseLayout;

void PlaceStorage(HouseLayout& house);         // piles, shelves, cupboards, bins (Storage.cpp)
void PlaceWearables(HouseLayout& house);       // hats, balloons, books, the guitar (props/Wearables.cpp)
void PlaceSeatsAndDock(HouseLayout& house);    // seats on the furniture and the dock (Seats.cpp)
void PlaceFoodAndClothes(HouseLayout& house);  // food, drinks, garments, styling tools (FoodAndClothes.cpp)
void PlaceBedtime(HouseLayout& house);         // beds, cradle, rocking chair, curtains, clocks (Bedtime.cpp)
void PlaceCooking(HouseLayout& house);         // pan, pot, stove, oven, tap, shakers, dishwasher (Cooking.cpp)
void PlaceSandwiches(HouseLayout& house);      // plates, sandwiches and the toaster (Sandwiches.cpp)
void PlaceBathroom(HouseLayout& house);        // shower, toilet, taps, towel and the rest (BathroomActivities.cpp)
void PlaceLaundry(HouseLayout& house);         // washing machine, basket and clothes line (LaundryCorner.cpp)

}  // namespace content
