// BackToClusterOnDispose: a pile member that, once used up, goes to another holder than its
// own (a slice of bread eaten from a plate returns to the bread bag). The holder becomes the
// member's new home.
#pragma once

#include "interaction/IDisposeEvents.h"
#include "platform/scene/Component.h"

class Interactable;
class ReceiverCluster;

class BackToClusterOnDispose : public platform::Component, public IDisposeEvents {
public:
    // Scene setting.
    ReceiverCluster* clusterOnDispose = nullptr;

    Interactable* interactable = nullptr;

    void OnDispose() override;

protected:
    void Start() override;
};
