/*
 * Each request goes to the base class first, then the switch picks the kids' animator state.
 * Eating, surprise and dressing run through inherited helpers instead of a direct Play, the last
 * two with the kids' state name passed in.
 */
#include "characters/KidAnimations.h"

void KidAnimations::ShowAnimation(CharacterAnimation animation) {
    CharacterAnimationsBase::ShowAnimation(animation);
    switch (animation) {
        case CharacterAnimation::IDLE: Play("Kid Idle"); break;
        case CharacterAnimation::EATING: ShowEating(); break;
        case CharacterAnimation::SURPRISE: ShowSurprise("Kid Surprise"); break;
        case CharacterAnimation::WALK: Play("Kid Walking"); break;
        case CharacterAnimation::SIT_DOWN: Play("Kid Idle Sit"); break;
        case CharacterAnimation::ON_TRICYCLE: Play("Kid Trycicle"); break;
        case CharacterAnimation::SLEEP: Play("Kid Sleeping"); break;
        case CharacterAnimation::DRESS: ShowWearing("Kid Wearing"); break;
    }
}
