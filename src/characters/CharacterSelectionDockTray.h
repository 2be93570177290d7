// CharacterSelectionDockTray: the touch area of the drawer's tray, between and behind the
// buttons. A finger that pulls the tray moves the drawer as the handle does, and a press there
// never reaches the room behind the drawer.
#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

class CharacterSelectionDockSlider;

class CharacterSelectionDockTray : public platform::Component,
                                   public platform::IPointerDownHandler,
                                   public platform::IBeginDragHandler,
                                   public platform::IDragHandler,
                                   public platform::IEndDragHandler {
public:
    // Scene settings.
    CharacterSelectionDockSlider* slider = nullptr;

    void OnPointerDown(platform::PointerEventData&) override {}
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
};
