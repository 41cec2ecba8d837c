/*
 * Simulates particles and paints each as a turned, scaled and tinted copy of one texture. Every
 * particle draws its random values once, at birth, and from then on depends only on its own state
 * and the time passed. A step ages the living, removes the dead, emits what is due and last of all
 * checks for completion. The count is capped by the configuration on both ways of emitting, and
 * all births go through spawn().
 */
#include "platform/display/ParticleSystem.h"

#include "platform/core/System.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

double pick(double base, double spread) {
    // Without a spread no random number is used up. A base of 10, a spread of 4 and a random
    // number of 0.75 give 12.
    return spread == 0 ? base : base + spread * (2 * System::instance().random() - 1);
}

double pick(const Varied<double>& value) {
    return pick(value.base, value.spread);
}

Point pick(const Varied<Point>& value) {
    return {pick(value.base.x, value.spread.x), pick(value.base.y, value.spread.y)};
}

Rgba pick(const Varied<Rgba>& value) {
    const auto& [base, spread] = value;
    return {pick(base.red, spread.red), pick(base.green, spread.green), pick(base.blue, spread.blue),
            pick(base.alpha, spread.alpha)};
}

Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// A number that goes evenly from one value to another over a particle's life.
struct Ramp {
    double start;
    double finish;

    double at(double share) const { return start + (finish - start) * share; }
};

} // namespace

struct ParticleSystem::Particle {
    // The members are initialised in the order of their declaration, so angle has to stay ahead of
    // velocity, which reads it. The origin is copied, so moving the emitter later leaves living
    // particles on their course.
    Particle(const ParticleConfig& config, double seconds)
        : type(config.type),
          lifespan(seconds),
          origin(config.position.base),
          position(pick(config.position)),
          angle(pick(config.angle)),
          velocity(direction(angle) * pick(config.speed)),
          gravity(config.gravity),
          radialAcceleration(pick(config.radialAcceleration)),
          tangentialAcceleration(pick(config.tangentialAcceleration)),
          turnPerSecond(pick(config.turnPerSecond)),
          radius{pick(config.startRadius), pick(config.finishRadius)},
          size{std::max(0.0, pick(config.startSize)), std::max(0.0, pick(config.finishSize))},
          rotation{pick(config.startRotation), pick(config.finishRotation)},
          startColor(pick(config.startColor)),
          finishColor(pick(config.finishColor)) {}

    double lived() const { return age / lifespan; }
    bool dead() const { return age >= lifespan; }

    void advance(double seconds) {
        age += seconds;
        if (type == ParticleConfig::Type::Radial) {
            // Computed from the whole age instead of step by step, so the size of the steps
            // doesn't matter. At angle 0 and radius 50 the particle is 50 to the left of the
            // origin.
            position = origin - direction(angle + turnPerSecond * age) * radius.at(lived());
        } else {
            velocity = velocity + acceleration() * seconds;
            position = position + velocity * seconds;
        }
    }

    Point acceleration() const {
        const Point offset = position - origin;
        // A particle right on the origin has no outward direction, and normalising its offset
        // would divide by 0.
        if ((radialAcceleration == 0 && tangentialAcceleration == 0) || offset == Point{})
            return gravity;
        const Point outwards = offset * (1 / offset.length());
        return gravity + outwards * radialAcceleration + Point{-outwards.y, outwards.x} * tangentialAcceleration;
    }

    Rgba color() const {
        const auto mixed = [this](double Rgba::*component) {
            // Base and spread together can leave the range from 0 to 1, so the mix is cut back to
            // it.
            return std::clamp(Ramp{startColor.*component, finishColor.*component}.at(lived()), 0.0, 1.0);
        };
        return {mixed(&Rgba::red), mixed(&Rgba::green), mixed(&Rgba::blue), mixed(&Rgba::alpha)};
    }

    ParticleConfig::Type type;
    double lifespan;
    double age = 0;
    Point origin;
    Point position;
    double angle;
    Point velocity;
    Point gravity;
    double radialAcceleration;
    double tangentialAcceleration;
    double turnPerSecond;
    Ramp radius;
    Ramp size;
    Ramp rotation;
    Rgba startColor;
    Rgba finishColor;
};

ParticleSystem::ParticleSystem(const ParticleConfig& config, TexturePtr texture)
    : _config(config), _texture(std::move(texture)) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::start(double seconds) {
    // An endless emission stays infinite however much is subtracted. A time of 0 or less emits
    // nothing, yet still completes on the next step without particles.
    _emissionLeft = std::max(0.0, seconds);
    _awaitsCompletion = true;
}

void ParticleSystem::emit(int count) {
    for (int made = 0; made < count && numParticles() < _config.maxParticles; ++made)
        spawn(0);
}

void ParticleSystem::clear() {
    _particles.clear();
    _emissionLeft = 0;
    _owed = 0;
    _awaitsCompletion = false;
}

int ParticleSystem::numParticles() const {
    return static_cast<int>(_particles.size());
}

void ParticleSystem::advanceTime(double seconds) {
    // This has to come before the emission, because spawn() already gives newborns their share of
    // the step.
    for (Particle& particle : _particles)
        particle.advance(seconds);
    std::erase_if(_particles, std::mem_fn(&Particle::dead));
    if (isEmitting())
        emitDue(std::min(seconds, _emissionLeft));
    // The exchange runs only when the other conditions hold, so the flag survives until the last
    // particle is gone and the event is sent once per start(). Particles from emit() alone never
    // raise it.
    if (!isEmitting() && _particles.empty() && std::exchange(_awaitsCompletion, false))
        dispatch(Event::COMPLETE);
}

void ParticleSystem::dispose() {
    _disposed = true;
    clear();
    DisplayObject::dispose();
}

void ParticleSystem::draw(Painter& painter) const {
    if (!_texture)
        return;
    const double aspect = _texture->height() / _texture->width();
    const Rect unitArea{-0.5, -aspect / 2, 1, aspect};
    for (const Particle& particle : _particles) {
        // The size is the particle's width. A texture of 64 by 32 at size 20 and rotation 0 is
        // painted 20 wide and 10 high, centred on the position.
        const Point across = direction(particle.rotation.at(particle.lived())) * particle.size.at(particle.lived());
        const Matrix placement{across.x, across.y, -across.y, across.x, particle.position.x, particle.position.y};
        painter.drawPlaced(*_texture, unitArea, placement, tintFor(particle.color()));
    }
}

void ParticleSystem::emitDue(double seconds) {
    _emissionLeft -= seconds;
    // A lifespan shorter than the step would ask for more particles than can ever live at once.
    _owed += _config.maxParticles * seconds / std::max({_config.lifespan.base, seconds, TIME_TOLERANCE});
    // At 100 particles, a lifespan of 2 and steps of 0.05, each step owes 2.5: the first emits 2
    // and carries 0.5, the second emits 3. Births refused by the cap are still paid off here, so
    // no backlog bursts out later.
    const int due = static_cast<int>(_owed + TIME_TOLERANCE);
    _owed -= due;
    // Spread over the step, so that fast particles form a stream and not rings.
    for (int made = 0; made < due && numParticles() < _config.maxParticles; ++made)
        spawn(seconds * made / due);
}

void ParticleSystem::spawn(double age) {
    const double lifespan = pick(_config.lifespan);
    // This check also keeps the lifespan above 0, which lived() divides by. Advancing is needed
    // even for an age of 0, since it puts a radial particle on its circle.
    if (lifespan > age)
        _particles.emplace_back(_config, lifespan).advance(age);
}

// The blend factors are folded into the tint, so that all emitters share their batch with the sprites around them.
// The screen is opaque, which makes DestinationAlpha the same as One; the inverted source factors count as One too.
Rgba ParticleSystem::tintFor(const Rgba& color) const {
    using enum ParticleConfig::BlendFactor;
    // drawPlaced() expects a premultiplied tint, and clearing its alpha makes the quad add its
    // light instead of covering what lies behind.
    Rgba tint = _config.sourceBlend == SourceAlpha ? color.premultiplied() : color;
    if (_config.destinationBlend == One || _config.destinationBlend == DestinationAlpha)
        tint.alpha = 0;
    return tint;
}

} // namespace platform
