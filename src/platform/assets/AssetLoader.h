#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

namespace platform {

class TextureAtlas;

/// Loads a queue of packaged files and finds them again by file name, without folder and extension.
/// A .png and an .xml of one name form an atlas, with the further pages that the .xml names. A .fnt is registered as a
/// bitmap font under its name, with the glyphs of the texture of that name. JSON and XML documents are parsed when they
/// are first asked for.
class AssetLoader : public EventDispatcher {
public:
    /// The scale factor divides the pixel size of the textures.
    explicit AssetLoader(double scaleFactor = 1);
    ~AssetLoader() override;

    void enqueue(std::string_view path);
    void enqueueWithName(std::string_view path, std::string_view name);
    /// Drops what is queued and not yet loaded; a load that is under way reports no more.
    void purgeQueue();

    /// Loads what is queued, beginning on the next frame or once the loads asked for earlier have completed.
    /// Progress rises to 1, which is reported exactly once.
    /// A file that fails is logged and left out.
    void loadQueue(std::function<void(double ratio)> onProgress);

    /// Forgets the queue and everything loaded. A texture stays valid while an image still shows it.
    void purge();

    // Each lookup gives null for an unknown name.
    TexturePtr getTexture(std::string_view name) const;
    /// The textures whose names begin with the prefix, in name order.
    std::vector<TexturePtr> getTextures(std::string_view prefix) const;
    std::shared_ptr<const TextureAtlas> getTextureAtlas(std::string_view name) const;
    Value getJson(std::string_view name) const;
    std::shared_ptr<const XmlElement> getXml(std::string_view name) const;
    SoundPtr getSound(std::string_view name) const;

private:
    struct File;
    struct Load;
    struct Assets;

    void loadSome(const std::shared_ptr<Load>& load);
    void loadNextFrame(const std::shared_ptr<Load>& load);
    bool loadFile(const File& file);
    bool loadAtlas(const File& file, std::string_view description);
    bool loadFont(const File& file, std::string_view descriptor);

    double _scaleFactor;
    std::vector<File> _queue;
    std::vector<std::shared_ptr<Load>> _loads;
    std::unique_ptr<Assets> _assets;
};

} // namespace platform
