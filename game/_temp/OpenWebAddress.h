#pragma once
// A button's way to open a web page in the browser.

#include "engine/core/Behaviour.h"

#include <string>

class OpenWebAddress : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string webaddressToOpen;

    /// Logs the address and opens it (http and https addresses only).
    void OpenWebAddressInBrowser();
};
