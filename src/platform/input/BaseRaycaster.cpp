/*
 * Keeps one list of enabled raycasters, appended on enable and erased on disable, so its order is
 * the order of enabling.
 */
#include "platform/input/BaseRaycaster.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<BaseRaycaster*>& EnabledRaycasters() {
    static std::vector<BaseRaycaster*> raycasters = [] {
        std::vector<BaseRaycaster*> v;
        // Up to 32 raycasters can be enabled without reallocating.
        v.reserve(32);
        return v;
    }();
    return raycasters;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return EnabledRaycasters(); }
void BaseRaycaster::OnEnable() { EnabledRaycasters().push_back(this); }
void BaseRaycaster::OnDisable() { std::erase(EnabledRaycasters(), this); }

}  // namespace platform
