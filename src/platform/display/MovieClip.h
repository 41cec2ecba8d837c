#pragma once

#include "platform/core/Animatable.h"
#include "platform/display/Image.h"

namespace platform {

/// An image that runs through frames. It shows frame 0 until a clock advances it, loops unless told otherwise,
/// and sends Event::COMPLETE at the end of each pass.
class MovieClip : public Image, public Animatable {
public:
    explicit MovieClip(std::vector<TexturePtr> frames, double framesPerSecond = 12);

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses and goes back to frame 0.
    void stop();
    bool isPlaying() const;

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);
    void setFramesPerSecond(double framesPerSecond);
    void setLoop(bool loop) { _loop = loop; }

    void advanceTime(double seconds) override;

private:
    void showFrame(int frame);

    std::vector<TexturePtr> _frames;
    double _framesPerSecond;
    /// How far into the pass the clip is, counted in frames.
    double _progress = 0;
    bool _playing = true;
    bool _loop = true;
};

} // namespace platform
