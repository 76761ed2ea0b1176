#pragma once
// A source of content text other than the content library's root folder: the content-bundle
// service's cached bundles. A source answers for the keys it holds; every other key is read from the
// root folder. Sources are called on the main thread.

#include <string>
#include <string_view>

namespace engine {

class ContentSource {
public:
    virtual ~ContentSource() = default;
    /// Whether `key` is one of this source's entries (whether or not its text can be read right now).
    virtual bool Holds(std::string_view key) const = 0;
    /// The file of `key` as messages name it.
    virtual std::string FileOf(std::string_view key) const = 0;
    /// The text of `key`; false with `error` set (naming the file) when it cannot be read now.
    virtual bool Read(std::string_view key, std::string& text, std::string& error) = 0;
};

} // namespace engine
