// HairStyles: the haircuts and beards of the family, each a maker that builds one cut in a
// given colour on a head of radius `r` whose centre is `r` above the head group's origin (the
// neck). The member files choose six cuts each (the baby two) and the father's three beards.
#pragma once

#include "content/characters/FigureKit.h"

namespace content::hair {

using figure::VariantMaker;

VariantMaker Crop(float r);       // short, close to the head
VariantMaker SidePart(float r);   // short with a swept fringe
VariantMaker Spiky(float r);      // short spikes on top
VariantMaker Curly(float r);      // a crown of round curls
VariantMaker Mohawk(float r);     // a ridge from front to back
VariantMaker Mop(float r);        // a round mop with a full fringe
VariantMaker Bob(float r);        // chin length, straight
VariantMaker Long(float r);       // down past the shoulders
VariantMaker Ponytail(float r);   // tied at the back
VariantMaker Bun(float r);        // a round bun on top
VariantMaker Pigtails(float r);   // two bunches at the sides
VariantMaker Tuft(float r);       // the baby's single curl
VariantMaker Fuzz(float r);       // the baby's soft fuzz

VariantMaker Moustache(float r);
VariantMaker Goatee(float r);
VariantMaker FullBeard(float r);

}  // namespace content::hair
