#include "host/desktop/Mixer.h"

#include "host/common/QuietErrors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace host {

using platform::Playback;

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 32;
/// Some ten seconds of MP3, which take about a frame to decode.
constexpr std::size_t SHORTEST_STREAMED_BYTES = 160'000;
constexpr Uint32 BYTES_PER_FRAME = STEREO * sizeof(Sint16);
constexpr double FRAMES_PER_MILLISECOND = SAMPLE_RATE / 1000.0;

double millisecondsOf(Uint32 bytes) {
    return static_cast<double>(bytes) / BYTES_PER_FRAME / FRAMES_PER_MILLISECOND;
}

Uint32 byteAt(double milliseconds, const Mix_Chunk& samples) {
    const double within = milliseconds > 0 ? std::min(milliseconds, millisecondsOf(samples.alen)) : 0;
    return static_cast<Uint32>(std::lround(within * FRAMES_PER_MILLISECOND)) * BYTES_PER_FRAME;
}

int mixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

/// Always ours to close: left to the mixer, it would leak on some of its ways to fail.
using Reader = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Reader readerOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Null when the bytes are no sound.
std::shared_ptr<Mix_Chunk> decode(std::string_view bytes) {
    return {Mix_LoadWAV_RW(readerOf(bytes).get(), SDL_FALSE), Mix_FreeChunk};
}

/// Plays a chunk of its own that borrows the samples from the start position on. That chunk carries the volume, and
/// tells this voice from a later one on the same channel.
class MixerVoice : public platform::AudioOutput::Voice {
public:
    MixerVoice(std::shared_ptr<Mixer> mixer, std::shared_ptr<Mix_Chunk> samples, Uint32 start, const Playback& playback)
        : _mixer(std::move(mixer)),
          _samples(std::move(samples)),
          _start(start),
          _chunk(Mix_QuickLoad_RAW(_samples->abuf + start, _samples->alen - start), Mix_FreeChunk) {
        MixerVoice::setVolume(playback.volume);
        const int repeats = playback.plays == Playback::FOREVER ? -1 : std::max(0, playback.plays - 1);
        _channel = Mix_PlayChannel(-1, _chunk.get(), repeats);
    }

    bool started() const { return _channel >= 0; }

    bool isPlaying() const override { return Mix_GetChunk(_channel) == _chunk.get() && Mix_Playing(_channel) != 0; }

    void setVolume(double volume) override { Mix_VolumeChunk(_chunk.get(), mixerVolume(volume)); }

    double positionMilliseconds() const override {
        if (!isPlaying())
            return millisecondsOf(_samples->alen);
        const auto elapsed = static_cast<double>(SDL_GetTicks64() - _startTicks);
        return millisecondsOf(_start) + std::fmod(elapsed, millisecondsOf(_chunk->alen));
    }

private:
    std::shared_ptr<Mixer> _mixer;
    std::shared_ptr<Mix_Chunk> _samples;
    Uint32 _start;
    /// Freeing it halts the channel.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _chunk;
    Uint64 _startTicks = SDL_GetTicks64();
    int _channel = -1;
};

} // namespace

/// Plays a sound from its start, and decodes it on the audio thread as it goes. There can be one at a time.
class Mixer::StreamedVoice : public Voice {
public:
    StreamedVoice(std::shared_ptr<Mixer> mixer, platform::SoundPtr sound)
        : _mixer(std::move(mixer)),
          _sound(std::move(sound)),
          _reader(readerOf(_sound->bytes())),
          _music(Mix_LoadMUS_RW(_reader.get(), SDL_FALSE), Mix_FreeMusic) {
        _mixer->_isStreaming = true;
    }
    ~StreamedVoice() override { _mixer->_isStreaming = false; }

    bool start(const Playback& playback) {
        setVolume(playback.volume);
        return _music &&
               Mix_PlayMusic(_music.get(), playback.plays == Playback::FOREVER ? -1 : std::max(1, playback.plays)) == 0;
    }

    bool isPlaying() const override { return Mix_PlayingMusic() != 0; }
    void setVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    double positionMilliseconds() const override { return Mix_GetMusicPosition(_music.get()) * 1000; }

private:
    std::shared_ptr<Mixer> _mixer;
    platform::SoundPtr _sound;
    Reader _reader;
    /// Freeing it halts it.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music;
};

std::shared_ptr<Mixer> Mixer::open() {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // No change of format is allowed: SDL converts, and positions can be counted in bytes.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(VOICES);
    return std::make_shared<Mixer>(Key());
}

Mixer::~Mixer() {
    _samples.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Mixer::Voice> Mixer::play(const platform::SoundPtr& sound, const Playback& playback) {
    if (!_isStreaming && playback.startMilliseconds == 0 && sound->bytes().size() >= SHORTEST_STREAMED_BYTES) {
        auto voice = std::make_unique<StreamedVoice>(shared_from_this(), sound);
        return voice->start(playback) ? std::move(voice) : nullptr;
    }
    const auto samples = samplesOf(sound);
    if (!samples)
        return nullptr;
    auto voice = std::make_unique<MixerVoice>(shared_from_this(), samples, byteAt(playback.startMilliseconds, *samples),
                                              playback);
    return voice->started() ? std::move(voice) : nullptr;
}

std::shared_ptr<Mix_Chunk> Mixer::samplesOf(const platform::SoundPtr& sound) {
    std::erase_if(_samples, [](const auto& entry) { return entry.first.expired(); });
    const auto [entry, isNew] = _samples.try_emplace(sound);
    if (isNew)
        entry->second = decode(sound->bytes());
    return entry->second;
}

} // namespace host
