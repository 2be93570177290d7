// AppDefinition: the application's identity record, a settings asset stored with the scene.
#pragma once

#include <string>

struct AppDefinition {
    // The id under which the promotion of other apps recognises this app.
    std::string appNameID;
    // The display name; kept for the record, nothing reads it.
    std::string appNameString;
    // The store id used to build the store link of the rate prompt.
    std::string appID;
};
