/*
 * Keeps a tree of sound groups whose mute flags are shared pointers, so that groups in different
 * branches can use one flag. A sound starts only through start(), which hands it to a SoundChannel
 * and remembers that weakly. A change of mute walks the groups and sets the volume of the channels
 * still alive.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/audio/SoundChannel.h"
#include "platform/core/MissingAssets.h"

namespace platform {

SoundGroup& SoundGroup::group(std::string_view name) {
    auto& group = _groups[std::string(name)];
    if (!group)
        group = std::make_unique<SoundGroup>(this);
    return *group;
}

void SoundGroup::addSound(std::string_view name, SoundPtr sound) {
    if (sound)
        _sounds[std::string(name)] = std::move(sound);
}

bool SoundGroup::hasSound(std::string_view name) const {
    return _sounds.contains(name);
}

void SoundGroup::play(std::string_view name) {
    if (!muted())
        start(name, 1);
}

void SoundGroup::playLoop(std::string_view name) {
    start(name, Playback::FOREVER);
}

void SoundGroup::setMuteId(std::string_view id) {
    // The first group to use an id lends it its own flag; later ones give up theirs and take on
    // that flag with its present state.
    _muteFlag = root()._muteFlagsById.try_emplace(std::string(id), _muteFlag).first->second;
    applyMute();
}

void SoundGroup::setMuted(bool muted) {
    *_muteFlag = muted;
    // Starts at the root because a group with the same flag may sit in any branch.
    root().applyMute();
}

bool SoundGroup::muted() const {
    return *_muteFlag || (_parent && _parent->muted());
}

void SoundGroup::start(std::string_view name, int plays) {
    const auto found = _sounds.find(name);
    if (found == _sounds.end()) {
        MissingAssets::note("sound", name);
        return;
    }
    // Ended channels are swept out here, so the list does not grow with each sound played.
    std::erase_if(_channels, [](const auto& channel) { return channel.expired(); });
    _channels.push_back(SoundChannel::play(found->second, {.plays = plays, .volume = muted() ? 0.0 : 1.0}));
}

void SoundGroup::applyMute() {
    for (const auto& playing : _channels)
        if (const auto channel = playing.lock())
            channel->setVolume(muted() ? 0 : 1);
    for (const auto& [name, group] : _groups)
        group->applyMute();
}

SoundGroup& SoundGroup::root() {
    return _parent ? _parent->root() : *this;
}

} // namespace platform
