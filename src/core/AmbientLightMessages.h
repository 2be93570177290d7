// The day/night messages of the ambient light, posted on MessageKit<> without arguments when the
// time of day crosses the hour at which the lamps turn on. AmbientLight exposes them as its own
// constants; lamps observe them.
#pragma once

struct AmbientLightMessages {
    static constexpr int AmbientLightTurnOnMessage = 100001;
    static constexpr int AmbientLightTurnOffMessage = 100002;
};
