// Animation requests, blinking, eating, surprise and dressing, and the face across disabling.
#include "characters/CharacterRig.h"

namespace characters_test {
namespace {

class CharacterAnimationsTest : public CharacterRig {
protected:
    // A blink is read from the vertical scale of the normal eyes: 1 is fully open, and less means
    // they are shutting or opening.
    static float EyeHeight(const Person& p) { return p.eyesNormal->transform()->localScale().y; }
    // Steps until the normal eyes start to shut, at most `seconds`; false if they never do.
    bool StepUntilBlink(const Person& p, float seconds) {
        // The world runs 60 steps a second, so 4.1 s allows about 246 steps. The search stops at
        // the first step below 0.99, which leaves the caller in the middle of the blink.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            world.Step();
            if (EyeHeight(p) < 0.99f) return true;
        }
        return false;
    }
};

using A = CharacterAnimation;

// Which state each kind plays for each request; empty: the pose it had stays.
struct Mapping {
    const char* kind;
    A request;
    const char* state;
};

TEST_F(CharacterAnimationsTest, EachKindPlaysItsOwnStateForEachRequestAndSitsOnlyWhenAskedTo) {
    const Mapping rows[] = {
        {"Adult", A::IDLE, "Adult Idle"},       {"Adult", A::WALK, "Adult Walking"},
        {"Adult", A::SIT_DOWN, "Adult Idle Sit"}, {"Adult", A::SLEEP, "Adult Sleeping"},
        {"Adult", A::ON_TRICYCLE, ""},          {"Adult", A::EATING, ""},
        {"Kid", A::IDLE, "Kid Idle"},           {"Kid", A::WALK, "Kid Walking"},
        {"Kid", A::SIT_DOWN, "Kid Idle Sit"},   {"Kid", A::ON_TRICYCLE, "Kid Trycicle"},
        {"Kid", A::SLEEP, "Kid Sleeping"},      {"Kid", A::EATING, ""},
        {"Baby", A::IDLE, "Baby Idle"},         {"Baby", A::WALK, ""},
        {"Baby", A::SIT_DOWN, ""},              {"Baby", A::SLEEP, "Baby Sleeping"},
        {"Cat", A::IDLE, "Cat Idle"},           {"Cat", A::EATING, "Cat Eating"},
        {"Cat", A::SIT_DOWN, "Cat Idle Sit"},   {"Cat", A::SLEEP, "Cat Sleeping"},
        {"Cat", A::WALK, ""},                   {"Cat", A::DRESS, ""},
    };
    float x = 2.0f;
    for (const Mapping& row : rows) {
        const std::string kind = row.kind;
        SCOPED_TRACE(kind + " " + CharacterAnimationName(row.request));
        // Each row adds a new character 2 units further along, starting at x = 4, so those of
        // earlier rows are not in the way.
        const Vector3 at{x += 2.0f, 0.0f, 0.0f};
        Person p = kind == "Adult" ? MakePerson<AdultAnimations>("Adult", CharacterType::Adult_Male, at)
                   : kind == "Kid" ? MakePerson<KidAnimations>("Kid", CharacterType::Kid_Male, at)
                   : kind == "Baby" ? MakePerson<BabyAnimations>("Baby", CharacterType::Baby, at)
                                    : MakePerson<CatAnimations>("Cat", CharacterType::Cat, at);
        world.Step();
        p.animator->Play("Adult Surprise");  // a pose no request below asks for
        // Starts from the opposite of what is expected, so a request that leaves the flag alone
        // fails. A walk begins with true and must end with false; sitting down begins with false
        // and must end with true.
        p.character->isSitting = row.request != A::SIT_DOWN;

        p.animations->ShowAnimation(row.request);
        EXPECT_EQ(p.state(), *row.state ? row.state : "Adult Surprise");
        EXPECT_EQ(p.character->isSitting, row.request == A::SIT_DOWN);
        // The request is recorded even when the kind has no state for it, as with the adult on a
        // tricycle.
        EXPECT_EQ(p.animations->actualAnimation, row.request);
    }
}

TEST_F(CharacterAnimationsTest, EyesBlinkEveryTwoToFourSecondsAndARequestRestartsTheWait) {
    Person father = MakeFather();
    world.Step();
    // Four seconds is the longest wait, and 0.1 s is added as a margin.
    ASSERT_TRUE(StepUntilBlink(father, 4.1f));
    // The request arrives while the eyes are already shutting, which is why they have to spring
    // back to full height.
    father.animations->ShowAnimation(A::IDLE);
    EXPECT_FLOAT_EQ(EyeHeight(father), 1.0f);  // opened at once
    // A fresh wait of at least two seconds, then the blink comes back, again and again.
    EXPECT_FALSE(StepUntilBlink(father, 1.95f));
    // Together with the 1.95 s above this makes 4.05 s, just past the longest wait.
    EXPECT_TRUE(StepUntilBlink(father, 2.1f));
    for (int blink = 0; blink < 3; ++blink) {
        world.StepSeconds(0.25f);  // the blink is over: shut and open again in 0.1 s
        EXPECT_FLOAT_EQ(EyeHeight(father), 1.0f);
        // With the 0.25 s above, this ends 1.95 s after the blink began, still short of the
        // two-second minimum; the next 2.1 s reach 4.05 s.
        EXPECT_FALSE(StepUntilBlink(father, 1.7f));
        EXPECT_TRUE(StepUntilBlink(father, 2.1f));
    }
}

TEST_F(CharacterAnimationsTest, AHumanEatsWithItsMouthAndEyesOnlyForOnePointSixSeconds) {
    Person father = MakeFather();
    world.Step();
    father.animations->ShowAnimation(A::EATING);
    // Eating has no body state for an adult, so the idle pose goes on and only the face changes.
    EXPECT_EQ(father.state(), "Adult Idle");
    EXPECT_TRUE(father.eyesSmile->activeSelf());
    EXPECT_FALSE(father.eyesNormal->activeSelf());
    int opened = 0;
    bool wasOpen = false;
    for (int frame = 0; frame < 90; ++frame) {
        world.Step();
        const bool open = father.mouth->activeSelf();
        // Counts changes from closed to open, not open frames. Ninety steps are 1.5 s, long enough
        // for all four openings; the 0.2 s below then passes the end at 1.6 s.
        opened += open && !wasOpen ? 1 : 0;
        wasOpen = open;
    }
    EXPECT_EQ(opened, 4);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(father.mouth->activeSelf());
    EXPECT_TRUE(father.eyesNormal->activeSelf());
    EXPECT_FALSE(father.eyesSmile->activeSelf());
}

TEST_F(CharacterAnimationsTest, ACharacterWithoutAMouthIgnoresEatingAndTheCatKeepsItsEyes) {
    // The final false builds her without a mouth, so both the request and the direct call to show
    // it must do nothing.
    Person mute = MakePerson<AdultAnimations>("Mother", CharacterType::Adult_Female, {8.0f, 0.0f, 0.0f}, false);
    Person cat = MakePerson<CatAnimations>("Cat", CharacterType::Cat, {11.0f, 0.0f, 0.0f});
    world.Step();
    mute.animations->ShowAnimation(A::EATING);
    mute.animations->SetMouthVisible(true);
    cat.animations->ShowAnimation(A::EATING);
    EXPECT_TRUE(mute.eyesNormal->activeSelf());
    EXPECT_TRUE(cat.eyesNormal->activeSelf());
    // The cat does have a mouth, but for a cat eating is a body state and leaves the face alone.
    EXPECT_FALSE(cat.mouth->activeSelf());
}

TEST_F(CharacterAnimationsTest, ASurpriseKeepsTheCharacterBusyUntilItIsIdleAgain) {
    Person father = MakeFather();
    world.Step();
    father.animations->ShowAnimation(A::SURPRISE);
    // Busy begins with the request, before the surprise pose is seen.
    EXPECT_TRUE(father.interactable->GetBusy());
    world.StepSeconds(0.45f);
    // The pose follows about half a second later: at 0.45 s the idle still plays, at 0.55 s the
    // surprise is on.
    EXPECT_EQ(father.state(), "Adult Idle");
    EXPECT_TRUE(father.eyesNormal->activeSelf());
    world.StepSeconds(0.1f);
    EXPECT_EQ(father.state(), "Adult Surprise");
    EXPECT_EQ(father.animations->actualAnimation, A::SURPRISE);
    EXPECT_TRUE(father.eyesSurprise->activeSelf());
    EXPECT_FALSE(father.eyesNormal->activeSelf());

    // The wait is the length of the idle that played at the request (2 s), not the surprise's.
    Grab(world.ScreenPointOf(father.root->transform()->position() + Vector3(0.0f, 0.15f, -0.25f)), 3);
    // A busy character cannot be picked up: a finger moving on its body must start no drag.
    EXPECT_FALSE(father.interactable->DragAndDrop->IsDragging);
    world.Release(1);
    // About half a second of delay and the 2 s wait end near 2.5 s. This step stops a little
    // before that and the next one goes just past it.
    world.StepSeconds(kIdleSeconds - 0.2f);
    EXPECT_TRUE(father.interactable->GetBusy());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(father.interactable->GetBusy());
    EXPECT_EQ(father.state(), "Adult Idle");
    EXPECT_EQ(father.animations->actualAnimation, A::IDLE);
    EXPECT_TRUE(father.eyesNormal->activeSelf());
    EXPECT_FALSE(father.eyesSurprise->activeSelf());
}

TEST_F(CharacterAnimationsTest, DressingLastsThreeTenthsLongerAndLeavesTheEyesAlone) {
    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {9.5f, 0.0f, 0.0f});
    world.Step();
    // The smile is put on before the request, so the later checks show that dressing neither
    // changes the eyes nor resets them at the end.
    son.animations->ShowEyesSmile();
    son.animations->ShowAnimation(A::DRESS);
    world.StepSeconds(0.55f);
    EXPECT_EQ(son.state(), "Kid Wearing");
    EXPECT_TRUE(son.eyesSmile->activeSelf());
    // The expected end is 0.5 + 2 + 0.3 = 2.8 s. This stops at 2.7 s, still busy, and the next
    // step reaches 2.9 s.
    world.StepSeconds(kIdleSeconds + 0.3f - 0.15f);
    EXPECT_TRUE(son.interactable->GetBusy());
    world.StepSeconds(0.2f);
    EXPECT_FALSE(son.interactable->GetBusy());
    EXPECT_EQ(son.state(), "Kid Idle");
    EXPECT_TRUE(son.eyesSmile->activeSelf());
}

TEST_F(CharacterAnimationsTest, DisablingAndEnablingRestoresTheFaceAndRepeatsTheRequest) {
    Person father = MakeFather();
    world.Step();
    father.animations->ShowAnimation(A::SLEEP);
    // Smile and mouth are set after the sleep request, so the face to restore is one chosen
    // separately and not simply what the request left behind.
    father.animations->ShowEyesSmile();
    father.animations->SetMouthVisible(true);
    father.animations->SetEnabled(false);
    // Meanwhile something else changes the face and the pose.
    father.eyesSmile->SetActive(false);
    // These changes go straight to the objects, past the animation component, so the face and pose
    // it brings back must come from what it kept itself.
    father.eyesNormal->SetActive(true);
    father.mouth->SetActive(false);
    father.animator->Play("Adult Idle");

    father.animations->SetEnabled(true);
    EXPECT_TRUE(father.eyesSmile->activeSelf());
    EXPECT_FALSE(father.eyesNormal->activeSelf());
    EXPECT_TRUE(father.mouth->activeSelf());
    // The last request is played again on enabling; otherwise the idle pose set meanwhile would
    // stay.
    EXPECT_EQ(father.state(), "Adult Sleeping");
    EXPECT_EQ(father.animations->actualAnimation, A::SLEEP);
}

TEST_F(CharacterAnimationsTest, TheFirstEnablingShowsTheInitialAnimationWithTheSceneFace) {
    Person father = MakePerson<AdultAnimations>("Father", CharacterType::Adult_Male, {9.5f, 0.0f, 0.0f}, true,
                                                A::SIT_DOWN);
    world.Step();
    // The test makes no request of its own, so the pose can come only from the initial animation
    // given above. SIT_DOWN also differs from the usual idle, which would otherwise pass
    // unnoticed.
    EXPECT_EQ(father.state(), "Adult Idle Sit");
    EXPECT_TRUE(father.character->isSitting);
    // The eyes and mouth stay as built: this sitting pose brings no smile, unlike being captured
    // by a seat.
    EXPECT_TRUE(father.eyesNormal->activeSelf());
    EXPECT_FALSE(father.eyesSmile->activeSelf());
    EXPECT_FALSE(father.mouth->activeSelf());
}

}  // namespace
}  // namespace characters_test
