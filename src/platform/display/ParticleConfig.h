#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Color.h"

namespace platform {

struct XmlElement;

/// A value that each particle draws anew: the base, plus or minus up to the spread.
template <class T>
struct Varied {
    T base{};
    T spread{};
};

/// The parameters of a particle emitter. Times are in seconds, lengths in display units and angles in radians.
struct ParticleConfig {
    enum class Type {
        /// Particles leave the emitter at an angle and a speed, and are pulled by the accelerations.
        Gravity,
        /// Particles circle the emitter while their distance goes from the start radius to the finish radius.
        Radial,
    };

    /// The OpenGL blend factors, by their numbers.
    enum class BlendFactor {
        One = 1,
        SourceAlpha = 770,
        OneMinusSourceAlpha = 771,
        DestinationAlpha = 772,
        OneMinusDestinationColor = 775,
    };

    /// Reads a `particleEmitterConfig` document of the Particle Designer format, whose angles are in degrees.
    /// Its texture, source position and duration are left to whoever makes the emitter.
    static ParticleConfig fromXml(const XmlElement& document);

    Type type = Type::Gravity;
    int maxParticles = 0;
    Varied<double> lifespan;
    /// Where the emitter stands in the particle system's own space.
    Varied<Point> position;
    Varied<double> angle;

    Varied<double> speed;
    Point gravity;
    Varied<double> radialAcceleration;
    Varied<double> tangentialAcceleration;

    Varied<double> startRadius;
    Varied<double> finishRadius;
    Varied<double> turnPerSecond;

    Varied<double> startSize;
    Varied<double> finishSize;
    Varied<double> startRotation;
    Varied<double> finishRotation;
    Varied<Rgba> startColor;
    Varied<Rgba> finishColor;

    BlendFactor sourceBlend = BlendFactor::SourceAlpha;
    BlendFactor destinationBlend = BlendFactor::OneMinusSourceAlpha;
};

} // namespace platform
