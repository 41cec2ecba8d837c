/*
 * Turns explosion events into clips inside a container. The level clock drives each clip, and on
 * completion the clip is taken off both the container and the clock.
 */
#include "minigames/common/explosions/ExplosionController.h"

#include "minigames/match3/events/Match3LogicEvent.h"
#include "minigames/match3/interfaces/IGameEngine.h"
#include "minigames/match3/utils/LevelClock.h"

namespace minigames {

using namespace platform;

ExplosionController::ExplosionController(IGameEngine& engine, SpritePtr container)
    : _engine(engine), _container(std::move(container)) {
    _engine.eventDispatcher().addListener(Match3LogicEvent::EXPLOSION_ANIM, this, &ExplosionController::crateExplosion);
}

void ExplosionController::clean() {
    // Unsubscribe before dropping the container, which crateExplosion() uses without a null check.
    _engine.eventDispatcher().removeListeners(this);
    _container = nullptr;
}

void ExplosionController::crateExplosion(const Value& explosion) {
    const auto clip = createClip(explosion["type"].textOr());
    if (!clip)
        return;
    const Value position = explosion["globalPosition"];
    clip->setPosition(_container->globalToLocal({position["x"].toNumber(), position["y"].toNumber()}));
    clip->setRotation(explosion.get("rotation", 0).toNumber());
    // The callback captures a raw pointer, because a shared one held by the clip's own listener
    // would keep the clip alive in a cycle.
    clip->addListener(Event::COMPLETE, clip.get(), [ended = clip.get()] {
        ended->removeFromParent(true);
        levelClock().remove(ended);
    });
    _container->addChild(clip);
    levelClock().add(clip);
}

} // namespace minigames
