/*
 * Carries one board piece from set-up to destruction. init() supplies the settings and the
 * picture; the picture then rides on a damped spring, while particles and the fence hang on two
 * clips that copy the block's position. destroying() empties the node at once, and the level clock
 * then runs the delay and the flight or fade. Both end in completeDestruction(), which announces
 * COMPLETE and resets the block, or leaves the ending to resume() during a pause.
 */
#include "minigames/match3/Block.h"

#include "minigames/consts/ManaNames.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/BoardSwitches.h"
#include "minigames/match3/Match3Settings.h"
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/data/BlockDataFactory.h"
#include "minigames/match3/graph/Node.h"
#include "minigames/match3/utils/LevelClock.h"
#include "minigames/match3/utils/Lists.h"
#include "platform/display/HitArea.h"
#include "platform/display/ParticleSystem.h"
#include "utils/Collections.h"
#include "utils/Debug.h"
#include "zun/config/PexConfigs.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/manager/GlobalAssetManager.h"

#include <fmt/format.h>

using namespace platform;
using namespace utils;

namespace minigames {
namespace {

// One instance serves all blocks. The order number rises with each placing on a node, so the block
// placed last has the highest.
struct Counters {
    int nameCounter = 1;
    double orderCounter = 1;
};

struct ParticleKind {
    std::string_view name;
    std::string_view texture;
    const ParticleConfig* preset;
};

// Names are matched exactly, so "sellecting" must stay spelled as select() passes it.
constexpr ParticleKind PARTICLE_KINDS[]{
    {"sellecting", "texFlare", &zun::PexConfigs::SELECT_BURST},
    {"destroy", "texStar", &zun::PexConfigs::GEM_EXPLOSION},
    {"specialBlock", "texFlare", &zun::PexConfigs::SELECT_GEM_1_PEX},
    {"lineBlock", "texFlare", &zun::PexConfigs::SELECT_GEM_1_PEX},
    {"bombBlock", "texBubble", &zun::PexConfigs::SELECT_GEM_1_PEX},
    {"magic", "texPlasmaRed", &zun::PexConfigs::BURST},
    {"defrost", "texFlare", &zun::PexConfigs::CIRCLE},
};

struct Duration {
    double normal;
    double slow;

    // Asks the switch at each call, so a change of mode affects the next tween and not one already
    // started.
    double seconds() const { return BoardSwitches::instance().SLOW_MODE ? slow : normal; }
};

constexpr Duration FLIGHT{0.4, 2.2};
constexpr Duration FADE{0.1, 2};
constexpr Duration RING{0.5, 2};

constexpr Point DOWN{0, 1};
constexpr int DRAINED_FRAME = 1;

constexpr Point SPRING_HALF_SIZE{2, 2};
constexpr double SPRING_MASS = 1.5;
constexpr double SPRING_DAMPING = 0.5;
constexpr double SPRING_STIFFNESS = 0.1;
constexpr double SPRING_REST_SPEED = 0.1;

constexpr int AURA_PARTICLES = 5;
constexpr double AURA_LIFESPAN_FACTOR = 3;
constexpr double AURA_SPEED_FACTOR = 1.3;
constexpr Point AURA_SOURCE{0, -15};
constexpr std::uint32_t AURA_ALPHA = 0x88000000;

constexpr double HINT_SIZE_DIVISOR = 1.5;
constexpr int HINT_PARTICLES = 4;

TexturePtr textureNamed(std::string_view name) {
    return zun::GlobalAssetManager::instance().getTexture(name);
}

SpritePtr makeClip() {
    const auto clip = create<Sprite>();
    clip->setTouchable(false);
    return clip;
}

// Empties the member before the removal, so code that runs during it already finds null; the
// temporary keeps the object alive until the call is over.
template <class T>
void discard(std::shared_ptr<T>& object) {
    if (object)
        std::exchange(object, nullptr)->removeFromParent(true);
}

} // namespace

// Starts with an empty record, so the accessors have something to read before init() brings the
// real one.
Block::Block()
    : _data(std::make_shared<BlockData>()), _swapDirection(DOWN), _overClip(makeClip()), _underClip(makeClip()) {
    setName(fmt::format("block_{}", Singletons::get<Counters>().nameCounter++));
    _spring.initBody(SPRING_HALF_SIZE, SPRING_MASS);
}

// Joins the clock here because a shared pointer to the block cannot be had while its constructor
// is still running.
void Block::onCreated() {
    levelClock().add(shared(this));
}

void Block::onMoved() {
    _overClip->setPosition(position());
    _underClip->setPosition(position());
}

// A null record keeps the present one. Without a picture only the record and the settings are
// taken, and coordinates, flags and hit area stay as they were.
void Block::init(GraphicPtr graphic, Point coordinates, IEngineSettings& settings, std::shared_ptr<BlockData> data) {
    if (data)
        _data = std::move(data);
    _settings = &settings;
    if (!graphic)
        return;

    _coordinates = coordinates;
    _selectable = true;
    _destroyable = true;
    add<HitArea>(settings.blockWidth, settings.blockHeight)->centerPivot();
    graphic->centerPivot();
    adoptGraphic(std::move(graphic));
    setUpAura();
}

// The record must not be null; a null picture keeps the one on show. Unlike init(), which centres
// the picture, this takes the pivot from the record.
void Block::changeType(std::shared_ptr<BlockData> data, GraphicPtr graphic) {
    Debug::log(fmt::format("Block changeType from: {} to: {}", typeId(), data->typeId));
    _data = std::move(data);
    if (graphic) {
        graphic->setPivot(_data->graphicOffset.x, _data->graphicOffset.y);
        adoptGraphic(std::move(graphic));
    }
    setUpAura();
}

void Block::adoptGraphic(GraphicPtr graphic) {
    // The depth has to be read before the old picture goes. If that was child 1 of 3, the new one
    // also becomes child 1; a first picture goes on top.
    const int index = _graphic ? childIndex(_graphic.get()) : numChildren();
    removeChild(_graphic.get());
    _graphic = std::move(graphic);
    // Taking the spring's position keeps a picture that is changed in mid-swing from jumping.
    _graphic->setPosition(_spring.position());
    _graphic->setTouchable(false);
    if (_settings && _settings->drainColor)
        _graphic->setCurrentFrame(DRAINED_FRAME);
    addChildAt(_graphic, index);
}

// Resets the block but keeps its settings and clips, whereas clean() lets go of them.
void Block::poolClean() {
    dropEffects();
    setScale(1);
    setAlpha(1);
    setRotation(0);
    _selectable = true;
    _destroyable = true;
    _parentNode = nullptr;
    _destroyDelay = 0;
    _destroyTarget.reset();
    _swapDirection = DOWN;
    // A fresh record undoes what play has changed in the old one, such as armour, removed
    // properties and parameters. If the factory has none for this type, the old record stays.
    if (auto fresh = BlockDataFactory::buildBlockData(typeId()))
        _data = std::make_shared<BlockData>(std::move(*fresh));
}

void Block::clean() {
    // Keeps the block alive to the end of the method, as the removals below may release its other
    // owners.
    const auto self = shared(this);
    stopTweens();
    levelClock().removeCallsOf(this);
    dropEffects();
    // completeDestruction() takes null settings as the sign that a listener has cleaned the block.
    _settings = nullptr;
    _parentNode = nullptr;
    _selectable = false;
    _destroyable = false;
    _overClip->removeFromParent(true);
    _underClip->removeFromParent(true);
    removeChildren(true);
}

void Block::dropEffects() {
    removeHint();
    discard(_particle);
    discard(_aura);
    discard(_fence);
    // A picture that was lent to a recoloured block is no longer a child, and stays where it is.
    removeChild(std::exchange(_graphic, nullptr).get(), true);
    levelClock().remove(this);
}

// A block with MATCH_ALL answers yes to every type, not just its own.
bool Block::isType(std::string_view type) const {
    return hasProperty(BlockProperties::MATCH_ALL) || type == _data->matchType;
}

// Armour counts as BLOCK_MOVEMENT without being listed: at level 2 the answer is true even with an
// empty list, and removeProperty() cannot change that while the armour lasts.
bool Block::hasProperty(std::string_view name) const {
    return (armorLevel() != 0 && name == BlockProperties::BLOCK_MOVEMENT) ||
           minigames::contains(_data->blockProperties, name);
}

// Writes into the record itself, so whoever shares that record sees the change too.
void Block::removeProperty(std::string_view name) {
    ArrayUtils::removeFromArray(_data->blockProperties, name);
}

Value Block::getPropertyParam(std::string_view name) const {
    const auto found = _data->blockPropertyParams.find(name);
    return found == _data->blockPropertyParams.end() ? Value() : found->second;
}

void Block::setPropertyParam(std::string_view name, Value value) {
    _data->blockPropertyParams[std::string(name)] = std::move(value);
}

// A parameter whose property has been removed does not count; the result is then empty.
std::string Block::swapValue() const {
    return hasProperty(BlockProperties::SWAP_ACTION) ? getPropertyParam(BlockProperties::SWAP_ACTION).textOr() : "";
}

// The fence looks the same at any strength: going from 3 to 2 leaves it alone, and only reaching 0
// takes it down.
void Block::setArmorLevel(int level) {
    _data->armorLevel = level;
    if (!_fence && level != 0) {
        _fence = _overClip->add<Image>(textureNamed("Boundary-Fence"));
        _fence->centerPivot();
    } else if (_fence && level <= 0) {
        // The member is emptied at once, so new armour gets a new fence while the old one waits
        // out the delay. The call is filed under the fence, so destroying() does not cancel it
        // with the block's own calls.
        Image* const fence = std::exchange(_fence, nullptr).get();
        const auto removeFence = [fence] { fence->removeFromParent(true); };
        if (_destroyDelay == 0)
            removeFence();
        else
            levelClock().delayCall(_destroyDelay, fence, removeFence);
    }
}

// Sets the block's side of the link only. Null keeps the last order and coordinates.
void Block::setParentNode(Node* node) {
    _parentNode = node;
    if (node) {
        _order = Singletons::get<Counters>().orderCounter++;
        _coordinates = node->position();
    }
}

// Checks both directions, because a block goes on naming its node after destroying() has emptied
// it.
bool Block::isOnNode() const {
    return _parentNode && _parentNode->block().get() == this;
}

void Block::freeze() {
    _selectable = false;
    _frozen = true;
}

void Block::unfreeze() {
    _selectable = true;
    _frozen = false;
}

// Shares its flag with freeze(), so a frozen or already selected block ignores the call.
void Block::select() {
    if (!_destroyable || _frozen)
        return;
    _frozen = true;
    addParticle("sellecting");
}

void Block::unSelect() {
    if (!_destroyable || !_frozen)
        return;
    _frozen = false;
    discard(_particle);
}

void Block::destroying() {
    if (!_destroyable)
        return;
    // Cleared first, so a second call returns at the top and the destruction runs once.
    _destroyable = false;
    _selectable = false;
    // Old calls and tweens must go before the delayed animation is booked below, or this would
    // cancel that as well.
    levelClock().removeCallsOf(this);
    stopTweens();
    _settings->animationController().stopAnimationsOf(*this);
    if (_graphic)
        _graphic->setAlpha(1);

    // The node may hold the last other reference, and emptying it would then delete the block in
    // mid-method.
    const auto self = shared(this);
    if (isOnNode()) {
        _parentNode->activationDelay = _destroyDelay;
        _parentNode->setBlock(nullptr);
    }
    if (_destroyDelay == 0 || _settings->forceCompleteAnimations)
        playDestroyAnimation();
    else
        levelClock().delayCall(BoardSwitches::instance().slowed(_destroyDelay), this, &Block::playDestroyAnimation);
}

void Block::stopTweens() {
    levelClock().removeTweensOf(this);
    if (_graphic)
        levelClock().removeTweensOf(_graphic.get());
}

void Block::playDestroyAnimation() {
    // Tweens may have been started during the delay, and they would fight with the ones below.
    stopTweens();
    if (_destroyTarget) {
        flyTo(*_destroyTarget);
    } else {
        fadeInPlace();
        showRing();
    }
}

// The target is in the coordinates of the layer that the block is moved to. Unlike the fade, the
// flight sends no BLOCK_DESTROY_EFFECT.
void Block::flyTo(Point target) {
    _settings->displayManager().setTopLayer(shared(this));
    setScale(1.1);
    levelClock()
        .tween(this, FLIGHT.seconds())
        .moveTo(target.x, target.y)
        .scaleTo(0.25)
        .fadeTo(0.5)
        .ease(Easing::InBack)
        .onComplete(this, &Block::completeDestruction);
}

void Block::fadeInPlace() {
    // Place and type are read now because the event goes out after completeDestruction(), when
    // listeners may have moved the block and its record may have been rebuilt.
    const Point place = globalCoordinates();
    const Value effect = Value::map({{"position", Value::map({{"x", place.x}, {"y", place.y}})}, {"type", type()}});
    levelClock().tween(this, FADE.seconds()).fadeTo(0).scaleTo(0.5).ease(Easing::Out).onComplete(this, [this, effect] {
        completeDestruction();
        zun::GameEventDispatcher::instance().dispatch(GameplayEvent::BLOCK_DESTROY_EFFECT, effect);
    });
}

void Block::showRing() {
    Sprite& topLayer = *_settings->displayManager().layerTop();
    Image* const ring = topLayer.add<Image>(textureNamed("texCircle")).get();
    ring->setTouchable(false);
    ring->centerPivot();
    ring->setScale(0.5);
    ring->setPosition(topLayer.globalToLocal(globalCoordinates()));
    levelClock().tween(ring, RING.seconds()).scaleTo(1.1).fadeTo(0).onComplete(ring, [ring] {
        ring->removeFromParent(true);
    });
}

void Block::completeDestruction() {
    if (_paused) {
        _cleanUpPending = true;
        return;
    }
    // Listeners are told before the reset, while the block still has its node and record.
    dispatch(Event::COMPLETE);
    // A listener may have cleaned the whole board, this block included.
    if (_settings)
        poolClean();
}

void Block::pause() {
    _paused = true;
    unSelect();
}

// Finishes a destruction that ended during the pause, with a full clean() in place of the reset.
void Block::resume() {
    _paused = false;
    if (!std::exchange(_cleanUpPending, false))
        return;
    const auto self = shared(this);
    dispatch(Event::COMPLETE);
    clean();
}

// Puts the system on the clock but does not start it. An unknown name gives null, which callers
// take as no effect.
Block::ParticlesPtr Block::createParticle(std::string_view name) {
    const auto* kind = std::ranges::find(PARTICLE_KINDS, name, &ParticleKind::name);
    if (kind == std::end(PARTICLE_KINDS))
        return nullptr;
    const auto particles = create<ParticleSystem>(*kind->preset, textureNamed(kind->texture));
    levelClock().add(particles);
    return particles;
}

// A block has one such effect at a time. The old one goes first, so an unknown name just removes
// it.
Block::ParticlesPtr Block::addParticle(std::string_view name, bool over, double seconds) {
    discard(_particle);
    _particle = createParticle(name);
    if (!_particle)
        return nullptr;
    _particle->start(seconds);
    if (over)
        _overClip->addChild(_particle);
    else
        _underClip->addChildAt(_particle, 0);
    return _particle;
}

void Block::setUpAura() {
    discard(_aura);
    _aura = createParticle(_data->particles);
    if (!_aura)
        return;
    ParticleConfig& config = _aura->config();
    config.maxParticles = AURA_PARTICLES;
    config.lifespan.base *= AURA_LIFESPAN_FACTOR;
    config.speed.base *= AURA_SPEED_FACTOR;
    config.position.base = AURA_SOURCE;

    // A type without a colour of its own sparkles in all of them.
    const Color color = ManaNames::manaColor(type());
    // Red, 0xDA0900, becomes 0x88DA0900, about half opaque. The second value is the spread: zero
    // for a named colour, the full tint for white.
    const Rgba tint = Rgba::fromArgb(AURA_ALPHA | color);
    config.startColor = config.finishColor = {tint, color == WHITE ? tint : Rgba{0, 0, 0, 0}};
    _aura->start();
    _overClip->addChild(_aura);
}

void Block::addHint() {
    // The system is made once and kept by removeHint(), so its sizes are divided only once however
    // often the hint returns.
    if (!_hint) {
        _hint = create<ParticleSystem>(zun::PexConfigs::SCALE_CIRCLE, textureNamed("texBlock"));
        _hint->config().startSize.base /= HINT_SIZE_DIVISOR;
        _hint->config().finishSize.base /= HINT_SIZE_DIVISOR;
    }
    levelClock().add(_hint);
    _overClip->addChild(_hint);
    _hint->emit(HINT_PARTICLES);
}

void Block::removeHint() {
    if (!_hint)
        return;
    levelClock().remove(_hint.get());
    _hint->removeFromParent();
}

void Block::addEffectForce(Point force) {
    _spring.addForce(force);
}

// The spring takes one step a frame, however long that was.
void Block::advanceTime(double) {
    if (!_spring.inMove())
        return;
    // With the picture 10 to the right and moving at 8, the speed is halved to 4 and a pull of 1
    // to the left is added before the step.
    _spring.velocity() = _spring.velocity() * SPRING_DAMPING;
    _spring.addForce(_spring.position() * -SPRING_STIFFNESS);
    _spring.update(1);
    // Halving alone never reaches zero, so a slow spring is stopped here; the picture is placed
    // afterwards to show where that leaves it.
    if (_spring.velocity().length() < SPRING_REST_SPEED)
        _spring.clean();
    if (_graphic)
        _graphic->setPosition(_spring.position());
}

} // namespace minigames
