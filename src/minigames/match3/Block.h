#pragma once

#include "minigames/match3/data/BlockData.h"
#include "minigames/match3/data/BlockProperties.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "utils/RigidBody.h"

#include <limits>

namespace platform {
class ParticleSystem;
}

namespace minigames {

/// The token that sits on a node. It decides nothing: it answers questions and plays its own effects.
/// Its coordinates() say where it belongs on the board, its position() where it is drawn right now.
/// At the end of its destruction it sends Event::COMPLETE.
class Block : public platform::Sprite, public platform::Animatable {
public:
    using GraphicPtr = std::shared_ptr<platform::MovieClip>;
    using ParticlesPtr = std::shared_ptr<platform::ParticleSystem>;
    static constexpr double ENDLESS = std::numeric_limits<double>::max();

    Block();

    /// Without a picture the block keeps only the record and the hub.
    void init(GraphicPtr graphic, platform::Point coordinates, IEngineSettings& settings,
              std::shared_ptr<BlockData> data);
    /// Takes the record itself, not a copy, and the picture if there is one.
    void changeType(std::shared_ptr<BlockData> data, GraphicPtr graphic = nullptr);
    /// Resets a block that has left the board: no node, no picture, no effects, a fresh record of its type.
    void poolClean();
    /// Tears the block down. Its record can still be read.
    void clean();

    /// Never null.
    const std::shared_ptr<BlockData>& blockData() const { return _data; }
    const std::string& typeId() const { return _data->typeId; }
    /// The match type.
    const std::string& type() const { return _data->matchType; }
    /// A MATCH_ALL block is of every type.
    bool isType(std::string_view type) const;
    bool isCloud() const { return false; }

    bool hasProperty(std::string_view name) const;
    /// Properties are counted: one that was added twice must be removed twice.
    void addProperty(std::string_view name) { _data->blockProperties.emplace_back(name); }
    void removeProperty(std::string_view name);
    PropertyList cloneProperties() const { return _data->blockProperties; }
    void clearProperties() { _data->blockProperties.clear(); }
    /// Absent when it was never set.
    platform::Value getPropertyParam(std::string_view name) const;
    void setPropertyParam(std::string_view name, platform::Value value);
    /// The parameter of SWAP_ACTION; empty for a block without that property.
    std::string swapValue() const;

    /// The number of hits that the block survives. Writing it shows or removes the fence.
    int armorLevel() const { return _data->armorLevel; }
    void setArmorLevel(int level);

    /// A block that is being destroyed still names its node, though the node no longer holds it.
    Node* parentNode() const { return _parentNode; }
    /// A node stamps the block's order() and gives it its coordinates.
    void setParentNode(Node* node);
    /// Whether its node holds it.
    bool isOnNode() const;
    /// Larger for a block that was put on a node later.
    double order() const { return _order; }
    platform::Point coordinates() const { return _coordinates; }
    void setCoordinates(platform::Point coordinates) { _coordinates = coordinates; }
    /// Where the block is drawn, on the stage.
    platform::Point globalCoordinates() const { return localToGlobal({}); }
    /// The node that made the block; -1 for one of the first fill.
    int generatorId() const { return _generatorId; }
    void setGeneratorId(int id) { _generatorId = id; }
    platform::Point swapDirection() const { return _swapDirection; }
    void setSwapDirection(platform::Point direction) { _swapDirection = direction; }

    /// The nodes that a refill has pulled the block through on its way down.
    const std::vector<platform::Point>& getViaPionts() const { return _viaPoints; }
    void addViaPoint(platform::Point point) { _viaPoints.push_back(point); }
    void clearViaPionts() { _viaPoints.clear(); }

    bool selectable() const { return _selectable; }
    /// A selected block counts as frozen too.
    bool isFrozen() const { return _frozen; }
    void freeze();
    void unfreeze();
    void select();
    void unSelect();
    bool disableRollover() const { return _disableRollover; }
    void setDisableRollover(bool disabled) { _disableRollover = disabled; }
    void mouseOver() {}
    void mouseOut() {}

    /// False from the start of the block's destruction.
    bool destroyable() const { return _destroyable; }
    void setDestroyable(bool destroyable) { _destroyable = destroyable; }
    /// Seconds from destroying() to the start of its animation.
    double destroyDelay() const { return _destroyDelay; }
    void setDestroyDelay(double seconds) { _destroyDelay = seconds; }
    /// With a target the block flies there instead of fading in place.
    const std::optional<platform::Point>& destroyTargetPosition() const { return _destroyTarget; }
    void setDestroyTargetPosition(std::optional<platform::Point> target) { _destroyTarget = target; }
    /// For the engine; everybody else asks it with requestDestruction().
    void destroying();
    /// A paused block holds back the end of its destruction until it is resumed.
    void pause();
    void resume();

    /// Null once the block has been reset.
    const GraphicPtr& graphic() const { return _graphic; }
    /// These follow the block in the top and bottom layers, and take no touches.
    const platform::SpritePtr& overClip() const { return _overClip; }
    const platform::SpritePtr& underClip() const { return _underClip; }

    /// An emitter on the level's clock, neither started nor placed; null for an unknown name.
    static ParticlesPtr createParticle(std::string_view name);
    /// Starts an emitter over or under the block, in place of the previous one.
    ParticlesPtr addParticle(std::string_view name, bool over = false, double seconds = ENDLESS);
    /// Null until the first hint; in the overClip() while one shows.
    const ParticlesPtr& hint() const { return _hint; }
    void addHint();
    void removeHint();
    /// Blocks show no texts in this game.
    void addFloatingText(std::string_view) {}
    void addDroppingText(std::string_view, double) {}
    /// Makes the picture wobble.
    void addEffectForce(platform::Point force);

    void advanceTime(double seconds) override;
    std::string toString() const { return "[" + name() + "]"; }

protected:
    void onCreated() override;
    void onMoved() override;

private:
    void adoptGraphic(GraphicPtr graphic);
    void setUpAura();
    void dropEffects();
    void stopTweens();
    void playDestroyAnimation();
    void flyTo(platform::Point target);
    void fadeInPlace();
    void showRing();
    void completeDestruction();

    std::shared_ptr<BlockData> _data;
    IEngineSettings* _settings = nullptr;
    Node* _parentNode = nullptr;
    platform::Point _coordinates;
    platform::Point _swapDirection;
    std::vector<platform::Point> _viaPoints;
    std::optional<platform::Point> _destroyTarget;
    double _order = 0;
    double _destroyDelay = 0;
    int _generatorId = 0;

    GraphicPtr _graphic;
    platform::SpritePtr _overClip;
    platform::SpritePtr _underClip;
    platform::ImagePtr _fence;
    ParticlesPtr _particle;
    ParticlesPtr _aura;
    ParticlesPtr _hint;
    utils::RigidBody _spring;

    bool _selectable = false;
    bool _destroyable = false;
    bool _frozen = false;
    bool _paused = false;
    bool _cleanUpPending = false;
    bool _disableRollover = false;
};

} // namespace minigames
