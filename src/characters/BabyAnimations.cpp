#include "characters/BabyAnimations.h"

// The baby neither walks, sits nor rides: those requests keep its pose (a sit still counts as
// sitting).
void BabyAnimations::ShowAnimation(CharacterAnimation animation) {
    CharacterAnimationsBase::ShowAnimation(animation);
    switch (animation) {
        case CharacterAnimation::IDLE: Play("Baby Idle"); break;
        case CharacterAnimation::EATING: ShowEating(); break;
        case CharacterAnimation::SURPRISE: ShowSurprise("Baby Surprise"); break;
        case CharacterAnimation::WALK:
        case CharacterAnimation::SIT_DOWN:
        case CharacterAnimation::ON_TRICYCLE: break;
        case CharacterAnimation::SLEEP: Play("Baby Sleeping"); break;
        case CharacterAnimation::DRESS: ShowWearing("Baby Wearing"); break;
    }
}
