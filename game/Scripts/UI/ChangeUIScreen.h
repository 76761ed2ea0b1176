#pragma once
// Opens a screen by name from an event bound in the content.

#include "engine/core/Behaviour.h"

#include <string>

class ChangeUIScreen : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Opens `screenName` and adds it to the back history.
    void ChangeScreen(const std::string& screenName);
};
