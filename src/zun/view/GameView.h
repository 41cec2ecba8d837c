#pragma once

#include "platform/display/Sprite.h"

namespace zun {

class BaseView;

/// The display root: one game layer, which holds the six layers of LayerNames.
class GameView : public platform::Sprite {
public:
    void initLayers();
    /// Puts the view on top of the layer.
    void addViewToLayer(std::string_view layerName, platform::DisplayObjectPtr view);
    /// Null for an unknown name.
    platform::SpritePtr getLayerByName(std::string_view layerName) const;

    const std::shared_ptr<BaseView>& gameLayer() const { return _gameLayer; }

protected:
    void onCreated() override;

private:
    std::shared_ptr<BaseView> _gameLayer;
};

} // namespace zun
