#pragma once
// A content file that cannot be used. The text names the file and the place inside it:
// "content/scenes/Start.json: objects[0].components[1].fields.speed: expected a number, got "far"".

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    /// An error whose text is complete as given.
    explicit ContentError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace engine
