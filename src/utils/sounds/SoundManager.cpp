/*
 * Keeps a list of sound objects and applies requests to those that match by name, group or id. A
 * play request reuses, creates or duplicates a sound and then starts it; the other commands first
 * collect their targets and then act on each. Mute commands are also recorded in a table, which
 * new sounds consult when they are added and which can be saved to the local store. When a listed
 * sound completes, the manager announces it under its own event type.
 */
#include "utils/sounds/SoundManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "utils/FlashCookies.h"
#include "utils/FrameworkEvent.h"
#include "utils/sounds/MuteEvent.h"

#include <algorithm>
#include <set>

using namespace platform;

namespace utils {
namespace {

constexpr std::string_view STORE_NAME = "SoundManager";
constexpr std::string_view STORE_KEY = "mute";
constexpr std::string_view EVERY_SOUND = "*";

// Kept outside the manager, so that the static setter needs no manager to exist. The setting is
// read when loadCookies() runs.
struct StoreSwitch {
    bool on = false;
};

std::string_view muteCommand(bool mute) {
    return mute ? SoundManager::MUTE_ON : SoundManager::MUTE_OFF;
}

} // namespace

void SoundManager::setSaveMuteToCookies(bool save) {
    Singletons::get<StoreSwitch>().on = save;
}

// Runs its work once. While saving is switched off the table is not marked as loaded, and so
// mute() writes nothing to the store.
void SoundManager::loadCookies() {
    if (!Singletons::get<StoreSwitch>().on || _muteTableLoaded)
        return;
    FlashCookies::init(STORE_NAME);
    const Value stored = FlashCookies::data(STORE_KEY);
    for (const auto& [key, entry] : _muteTable.entries())
        if (stored[key].kind() == entry.kind())
            _muteTable.set(key, stored[key]);

    // The entries are replayed as commands, so that sounds already in the list follow them and
    // listeners hear about the groups.
    for (const auto& [group, muted] : _muteTable["group"].entries())
        mute({.group = group, .mute = muteCommand(muted.toBool())});
    for (const auto& [name, muted] : _muteTable["name"].entries())
        mute({.name = name, .mute = muteCommand(muted.toBool())});
    for (const auto& [id, muted] : _muteTable["id"].entries())
        mute({.id = Value(id).toInt(), .mute = muteCommand(muted.toBool())});
    // Set after the replay, because mute() saves the whole table on each call once this is true.
    _muteTableLoaded = true;
}

void SoundManager::defineSound(std::string_view name, SoundDefinition definition) {
    _definitions[std::string(name)] = std::move(definition);
}

SoundObjectPtr SoundManager::playSound(SoundOptions options) {
    if (options.delay > 0) {
        // The delay is cleared before the request is copied into the callback; otherwise the
        // second call would be delayed again. A delay of 500 becomes 0.5 seconds.
        const double seconds = std::exchange(options.delay, 0) / 1000;
        rootClock().delayCall(seconds, this, [this, options] { playSound(options); });
        return nullptr;
    }
    if (options.name.empty() && options.group.empty())
        return nullptr;

    SoundObjectPtr sound = firstNamed(options.name);
    if (!sound)
        sound = addSound(options);
    else if (options.duplicate)
        sound = addDuplicate(options);

    // A request for a sound that is already playing changes nothing, and its fade is dropped too.
    if (sound && sound->state() != SoundObject::STATE_PLAY) {
        sound->play(options.startTime, options.loops, options.transform);
        if (options.fade)
            sound->setFade(*options.fade);
    }
    return sound;
}

SoundObjectPtr SoundManager::addSound(const SoundOptions& options) {
    const SoundObjectPtr sound = makeSound(options);
    if (!sound)
        return nullptr;
    // Ids start at 1, which leaves 0 free to mean that a request names no id.
    sound->setId(_nextId++);
    sound->soundName = options.name;
    sound->group = options.group.empty() ? DEFAULT_GROUP : options.group;
    sound->pauseMode = options.pauseMode;
    // Any one of the three entries is enough to mute the new sound.
    sound->setMute(isMute(options.group) || _muteTable[EVERY_SOUND].toBool() ||
                   _muteTable["name"][options.name].toBool());
    sound->addListener(Event::COMPLETE, this, &SoundManager::onSoundComplete);
    _sounds.push_back(sound);
    return sound;
}

void SoundManager::stopSound(const SoundOptions& options) {
    // The sounds are not stopped here: each one stops itself when its fade is over and its volume
    // is 0. A fade to another volume is ignored, and the sounds stop at once.
    if (options.fade && options.fade->toVolume() == 0) {
        addFade(options);
        return;
    }
    for (const auto& sound : targetsOf(options))
        sound->stop();
}

void SoundManager::pauseSound(const SoundOptions& options) {
    for (const auto& sound : targetsOf(options))
        sound->pause();
}

void SoundManager::resumeSound(const SoundOptions& options) {
    for (const auto& sound : targetsOf(options))
        sound->resume();
}

void SoundManager::addFade(const SoundOptions& options) {
    if (!options.fade)
        return;
    for (const auto& sound : targetsOf(options))
        sound->setFade(*options.fade);
}

// The group, id and name are each recorded if given, while the sounds changed right away are those
// that targetsOf() picks. An empty mute field counts as muting.
void SoundManager::mute(const SoundOptions& options) {
    const bool muted = options.mute != MUTE_OFF;
    if (!options.group.empty()) {
        _muteTable["group"].set(options.group, muted);
        dispatch(MuteEvent(options.group, muted));
    }
    if (options.id != 0)
        _muteTable["id"].set(std::to_string(options.id), muted);
    if (options.name == EVERY_SOUND)
        _muteTable.set(EVERY_SOUND, muted);
    else if (!options.name.empty())
        _muteTable["name"].set(options.name, muted);

    for (const auto& sound : targetsOf(options))
        sound->setMute(muted);
    // False during the replay in loadCookies(), which keeps the store from being rewritten for
    // each entry.
    if (_muteTableLoaded)
        FlashCookies::setData(STORE_KEY, _muteTable);
}

bool SoundManager::isMute(std::string_view group) const {
    return _muteTable["group"][group].toBool();
}

Value SoundManager::muteArray() const {
    return Value::map({{std::string(EVERY_SOUND), _muteTable[EVERY_SOUND]}});
}

int SoundManager::countSounds(std::string_view name) const {
    return static_cast<int>(std::ranges::count(_sounds, name, &SoundObject::soundName));
}

// Filters a copy, so the list itself is untouched and the result keeps the order in which the
// sounds were added.
SoundManager::SoundList SoundManager::getSoundsByName(std::string_view name) const {
    SoundList found = _sounds;
    std::erase_if(found, [name](const auto& sound) { return name != EVERY_SOUND && sound->soundName != name; });
    return found;
}

SoundManager::SoundList SoundManager::getSoundsByGroup(std::string_view group) const {
    SoundList found = _sounds;
    std::erase_if(found, [group](const auto& sound) { return sound->group != group; });
    return found;
}

SoundObjectPtr SoundManager::getSoundByID(int id) const {
    const auto found = std::ranges::find(_sounds, id, &SoundObject::id);
    return found == _sounds.end() ? nullptr : *found;
}

SoundObjectPtr SoundManager::getRandomSoundFromGroup(std::string_view group) const {
    const SoundList sounds = getSoundsByGroup(group);
    // Without this check, the size minus 1 below would wrap around for an empty group.
    if (sounds.empty())
        return nullptr;
    // With three sounds the product runs from 0 to 2: below 0.5 picks the first, from 0.5 to below
    // 1.5 the second, and the rest the third.
    return sounds[toInt(roundHalfUp(System::instance().random() * static_cast<double>(sounds.size() - 1)))];
}

void SoundManager::clearSound(std::string_view name) {
    // The local pointer keeps the sound alive after the list lets go of it, so its source can
    // still be cleared.
    if (const auto sound = firstNamed(name)) {
        removeSoundByID(sound->id());
        sound->setActualSound(nullptr);
    }
}

bool SoundManager::removeSoundByID(int id) {
    return removeSoundsIf([id](const SoundObject& sound) { return sound.id() == id; });
}

bool SoundManager::removeSoundByName(std::string_view name) {
    return removeSoundsIf([name](const SoundObject& sound) { return sound.soundName == name; });
}

// Relies on removeSoundsIf() testing each sound once and in list order: the first insertion of a
// name succeeds and its sound stays, while later ones fail and are removed.
void SoundManager::refresh() {
    std::set<std::string> seen;
    removeSoundsIf([&seen](const SoundObject& sound) { return !seen.insert(sound.soundName).second; });
}

SoundObjectPtr SoundManager::makeSound(const SoundOptions& options) const {
    if (options.soundObject)
        return create<SoundObject>(options.soundObject);
    if (!options.url.empty()) {
        const auto sound = create<SoundObject>();
        sound->load(options.url);
        return sound;
    }

    const auto named = _definitions.find(options.name);
    if (!options.soundClass && named == _definitions.end())
        return nullptr;
    const auto made = options.soundClass ? options.soundClass() : named->second();
    // A definition may yield a finished SoundObject, which is used as it is; a plain Sound gets
    // wrapped. Anything else casts to null, and the wrapper is then built around no sound.
    if (auto ready = std::dynamic_pointer_cast<SoundObject>(made))
        return ready;
    return create<SoundObject>(std::dynamic_pointer_cast<Sound>(made));
}

// The name must already be in the list, because the original is used without a null check.
// playSound() makes sure of that.
SoundObjectPtr SoundManager::addDuplicate(SoundOptions options) {
    const SoundObjectPtr original = firstNamed(options.name);
    options.group = original->group;
    options.soundObject = original->actualSound();
    // Gives the duplicate a source even if the original has no actual sound and the request has no
    // url.
    options.soundClass = [] { return create<SoundObject>(); };
    const SoundObjectPtr duplicate = addSound(options);
    // Must follow addSound(): the duplicate was put at the back, so the first sound of this name
    // is still the original. Clearing also drops the original's source, which has been copied by
    // now.
    clearSound(options.name);
    return duplicate;
}

SoundObjectPtr SoundManager::firstNamed(std::string_view name) const {
    const auto found = std::ranges::find(_sounds, name, &SoundObject::soundName);
    return found == _sounds.end() ? nullptr : *found;
}

// Returns a separate list that shares ownership, so a listener may change the manager's list while
// a command is going through its targets. A sound that matches both by group or name and by id is
// listed twice.
SoundManager::SoundList SoundManager::targetsOf(const SoundOptions& options) const {
    SoundList targets;
    if (!options.group.empty())
        targets = getSoundsByGroup(options.group);
    else if (!options.name.empty())
        targets = getSoundsByName(options.name);
    if (auto sound = getSoundByID(options.id))
        targets.push_back(std::move(sound));
    return targets;
}

bool SoundManager::removeSoundsIf(const std::function<bool(const SoundObject&)>& matches) {
    const std::size_t before = _sounds.size();
    // The list is emptied first and the survivors are put back in their old order. Removed sounds
    // lose the manager's listeners, so their completion is no longer announced here.
    for (const auto& sound : std::exchange(_sounds, {})) {
        if (matches(*sound))
            sound->removeListeners(this);
        else
            _sounds.push_back(sound);
    }
    return _sounds.size() < before;
}

// Flips the group's table entry, whatever the state of its single sounds.
void SoundManager::toggleMute(std::string_view group) {
    mute({.group = std::string(group), .mute = muteCommand(!isMute(group))});
}

void SoundManager::onSoundComplete(const Event& event) {
    FrameworkEvent complete(SOUND_COMPLETE);
    // The cast holds because this handler is attached only to SoundObjects, in addSound().
    complete.addParameter(PARAMETER_SOUND_NAME, static_cast<const SoundObject*>(event.target())->soundName);
    dispatch(complete);
}

} // namespace utils
