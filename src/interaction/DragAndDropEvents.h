// The drag-and-drop protocol. Receivers (components on receiver boxes, colliders on layer 13)
// implement IDragAndDropEvents; at most one helper on the carried object itself implements
// IWhileDragAndDropEvents.
#pragma once

class Interactable;

class IDragAndDropEvents {
public:
    virtual ~IDragAndDropEvents() = default;
    // Every frame while the carried object is over this receiver.
    virtual void OnDraggingOver(Interactable* interactable) = 0;
    // The object is no longer over this receiver, or it is being released.
    virtual void OnDragExit(Interactable* interactable) = 0;
    // The object is released over this receiver; true when the receiver took it.
    virtual bool OnDragEndedOverThis(Interactable* interactable) = 0;
};

class IWhileDragAndDropEvents {
public:
    virtual ~IWhileDragAndDropEvents() = default;
    virtual void OnDrag() = 0;
    virtual void OnDrop(bool isCaptured) = 0;
};
