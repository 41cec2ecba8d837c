/*
 * Drives one sound through playing, pausing, stopping and fading, and keeps its state apart from
 * the channel that makes it audible. Playing records the settings and starts a channel, or leaves
 * that to the loader if the data is still on its way. Changes of state are announced through the
 * SoundManager, while natural completion is dispatched on the object itself.
 */
#include "utils/sounds/SoundObject.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/services/UrlLoader.h"
#include "utils/FrameworkEvent.h"
#include "utils/sounds/SoundManager.h"

#include <algorithm>

using namespace platform;

namespace utils {

void SoundObject::load(std::string url) {
    _loading = true;
    loadUrl({std::move(url)}, guarded(this, [this](const std::optional<std::string>& bytes) {
                _loading = false;
                if (bytes)
                    _sound = create<Sound>(soundName, *bytes);
                // A play request made during loading has only stored its settings, so the channel
                // is started now.
                if (_state == STATE_PLAY)
                    startChannel();
            }));
}

std::shared_ptr<SoundChannel> SoundObject::play(double startMilliseconds, int loops, SoundTransform transform) {
    _afterResume = false;
    _state = STATE_PLAY;
    _loops = loops;
    _transform = transform;
    // Zero loops still play once; 3 loops play three times.
    _playback = {.startMilliseconds = startMilliseconds, .plays = std::max(loops, 1)};
    setVolume(transform.volume);
    announce(SoundManager::SOUND_PLAY);
    // The state is tested again because a listener to the announcement may have stopped the sound.
    if (!_loading && _state == STATE_PLAY)
        startChannel();
    return _channel;
}

void SoundObject::stop() {
    _afterResume = false;
    _state = STATE_STOP;
    if (_channel)
        _channel->stop();
    announce(SoundManager::SOUND_STOP);
}

void SoundObject::pause() {
    if (_state != STATE_PLAY && _state != STATE_END)
        return;
    if (!pauseMode) {
        stop();
        return;
    }
    if (_channel) {
        _state = STATE_PAUSE;
        _pausePosition = toInt(_channel->positionMilliseconds());
        _channel->stop();
    }
    announce(SoundManager::SOUND_PAUSE);
}

void SoundObject::resume() {
    if (_state != STATE_PAUSE)
        return;
    // play() overwrites the loop count and clears the resume flag, so both are set after it. A
    // sound of 3 loops paused at 4000 ms plays its rest once from there, and onChannelComplete()
    // then plays 2 loops from 0.
    const int loops = _loops;
    play(_pausePosition, 1, _transform);
    _loops = loops;
    _afterResume = true;
    announce(SoundManager::SOUND_RESUME);
}

void SoundObject::setVolume(double volume) {
    _volume = volume;
    if (_channel)
        _channel->setVolume(heardVolume());
}

void SoundObject::setMute(bool mute) {
    _mute = mute;
    // Setting the same volume again passes the new heardVolume() to a running channel.
    setVolume(_volume);
}

void SoundObject::setFade(SoundFade fade) {
    _fade = fade;
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &SoundObject::onFadeTick);
}

void SoundObject::stopFade() {
    _fade.reset();
    FrameLoop::instance().removeListener(FrameLoop::ENTER_FRAME, this, &SoundObject::onFadeTick);
}

void SoundObject::startChannel() {
    // A completion of the earlier channel must not be taken for the end of the new one.
    if (_channel)
        _channel->removeListeners(this);
    _playback.volume = heardVolume();
    _channel = SoundChannel::play(_sound, _playback);
    _channel->addListener(Event::COMPLETE, this, &SoundObject::onChannelComplete);
}

void SoundObject::onChannelComplete() {
    // The exchange clears the flag, so the remaining loops are started once per resume.
    if (std::exchange(_afterResume, false) && _loops > 1) {
        play(0, _loops - 1, _transform);
        return;
    }
    _state = STATE_END;
    dispatch(Event::COMPLETE);
}

void SoundObject::onFadeTick() {
    // The tick listens only while there is a fade.
    if (!_fade)
        return;
    setVolume(_fade->readVolume());
    if (!_fade->isOver())
        return;
    stopFade();
    // Only a fade that ends at silence stops the sound; after any other it plays on at the final
    // volume.
    if (_volume == 0)
        stop();
}

void SoundObject::announce(std::string_view type) const {
    FrameworkEvent event(type);
    event.addParameter(SoundManager::PARAMETER_SOUND_NAME, soundName);
    if (type == SoundManager::SOUND_PLAY)
        event.addParameter(SoundManager::PARAMETER_SOUND_ID, id());
    SoundManager::instance().dispatch(event);
}

} // namespace utils
