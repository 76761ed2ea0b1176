#pragma once
// Where a content pack is served from: a local folder ("/srv/content", "content-bundles", or
// "file:///srv/content"), or the base address of an HTTP(S) server ("https://cdn.example/trail/v3").
// Bundles must travel over HTTPS: plain "http://" is accepted only for a loopback host (127.0.0.0/8,
// ::1, localhost), where nothing leaves the machine, and refused for any other host.

#include <string>

namespace engine {

class ContentAddress {
public:
    enum class Scheme { File, Http, Https };

    /// Reads `address`; false with `error` set (naming the address) when it is refused or malformed. A
    /// relative folder is taken from the current folder.
    bool Parse(const std::string& address, std::string& error);

    /// The address as it was given, for messages.
    const std::string& Text() const { return text_; }
    Scheme AddressScheme() const { return scheme_; }
    /// The libcurl protocol name of the scheme: "file", "http" or "https".
    const char* ProtocolName() const;
    /// The address of the file `name` (a plain name) below the base, as a URL libcurl reads.
    std::string UrlOf(const std::string& name) const;

    /// Whether `host` (as a URL names it, IPv6 in brackets or not) is a loopback host.
    static bool IsLoopbackHost(const std::string& host);

private:
    std::string text_;
    std::string base_; // a URL without the trailing '/'
    Scheme scheme_ = Scheme::File;
};

} // namespace engine
