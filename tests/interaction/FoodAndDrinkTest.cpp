// Eating, drinking and pouring: food at a grown-up's head opens the mouth with one voice per
// hover and is eaten when let go there; the baby and the cat refuse it; a glass at a mouth is
// drunk down; a jug pours three glasses that can take its drink; a surprising toy widens eyes.
#include <vector>

#include "characters/CharacterRig.h"
#include "interaction/IServingEvents.h"
#include "interaction/InteractableDrinkable.h"
#include "interaction/InteractableEdible.h"
#include "interaction/InteractableServing.h"
#include "interaction/Jug.h"
#include "interaction/ServingReceiver.h"
#include "interaction/SetSurpriseEyes.h"

namespace characters_test {
namespace {

// A role that holds its object where it is (a shelf behind a closed door).
class LockedRole : public InteractableRole {
protected:
    // Refusing the drag is this role's whole effect. The property hook below stays empty, so a
    // test that adds the role changes nothing else about the object.
    bool CanBeDragged() const override { return false; }
    void FillRoleProperty(::Interactable&) override {}
};

// Plays the part of the drag system itself: tests call a receiver's OnDraggingOver, OnDragExit and
// OnDragEndedOverThis by hand and step the world in between. No finger is involved, so a test that
// wants the item to count as carried has to set IsDragging on its DragAndDrop first.
class FoodAndDrinkTest : public CharacterRig {
protected:
    // SetUp stores the addresses of these clips in sounds, so they are fixture members and live as
    // long as the test. The two mouth voices get an explicit 0.3 s because a test waits for one of
    // them to run out.
    platform::AudioClip fatherMouth = testing_support::TestClip("father-open-mouth", 0.3f);
    platform::AudioClip motherMouth = testing_support::TestClip("mother-open-mouth", 0.3f);
    platform::AudioClip eating = testing_support::TestClip("eating");
    platform::AudioClip drinking = testing_support::TestClip("drinking");
    platform::AudioClip refill = testing_support::TestClip("refill");

    // The base set-up has to come first, because the lines after it write through sounds.
    void SetUp() override {
        CharacterRig::SetUp();
        sounds->FatherOpenMouth = &fatherMouth;
        sounds->MotherOpenMouth = &motherMouth;
        sounds->CharacterEating = &eating;
        sounds->CharacterDrinking = &drinking;
        sounds->OnLiquidRefill = &refill;
    }

    int VoiceStarts(const platform::AudioClip* clip) const { return VoicePlays(clip) ? 1 : 0; }

    // The step after AddComponent gives the new role a frame in the world before a test hovers or
    // releases the food.
    Item MakeFood(Vector3 at = {8.0f, 0.0f, -0.5f}) {
        Item food = MakeItem("Food", at);
        food.root->AddComponent<InteractableEdible>();
        world.Step();
        return food;
    }

    struct Glass {
        Item item;
        InteractableDrinkable* drinkable = nullptr;
        ServingReceiver* receiver = nullptr;
        GameObject* water = nullptr;
        GameObject* juice = nullptr;
    };

    // Builds a glass that is both a drinkable and a receiver of drinks. Nothing is poured in here:
    // such a glass reads a drinkAmount of 10, which the tests below treat as empty. The water and
    // juice looks hang under one content transform, so scaling that transform shows the level of
    // either.
    Glass MakeGlass(Vector3 at, bool juiceLook = true) {
        Glass g;
        g.item = MakeItem("Glass", at);
        platform::Transform* view = g.item.interactable->View->transform();
        platform::Transform* content = world.Create("Content", view)->transform();
        g.water = world.Create("Water", content);
        // With juiceLook false the glass keeps a null juiceContent, which is how the refill test
        // gets a glass that cannot show juice.
        if (juiceLook) g.juice = world.Create("Juice", content);
        g.drinkable = g.item.root->AddComponent<InteractableDrinkable>();
        g.drinkable->contentGroup = content;
        g.drinkable->waterContent = g.water;
        g.drinkable->juiceContent = g.juice;
        g.receiver = g.item.root->AddComponent<ServingReceiver>();
        g.receiver->interactable = g.item.interactable;
        g.receiver->isDrink = true;
        world.Step();
        return g;
    }

    struct JugItem {
        Item item;
        InteractableServing* serving = nullptr;
        Jug* jug = nullptr;
        GameObject* content = nullptr;
    };

    // The content hangs under the jug's view, so it tilts and moves along with the view during a
    // pour. The serving holds the drink and the tilt, while the Jug component counts the servings;
    // tests read both to tell whether a pour was spent.
    JugItem MakeJug(DrinkTypes drink) {
        JugItem j;
        j.item = MakeItem("Jug", {7.5f, 0.0f, -0.5f});
        j.content = world.Create("JugContent", j.item.interactable->View->transform());
        j.serving = j.item.root->AddComponent<InteractableServing>();
        j.serving->drinkType = drink;
        j.serving->ServingRotation = {0.0f, 0.0f, 70.0f};
        j.jug = j.item.root->AddComponent<Jug>();
        j.jug->JugContent = j.content;
        world.Step();
        return j;
    }

    // The head hears the item hover for `frames` frames.
    void HoverHead(const Item& item, const Person& p, int frames) {
        // One OnDraggingOver goes with one world step, so `frames` counts both. No exit is sent at
        // the end: the hover stays open, and a caller can carry it on with another call (45, 45
        // and then 5 frames in the drinking test) or close it with OnDragExit.
        CharacterReceiver* head = p.ReceiverAt(CharacterBodyPart::HEAD);
        for (int i = 0; i < frames; ++i) {
            head->OnDraggingOver(item.interactable);
            world.Step();
        }
    }

    // As a real drag lets go over the head: exit, then the offer.
    bool LetGoOnHead(const Item& item, const Person& p) {
        // The exit comes before the offer, so whatever the hover switched on is already undone
        // when the head decides. The result is the head's answer: true if it took the item, false
        // if the item is still the drag's to deal with.
        CharacterReceiver* head = p.ReceiverAt(CharacterBodyPart::HEAD);
        head->OnDragExit(item.interactable);
        return head->OnDragEndedOverThis(item.interactable);
    }
};

// The second hover lasts 60 frames, a full second against a 0.3 s clip. If the voice were started
// again on each frame, or whenever it ran out, it could still be playing at the end; silence with
// the mouth still open shows that the voice belongs to the start of the hover and the mouth to its
// whole length.
TEST_F(FoodAndDrinkTest, FoodAtAHeadOpensTheMouthWithOneVoicePerHoverAndCharacter) {
    Person father = MakeFather();
    Person mother = MakePerson<AdultAnimations>("Mother", CharacterType::Adult_Female, {11.0f, 0.0f, 0.0f});
    Item food = MakeFood();

    HoverHead(food, father, 2);
    EXPECT_TRUE(father.mouth->activeSelf());
    EXPECT_TRUE(VoicePlays(&fatherMouth));
    HoverHead(food, father, 60);  // the 0.3 s voice is over and is not started again
    EXPECT_FALSE(VoicePlays(&fatherMouth));
    EXPECT_TRUE(father.mouth->activeSelf());

    father.ReceiverAt(CharacterBodyPart::HEAD)->OnDragExit(food.interactable);
    EXPECT_FALSE(father.mouth->activeSelf());
    // The same food then goes to the mother and gets a voice at once, so the one-voice rule has to
    // be kept per character and hover, not once per food. Two frames leave her clip far from
    // finished, which makes the silence after the exit a real stop and not a natural end.
    HoverHead(food, mother, 2);
    EXPECT_TRUE(VoicePlays(&motherMouth));
    mother.ReceiverAt(CharacterBodyPart::HEAD)->OnDragExit(food.interactable);
    EXPECT_FALSE(VoicePlays(&motherMouth));  // taken away mid-word, the voice stops
}

TEST_F(FoodAndDrinkTest, FoodLetGoOnAGrownUpsHeadFliesIntoTheMouthAndGoesHome) {
    Person father = MakeFather();
    Item food = MakeFood();
    // Home is read before the food is moved to the head, because the last part of the test
    // compares the regrown food with this spot.
    const Vector3 home = food.interactable->GetInitialPosition();
    food.root->transform()->SetPosition({9.5f, 1.5f, -0.5f});
    food.interactable->DragAndDrop->IsDragging = true;  // as during the release of a drag

    ASSERT_TRUE(LetGoOnHead(food, father));
    food.interactable->DragAndDrop->IsDragging = false;
    EXPECT_TRUE(food.interactable->GetBusy());
    EXPECT_FALSE(food.interactable->TouchCollider->enabled());
    EXPECT_TRUE(food.interactable->Rigidbody->isKinematic());
    EXPECT_TRUE(VoicePlays(&eating));
    EXPECT_TRUE(father.eyesSmile->activeSelf());
    world.StepSeconds(0.25f);
    // The view has to be caught part of the way through shrinking. A food that vanished at once
    // would fail the lower bound, and one that had not begun to shrink would fail the upper one.
    const float halfway = food.interactable->View->transform()->localScale().x;
    EXPECT_GT(halfway, 0.05f);
    EXPECT_LT(halfway, 0.95f);

    world.StepSeconds(2.0f);  // eaten, then grown back where it started
    EXPECT_NEAR(glm::distance(food.position(), home), 0.0f, 0.05f);
    EXPECT_FALSE(food.interactable->GetBusy());
    EXPECT_TRUE(food.interactable->TouchCollider->enabled());
    EXPECT_TRUE(food.interactable->SurfaceCollider->enabled());
    EXPECT_FALSE(food.interactable->Rigidbody->isKinematic());
}

TEST_F(FoodAndDrinkTest, TheBabyAndTheCatRefuseFoodAndKeepTheirMouthsShut) {
    Person baby = MakePerson<BabyAnimations>("Baby", CharacterType::Baby, {8.0f, 0.0f, 0.0f});
    Person cat = MakePerson<CatAnimations>("Cat", CharacterType::Cat, {11.0f, 0.0f, 0.0f});
    // Both characters are offered the same food, so a refusal by the baby must also leave it not
    // busy, ready for the cat.
    Item food = MakeFood({9.5f, 0.0f, -0.5f});
    food.interactable->DragAndDrop->IsDragging = true;
    for (const Person* p : {&baby, &cat}) {
        HoverHead(food, *p, 3);
        EXPECT_FALSE(p->mouth->activeSelf()) << p->root->name;
        EXPECT_FALSE(LetGoOnHead(food, *p)) << p->root->name;
        EXPECT_FALSE(food.interactable->GetBusy());
    }
}

// Drinking takes one unit per hovered frame from a full 100: 45 frames leave 55 and a content
// height of 0.55, and 90 frames leave 10. The level stops at 10, not 0; there the content is
// hidden and the mouth shuts even though the glass is still held at it.
TEST_F(FoodAndDrinkTest, AGlassHeldAtAMouthIsDrunkDownAndEmptiesAfterNinetyFrames) {
    Person son = MakePerson<KidAnimations>("Son", CharacterType::Kid_Male, {9.5f, 0.0f, 0.0f});
    Glass glass = MakeGlass({8.0f, 0.0f, -0.5f});
    ASSERT_TRUE(glass.drinkable->Refill(DrinkTypes::WATER));
    // The wait stands between the refill and the first hover, so that the frame count starts from
    // a full glass.
    world.StepSeconds(0.6f);
    glass.item.interactable->DragAndDrop->IsDragging = true;

    HoverHead(glass.item, son, 45);
    EXPECT_EQ(glass.drinkable->drinkAmount, 55);
    EXPECT_NEAR(glass.drinkable->contentGroup->localScale().y, 0.55f, 1e-4f);
    EXPECT_TRUE(son.mouth->activeSelf());
    HoverHead(glass.item, son, 45);
    EXPECT_EQ(glass.drinkable->drinkAmount, 10);
    EXPECT_FALSE(glass.drinkable->contentGroup->gameObject()->activeSelf());
    HoverHead(glass.item, son, 5);  // empty stays empty, mouth shut
    EXPECT_EQ(glass.drinkable->drinkAmount, 10);
    EXPECT_FALSE(son.mouth->activeSelf());
}

// The baby and the cat are ruled out by what they are, the father by isSleeping alone, since an
// adult who is awake would be a drinker. Thirty hovered frames in all would have brought the level
// down to 70 had each of them drunk.
TEST_F(FoodAndDrinkTest, TheBabyTheCatAndASleeperDrinkNothing) {
    Person baby = MakePerson<BabyAnimations>("Baby", CharacterType::Baby, {8.0f, 0.0f, 0.0f});
    Person cat = MakePerson<CatAnimations>("Cat", CharacterType::Cat, {9.5f, 0.0f, 0.0f});
    Person father = MakeFather({11.0f, 0.0f, 0.0f});
    father.character->isSleeping = true;
    Glass glass = MakeGlass({8.0f, 0.0f, -0.5f});
    glass.drinkable->Refill(DrinkTypes::WATER);
    world.StepSeconds(0.6f);
    glass.item.interactable->DragAndDrop->IsDragging = true;
    for (const Person* p : {&baby, &cat, &father}) HoverHead(glass.item, *p, 10);
    EXPECT_EQ(glass.drinkable->drinkAmount, 100);
}

TEST_F(FoodAndDrinkTest, AGlassTakesARefillOnlyBelowSixtyAndOnlyOfADrinkItHasALookFor) {
    struct Case {
        int level;
        DrinkTypes drink;
        bool juiceLook;
        bool refilled;
    };
    // The first two rows sit on either side of the limit: 59 takes water, 60 does not. The other
    // three are low enough at 10 and fail on the drink instead: juice without a juice look, no
    // drink at all, and tea, for which this glass has no content.
    const Case cases[] = {{59, DrinkTypes::WATER, true, true},
                          {60, DrinkTypes::WATER, true, false},
                          {10, DrinkTypes::JUICE, false, false},
                          {10, DrinkTypes::NONE, true, false},
                          {10, DrinkTypes::TEA, true, false}};
    float x = 7.0f;
    for (const Case& c : cases) {
        // x is raised before it is used, so the glasses stand at 7.6, 8.2, 8.8 and so on. Glasses
        // from earlier rows stay in the world, and the spacing keeps them from sharing a place.
        Glass glass = MakeGlass({x += 0.6f, 0.0f, -0.5f}, c.juiceLook);
        glass.drinkable->drinkAmount = c.level;
        const bool can = glass.drinkable->CanBeRefilled();
        // Refill is called only when CanBeRefilled agrees, so at level 60 the refusal comes from
        // the level check and in the last three rows from Refill itself.
        const bool took = can && glass.drinkable->Refill(c.drink);
        EXPECT_EQ(took, c.refilled) << c.level << " " << DrinkTypesName(c.drink);
        if (!c.refilled) {
            EXPECT_EQ(glass.drinkable->drinkAmount, c.level);
            EXPECT_TRUE(glass.water->activeSelf());  // the look it had
        }
    }
}

TEST_F(FoodAndDrinkTest, AJugPoursThreeGlassesAndIsThenEmpty) {
    JugItem jug = MakeJug(DrinkTypes::JUICE);
    std::vector<Glass> glasses;
    for (int i = 0; i < 4; ++i) glasses.push_back(MakeGlass({8.0f + 0.6f * static_cast<float>(i), 0.0f, 0.5f}));

    for (std::size_t i = 0; i < glasses.size(); ++i) {
        // A pour tips the jug for 0.8 s, about 48 frames, so 60 frames let it finish and the jug
        // is free again for the next glass. The rest of the hover costs no second serving, because
        // the glass is by then at 100 and takes refills only below 60.
        for (int frame = 0; frame < 60; ++frame) {  // held over the glass for a second
            glasses[i].receiver->OnDraggingOver(jug.item.interactable);
            world.Step();
        }
        if (i == 0) {
            EXPECT_NEAR(jug.content->transform()->localScale().y, 0.5f, 1e-4f);
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(glasses[static_cast<std::size_t>(i)].drinkable->drinkAmount, 100) << i;
        EXPECT_EQ(glasses[static_cast<std::size_t>(i)].drinkable->drinkType, DrinkTypes::JUICE);
        EXPECT_TRUE(glasses[static_cast<std::size_t>(i)].juice->activeSelf());
    }
    // The fourth glass got the same full second under the jug and still reads 10, so three
    // servings are the limit.
    EXPECT_EQ(glasses[3].drinkable->drinkAmount, 10);
    EXPECT_FALSE(jug.serving->hasContent);
    EXPECT_FALSE(jug.content->activeSelf());
    EXPECT_FALSE(glasses[3].receiver->OnDragEndedOverThis(jug.item.interactable));  // never kept

    jug.jug->Refill();
    EXPECT_TRUE(jug.serving->hasContent);
    EXPECT_EQ(jug.jug->numServings, 3);
}

// The two waits add up to 0.85 s, just past the 0.8 s of the pour; the first look at 0.3 s finds
// the view lifted by more than 0.3.
TEST_F(FoodAndDrinkTest, APourTipsTheJugForPointEightSecondsAndASendHomeCutsItShort) {
    JugItem jug = MakeJug(DrinkTypes::WATER);
    Glass glass = MakeGlass({8.6f, 0.0f, 0.5f});
    glass.receiver->OnDraggingOver(jug.item.interactable);
    EXPECT_TRUE(jug.serving->IsBusy);
    world.StepSeconds(0.3f);
    EXPECT_GT(jug.item.interactable->View->transform()->localPosition().y, 0.3f);
    world.StepSeconds(0.55f);
    EXPECT_FALSE(jug.serving->IsBusy);

    // A new glass is needed for the second pour, since the first one is full and would refuse.
    // Cancelling after 0.1 s must put the view back at exactly zero without another world step, so
    // the return is a jump and not a movement.
    Glass second = MakeGlass({9.2f, 0.0f, 0.5f});
    second.receiver->OnDraggingOver(jug.item.interactable);
    world.StepSeconds(0.1f);
    jug.serving->CancelServingTransition();
    EXPECT_FALSE(jug.serving->IsBusy);
    EXPECT_EQ(jug.item.interactable->View->transform()->localPosition(), Vector3(0.0f));
}

TEST_F(FoodAndDrinkTest, AGlassItsHolderWillNotLetGoTakesNoPour) {
    JugItem jug = MakeJug(DrinkTypes::WATER);
    Glass glass = MakeGlass({8.6f, 0.0f, 0.5f});
    glass.item.root->AddComponent<LockedRole>();
    world.Step();
    // The jug's count is checked as well as the glass: the lock has to be noticed before a serving
    // is taken off, or the jug would lose a drink that no glass received.
    glass.receiver->OnDraggingOver(jug.item.interactable);
    EXPECT_EQ(glass.drinkable->drinkAmount, 10);
    EXPECT_EQ(jug.jug->numServings, 3);
}

// One hovered frame is enough to widen the mother's eyes, so the same single frame is a fair trial
// for the other two. The cat is ruled out by its type and the father by isLying. The head turns
// the toy down on release, and the exit inside LetGoOnHead brings the normal eyes back.
TEST_F(FoodAndDrinkTest, ASurprisingToyWidensTheEyesOfAnyoneUpAndAboutButTheCat) {
    Person mother = MakePerson<AdultAnimations>("Mother", CharacterType::Adult_Female, {8.0f, 0.0f, 0.0f});
    Person cat = MakePerson<CatAnimations>("Cat", CharacterType::Cat, {9.5f, 0.0f, 0.0f});
    Person father = MakeFather({11.0f, 0.0f, 0.0f});
    father.character->isLying = true;
    Item frog = MakeItem("Frog", {7.0f, 0.0f, -0.5f});
    frog.root->AddComponent<SetSurpriseEyes>();
    world.Step();

    HoverHead(frog, mother, 1);
    EXPECT_TRUE(mother.eyesSurprise->activeSelf());
    EXPECT_FALSE(mother.eyesNormal->activeSelf());
    EXPECT_FALSE(LetGoOnHead(frog, mother));
    EXPECT_TRUE(mother.eyesNormal->activeSelf());
    for (const Person* p : {&cat, &father}) {
        HoverHead(frog, *p, 1);
        EXPECT_FALSE(p->eyesSurprise->activeSelf()) << p->root->name;
    }
}

}  // namespace
}  // namespace characters_test
