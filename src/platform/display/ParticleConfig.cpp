/*
 * Translates an emitter document into a ParticleConfig. A small reader looks up each field as a
 * child element and builds scalars, points, colours and base-and-spread pairs from it, and
 * fromXml() assigns them to the members. Angles become radians on the way, so the particle code
 * needn't convert them.
 */
#include "platform/display/ParticleConfig.h"

#include "platform/core/Number.h"
#include "platform/core/Xml.h"

#include <numbers>

namespace platform {
namespace {

/// Reads the fields of an emitter document; whatever is missing is 0.
class Fields {
public:
    explicit Fields(const XmlElement& document) : _document(document) {}

    double number(std::string_view field, std::string_view attribute = "value") const {
        const XmlElement* element = _document.child(field);
        return element ? element->number(attribute) : 0;
    }

    Point point(std::string_view field) const { return {number(field, "x"), number(field, "y")}; }

    Rgba color(std::string_view field) const {
        return {number(field, "red"), number(field, "green"), number(field, "blue"), number(field, "alpha")};
    }

    Varied<double> varied(std::string_view base, std::string_view spread) const {
        return {number(base), number(spread)};
    }

    Varied<double> angle(std::string_view base, std::string_view spread) const {
        constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
        // A spread is a difference, but degrees and radians differ only by a factor, so both
        // convert alike: 180 plus or minus 90 becomes pi plus or minus pi / 2.
        return {number(base) * RADIANS_PER_DEGREE, number(spread) * RADIANS_PER_DEGREE};
    }

private:
    // Only a reference is kept, so the document has to outlive the reader.
    const XmlElement& _document;
};

} // namespace

ParticleConfig ParticleConfig::fromXml(const XmlElement& document) {
    const Fields fields(document);
    // The strings are the keys looked up, capital F in FinishParticleSizeVariance included, and
    // one that finds no element silently reads as 0. That also replaces the struct's own defaults:
    // a missing blend field gives the number 0 rather than SourceAlpha. The larger radius is the
    // start and the smaller the finish, so radial particles usually move inwards. The position's
    // base stays at the origin until the emitter is placed.
    return {
        .type = fields.number("emitterType") == 1 ? Type::Radial : Type::Gravity,
        .maxParticles = toInt(fields.number("maxParticles")),
        .lifespan = fields.varied("particleLifeSpan", "particleLifespanVariance"),
        .position = {.spread = fields.point("sourcePositionVariance")},
        .angle = fields.angle("angle", "angleVariance"),
        .speed = fields.varied("speed", "speedVariance"),
        .gravity = fields.point("gravity"),
        .radialAcceleration = fields.varied("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = fields.varied("tangentialAcceleration", "tangentialAccelVariance"),
        .startRadius = fields.varied("maxRadius", "maxRadiusVariance"),
        .finishRadius = fields.varied("minRadius", "minRadiusVariance"),
        .turnPerSecond = fields.angle("rotatePerSecond", "rotatePerSecondVariance"),
        .startSize = fields.varied("startParticleSize", "startParticleSizeVariance"),
        .finishSize = fields.varied("finishParticleSize", "FinishParticleSizeVariance"),
        .startRotation = fields.angle("rotationStart", "rotationStartVariance"),
        .finishRotation = fields.angle("rotationEnd", "rotationEndVariance"),
        .startColor = {fields.color("startColor"), fields.color("startColorVariance")},
        .finishColor = {fields.color("finishColor"), fields.color("finishColorVariance")},
        .sourceBlend = static_cast<BlendFactor>(toInt(fields.number("blendFuncSource"))),
        .destinationBlend = static_cast<BlendFactor>(toInt(fields.number("blendFuncDestination"))),
    };
}

} // namespace platform
