#pragma once

#include "platform/core/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleConfig.h"
#include "platform/display/Texture.h"

#include <limits>

namespace platform {

/// An emitter and its particles. It moves only while a clock advances it, has no size and takes no touches.
/// It sends Event::COMPLETE when a timed emission is over and the last particle has died.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr double ENDLESS = std::numeric_limits<double>::infinity();

    /// Without a texture it runs unseen.
    ParticleSystem(const ParticleConfig& config, TexturePtr texture);
    ~ParticleSystem() override;

    /// May be changed at any time; a change applies to the particles emitted after it.
    ParticleConfig& config() { return _config; }
    const ParticleConfig& config() const { return _config; }
    void setEmitterPosition(Point position) { _config.position.base = position; }

    /// Emits the maximum count once per lifespan, for that long.
    void start(double seconds = ENDLESS);
    /// Emits particles at once, as far as the maximum count allows. One that draws a lifespan of 0 or less is dropped.
    void emit(int count);
    /// Ends the emission, without a completion, and takes every particle away.
    void clear();

    bool isEmitting() const { return _emissionLeft > 0; }
    int numParticles() const;

    void advanceTime(double seconds) override;
    /// A clock lets go of a disposed system by itself.
    bool isComplete() const override { return _disposed; }

    Rect localBounds() const override { return {}; }
    void dispose() override;
    void draw(Painter& painter) const override;

private:
    struct Particle;

    void emitDue(double seconds);
    /// Adds a particle that was born that many seconds ago.
    void spawn(double age);
    Rgba tintFor(const Rgba& color) const;

    ParticleConfig _config;
    TexturePtr _texture;
    std::vector<Particle> _particles;
    double _emissionLeft = 0;
    /// The fraction of a particle that earlier steps still owe.
    double _owed = 0;
    bool _awaitsCompletion = false;
    bool _disposed = false;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

} // namespace platform
