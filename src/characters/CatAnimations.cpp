#include "characters/CatAnimations.h"

// The cat eats with its whole body and keeps its eyes; it neither walks, rides nor dresses.
void CatAnimations::ShowAnimation(CharacterAnimation animation) {
    CharacterAnimationsBase::ShowAnimation(animation);
    switch (animation) {
        case CharacterAnimation::IDLE: Play("Cat Idle"); break;
        case CharacterAnimation::EATING: Play("Cat Eating"); break;
        case CharacterAnimation::SURPRISE: ShowSurprise("Cat Surprise"); break;
        case CharacterAnimation::SIT_DOWN: Play("Cat Idle Sit"); break;
        case CharacterAnimation::SLEEP: Play("Cat Sleeping"); break;
        case CharacterAnimation::WALK:
        case CharacterAnimation::ON_TRICYCLE:
        case CharacterAnimation::DRESS: break;
    }
}
