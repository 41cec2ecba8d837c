#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Singletons.h"

#include <map>
#include <string_view>
#include <vector>

namespace platform {

class SoundChannel;

/// Named sounds, and sub-groups of them, that are muted together. A group is silent while it or a parent is muted.
/// A silent group skips one-shot sounds; its loops run on unheard, so that they come back with the sound.
class SoundGroup {
public:
    explicit SoundGroup(SoundGroup* parent = nullptr) : _parent(parent) {}
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    /// The sub-group of that name, made on first use.
    SoundGroup& group(std::string_view name);

    /// Replaces an earlier sound of that name.
    void addSound(std::string_view name, SoundPtr sound);
    bool hasSound(std::string_view name) const;

    /// An unknown name plays nothing.
    void play(std::string_view name);
    void playLoop(std::string_view name);

    /// Groups that share a mute id share their mute flag: setting it on one sets it on all.
    void setMuteId(std::string_view id);
    void setMuted(bool muted);
    /// Whether this group or one above it is muted.
    bool muted() const;

private:
    void start(std::string_view name, int plays);
    void applyMute();
    SoundGroup& root();

    SoundGroup* _parent;
    std::map<std::string, std::unique_ptr<SoundGroup>, std::less<>> _groups;
    std::map<std::string, SoundPtr, std::less<>> _sounds;
    std::vector<std::weak_ptr<SoundChannel>> _channels;
    std::shared_ptr<bool> _muteFlag = std::make_shared<bool>(false);
    /// Filled in the root group only.
    std::map<std::string, std::shared_ptr<bool>, std::less<>> _muteFlagsById;
};

/// The root of all sound groups: `SoundLibrary::instance().group("sounds").group("common").play("click")`.
class SoundLibrary : public SoundGroup, public Singleton<SoundLibrary> {};

} // namespace platform
