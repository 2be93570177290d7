/*
 * Deactivates the object without destroying it, so it can be activated again.
 */
#include "interaction/HideOnDispose.h"

#include "platform/scene/GameObject.h"

void HideOnDispose::OnDispose() { gameObject()->SetActive(false); }
