// A small family rig for the character tests: the shared game fixture, a floor, and
// characters built from the house's draggable recipe with what a character adds: pivots under
// the look, three eye sets and a mouth, an animator with silent states of known lengths, a
// touch area with ReleaseWearable over each body part and a receiver box per part. Items to
// wear come from the same recipe with an InteractableWearable.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/AdultAnimations.h"
#include "characters/BabyAnimations.h"
#include "characters/CatAnimations.h"
#include "characters/Character.h"
#include "characters/CharacterReceiver.h"
#include "characters/KidAnimations.h"
#include "content/house/Draggables.h"
#include "content/house/Toolkit.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "interaction/ReleaseWearable.h"
#include "kits/SceneSound.h"
#include "kits/SoundKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/BoxTouchArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/GameFixture.h"

namespace characters_test {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Every state the four kinds play; all last kStateSeconds except the idle ones.
inline constexpr const char* kStates[] = {
    "Adult Idle", "Adult Surprise", "Adult Walking", "Adult Idle Sit", "Adult Sleeping", "Adult Wearing",
    "Kid Idle", "Kid Surprise", "Kid Walking", "Kid Idle Sit", "Kid Trycicle", "Kid Sleeping", "Kid Wearing",
    "Baby Idle", "Baby Surprise", "Baby Sleeping", "Baby Wearing",
    "Cat Idle", "Cat Eating", "Cat Surprise", "Cat Idle Sit", "Cat Sleeping"};
inline constexpr float kIdleSeconds = 2.0f;
inline constexpr float kStateSeconds = 1.0f;

// Plain pointers into the scene, handed round by value and owning nothing, so a copy refers to the
// same character and is good while the fixture's world keeps it. mouth stays null for a character
// made with withMouth false; MakePerson fills the rest.
struct Person {
    Character* character = nullptr;
    CharacterAnimationsBase* animations = nullptr;
    Interactable* interactable = nullptr;
    platform::Animator* animator = nullptr;
    GameObject* root = nullptr;
    GameObject* mouth = nullptr;
    GameObject* eyesNormal = nullptr;
    GameObject* eyesSmile = nullptr;
    GameObject* eyesSurprise = nullptr;

    // Reads layer 0 and copies the name into a string of its own, so a test may keep it across
    // later steps and compare before with after.
    std::string state() const { return std::string(animator->GetCurrentAnimatorStateInfo(0).name); }
    // HEAD, BODY and LEFTARM are picked by name and whatever is left falls to the right arm, so a
    // new body part would silently land there until it gets a case of its own.
    CharacterReceiver* ReceiverAt(CharacterBodyPart part) const {
        platform::Collider* box = part == CharacterBodyPart::HEAD      ? character->HeadReceiver
                                  : part == CharacterBodyPart::BODY    ? character->BodyReceiver
                                  : part == CharacterBodyPart::LEFTARM ? character->LeftArmReceiver
                                                                       : character->RightArmReceiver;
        // Part puts the box and the CharacterReceiver on the same object, which is why the
        // collider leads straight to the receiver.
        return box->GetComponent<CharacterReceiver>();
    }
};

struct Item {
    Interactable* interactable = nullptr;
    InteractableWearable* wearable = nullptr;
    GameObject* root = nullptr;
    Vector3 position() const { return root->transform()->position(); }
};

// Which places an item fits, and whether the baby may hold it.
struct ItemDesign {
    bool head = false;
    // On by default: a design that names no place gives an item for the hand, and a hat must
    // switch this off as well as switch head on.
    bool hand = true;
    bool body = false;
    bool baby = false;
};

// Builds on the shared fixture's world, kit and sounds. The makers wire the components and hand
// back a Person or an Item; after that a test either offers an item straight to a receiver with
// Drop or works a finger with Grab, and steps the world in between.
class CharacterRig : public testing_support::GameFixture {
protected:
    static constexpr float kSide = 0.5f;

    // One pair of clips serves the states of all characters in a test. Clip is static, so it can
    // be called here, while the members are still being set up.
    std::shared_ptr<platform::AnimationClip> idleClip = Clip(kIdleSeconds);
    std::shared_ptr<platform::AnimationClip> stateClip = Clip(kStateSeconds);

    void SetUp() override {
        GameFixture::SetUp();
        GameObject* floor = world.Create("Floor");
        // The box is one unit high with its centre half a unit down, so its top lies at y = 0,
        // where characters are placed. Around x = 9.5 its 60 units run from -20.5 to 39.5, which
        // also covers rooms set 9.5 apart from 0 to 19.
        floor->transform()->SetPosition({9.5f, -0.5f, 0.0f});
        floor->AddComponent<platform::BoxCollider>()->SetSize({60.0f, 1.0f, 40.0f});
    }

    // A clip carries a length and no movement. It loops, so a state left on its own repeats
    // instead of running out.
    static std::shared_ptr<platform::AnimationClip> Clip(float seconds) {
        auto clip = std::make_shared<platform::AnimationClip>();
        clip->length = seconds;
        clip->loop = true;
        return clip;
    }

    // A character of `kind` standing at `position`, with the animation component `Animations`.
    template <class Animations>
    Person MakePerson(const std::string& name, ::CharacterType kind, Vector3 position, bool withMouth = true,
                      CharacterAnimation initial = CharacterAnimation::IDLE) {
        GameObject* holder = world.Create(name + "Holder");
        // Everything below is added under a holder that is switched off, so the components do not
        // wake half wired. They wake together when the holder is switched on at the end; a field
        // they read on waking has to be set before that line.
        holder->SetActive(false);
        content::RoomParts room;
        room.interactables = holder->transform();
        Interactable* made = content::MakeDraggable(
            room, {.name = name, .type = InteractableType::CHARACTER, .size = Vector3(0.6f, 1.2f, 0.4f)}, position);
        Person p;
        p.interactable = made;
        p.root = made->gameObject();
        platform::Transform* view = made->View->transform();
        p.animator = made->View->AddComponent<platform::Animator>();
        // The test is on the end of the name: "Adult Idle" gets the two-second clip, while "Adult
        // Idle Sit" ends in "Sit" and gets the one-second clip like the others.
        for (const char* state : kStates)
            p.animator->AddState(state, std::string(state).ends_with("Idle") ? idleClip : stateClip);

        Character* c = p.root->AddComponent<Character>();
        c->CharacterType = kind;
        // The pivots hang under the look and move with it, whereas the touch areas and receiver
        // boxes that Part makes hang under the character's own root.
        c->HeadPivot = world.Create("HeadPivot", view)->transform();
        c->HeadPivot->SetLocalPosition({0.0f, 1.1f, 0.0f});
        c->LeftHandPivot = world.Create("LeftHandPivot", view)->transform();
        c->LeftHandPivot->SetLocalPosition({-0.4f, 0.6f, 0.0f});
        c->RightHandPivot = world.Create("RightHandPivot", view)->transform();
        c->RightHandPivot->SetLocalPosition({0.4f, 0.6f, 0.0f});
        c->BodyPivot = world.Create("BodyPivot", view)->transform();
        c->BodyPivot->SetLocalPosition({0.0f, 0.6f, 0.1f});
        c->mouthPivot = world.Create("MouthPivot", view)->transform();
        // Part fills the last two arguments by reference. With sides of 0.3 the places do not
        // overlap: the head covers heights 0.95 to 1.25, the arms 0.45 to 0.75 out to the sides,
        // and the body 0.3 to 0.6 in the middle. Below 0.3 the legs stay free, so a finger can
        // take hold of the character itself there.
        Part(*c, CharacterBodyPart::HEAD, {0.0f, 1.1f}, c->HeadTouchDetector, c->HeadReceiver);
        Part(*c, CharacterBodyPart::LEFTARM, {-0.4f, 0.6f}, c->LeftHandTouchDetector, c->LeftArmReceiver);
        Part(*c, CharacterBodyPart::RIGHTARM, {0.4f, 0.6f}, c->RightHandTouchDetector, c->RightArmReceiver);
        Part(*c, CharacterBodyPart::BODY, {0.0f, 0.45f}, c->BodyTouchDetector, c->BodyReceiver);

        auto* a = p.root->AddComponent<Animations>();
        p.eyesNormal = world.Create("EyesNormal", view);
        p.eyesSmile = world.Create("EyesSmile", view);
        p.eyesSurprise = world.Create("EyesSurprise", view);
        p.eyesSmile->SetActive(false);
        p.eyesSurprise->SetActive(false);
        a->EyesNormal = p.eyesNormal;
        a->EyesSmile = p.eyesSmile;
        a->EyesSurprise = p.eyesSurprise;
        // Set while the holder is still off, so the choice is in place before the animation
        // component wakes.
        a->InitialAnimation = initial;
        // Without a mouth the field keeps its own default, which lets a test cover a character
        // that has none.
        if (withMouth) {
            p.mouth = world.Create("Mouth", view);
            p.mouth->SetActive(false);
            a->Mouth = p.mouth;
        }
        p.character = c;
        p.animations = a;
        holder->SetActive(true);
        return p;
    }
    // The default place is the middle of the floor.
    Person MakeFather(Vector3 position = {9.5f, 0.0f, 0.0f}) {
        return MakePerson<AdultAnimations>("Father", CharacterType::Adult_Male, position);
    }

    // A box-shaped item resting at `position`.
    Item MakeItem(const std::string& name, Vector3 position, ItemDesign design = {}) {
        GameObject* holder = world.Create(name + "Holder");
        // Off while the flags are written, for the same reason as in MakePerson.
        holder->SetActive(false);
        content::RoomParts room;
        room.interactables = holder->transform();
        Item it;
        it.interactable = content::MakeDraggable(room, {.name = name, .size = Vector3(0.3f)}, position);
        it.root = it.interactable->gameObject();
        it.wearable = it.root->AddComponent<InteractableWearable>();
        it.wearable->IsWearableOnHead = design.head;
        it.wearable->IsWearableOnHand = design.hand;
        it.wearable->IsWearableOnBody = design.body;
        it.wearable->babyCanCatchIt = design.baby;
        holder->SetActive(true);
        return it;
    }

    // Offers the item to one body part as a drop would.
    bool Drop(const Item& item, const Person& p, CharacterBodyPart part) {
        // Calls the receiver directly, with no finger, drag or overlap involved. The result is the
        // receiver's own answer, so a refusal can be tested as well as a fit.
        return p.ReceiverAt(part)->OnDragEndedOverThis(item.interactable);
    }

    Vector2 ScreenOf(const platform::Component* c) const { return world.ScreenPointOf(c->transform()->position()); }

    // Presses at `at`, then moves the finger `moves` times upwards, a frame each.
    Vector2 Grab(Vector2 at, int moves, int finger = 1) {
        // The press gets a frame of its own before the finger moves. The finger is still down on
        // return and the point was passed by value, so a caller who wants to go on from there
        // needs the returned one: six moves end 90 pixels higher.
        world.Press(at, finger);
        world.Step();
        for (int i = 0; i < moves; ++i) {
            at += Vector2(0.0f, 15.0f);
            world.Move(at, finger);
            world.Step();
        }
        return at;
    }

    bool VoicePlays(const platform::AudioClip* clip) const {
        // Empty channel slots are skipped, and clips are compared by address, so the test must
        // pass the very clip it gave to the sounds.
        for (platform::AudioSource* s : kit->voiceChannels)
            if (s && s->isPlaying() && s->clip == clip) return true;
        return false;
    }

private:
    // A body part's touch area (in front of the character, facing the camera) and receiver box.
    void Part(Character& c, CharacterBodyPart part, Vector2 at, platform::TouchArea*& touch,
              platform::Collider*& receiver) {
        const std::string name = CharacterBodyPartName(part);
        GameObject* t = world.Create(name + "Touch", c.transform());
        // The touch area stands 0.35 nearer the camera than the receiver box, which sits at depth
        // 0 and reaches 0.15 forward, so a finger meets the area first.
        t->transform()->SetLocalPosition({at.x, at.y, -0.35f});
        auto* area = t->AddComponent<platform::BoxTouchArea>();
        area->size = Vector2(0.3f, 0.3f);
        auto* release = t->AddComponent<ReleaseWearable>();
        release->Character = &c;
        release->BodyPart = part;
        touch = area;

        GameObject* r = world.Create(name + "Receiver", c.transform());
        // The layer number is taken from the drag code itself, so the two cannot drift apart.
        r->SetLayer(InteractableDragAndDrop::kReceiverLayer);
        r->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        auto* box = r->AddComponent<platform::BoxCollider>();
        box->SetSize({0.3f, 0.3f, 0.3f});
        // A trigger reports overlaps without pushing, so the boxes do not shove items or the
        // character about.
        box->SetIsTrigger(true);
        auto* rec = r->AddComponent<CharacterReceiver>();
        rec->ReceiverCharacter = &c;
        rec->ReceiverBodyPart = part;
        receiver = box;
    }
};

}  // namespace characters_test
