// ICaptureCharacterEvents: what a captor (CaptureCharacter) tells the furniture it belongs to,
// a bed, a shower or a tricycle: the component on the captor's own object that implements it.
// A captor without one only poses the character and refuses everything else.
#pragma once

class Interactable;

class ICaptureCharacterEvents {
public:
    virtual ~ICaptureCharacterEvents() = default;
    // A character has just been captured and posed.
    virtual void OnCharacterCaptured(Interactable* interactable) = 0;
    // The captured character has just been let go.
    virtual void OnCharacterReleased(Interactable* interactable) = 0;
    // The captor's touch area was tapped; the argument is the captured character (or none).
    virtual void OnTouchDetectorTap(Interactable* interactable) = 0;
    // Something the captor cannot capture was dropped on it; true takes it.
    virtual bool OnOtherInteractableCaptured(Interactable* interactable) = 0;
    // Never called by the game; furniture does nothing here.
    virtual void OnDragWithoutCapturedCharacter(Interactable* ineractable) = 0;
    // A capturable character is carried over the empty captor, and leaves it.
    virtual void OnDragCharacterOver(Interactable* interactable) = 0;
    virtual void OnDragCharacterExit(Interactable* interactable) = 0;
};
