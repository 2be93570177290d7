/*
 * Passes each request to the base class first, then plays the adult animator state for it or hands
 * it to a shared base routine such as ShowEating; ON_TRICYCLE starts no state of its own here.
 */
#include "characters/AdultAnimations.h"

void AdultAnimations::ShowAnimation(CharacterAnimation animation) {
    CharacterAnimationsBase::ShowAnimation(animation);
    switch (animation) {
        case CharacterAnimation::IDLE: Play("Adult Idle"); break;
        case CharacterAnimation::EATING: ShowEating(); break;
        case CharacterAnimation::SURPRISE: ShowSurprise("Adult Surprise"); break;
        case CharacterAnimation::WALK: Play("Adult Walking"); break;
        case CharacterAnimation::SIT_DOWN: Play("Adult Idle Sit"); break;
        case CharacterAnimation::ON_TRICYCLE: break;
        case CharacterAnimation::SLEEP: Play("Adult Sleeping"); break;
        case CharacterAnimation::DRESS: ShowWearing("Adult Wearing"); break;
    }
}
