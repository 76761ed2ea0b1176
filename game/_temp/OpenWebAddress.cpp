/*
 * Offers the address to content as a field and the opening as a method; the address is logged
 * first, so the log shows what was requested.
 */
#include "game/_temp/OpenWebAddress.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/WebBrowser.h"

void OpenWebAddress::Register(engine::TypeRegistry& r) {
    r.Component<OpenWebAddress>("OpenWebAddress")
        .Field("webaddressToOpen", &OpenWebAddress::webaddressToOpen)
        .Method("OpenWebAddressInBrowser", &OpenWebAddress::OpenWebAddressInBrowser);
}

void OpenWebAddress::OpenWebAddressInBrowser() {
    engine::Log::Message(webaddressToOpen);
    engine::WebBrowser::Open(webaddressToOpen);
}
