#pragma once
#include <string>
namespace engine {
class TypeInfo {
public:
    const std::string& Name() const { return name_; }
private:
    std::string name_;
};
} // namespace engine
