#pragma once

#include "utils/sounds/SoundObject.h"

namespace utils {

/// A named list of sounds for the caller's own use. The SoundManager goes by each sound's group name alone.
class SoundGroup {
public:
    explicit SoundGroup(std::string_view name) : _name(name) {}

    const std::string& name() const { return _name; }
    std::vector<SoundObjectPtr> elements() const { return _elements; }
    void add(SoundObjectPtr sound) { _elements.push_back(std::move(sound)); }

private:
    std::string _name;
    std::vector<SoundObjectPtr> _elements;
};

} // namespace utils
