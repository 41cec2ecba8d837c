/*
 * Takes files from a queue to named assets, a batch per frame. loadQueue() turns the queue into a
 * load sorted by dependency, loadSome() works through it and reports progress, and loadFile()
 * sorts each file by extension into the maps of Assets, which the getters search. Loads stand in
 * one list, of which the first is the one being worked on, and that list also keeps them alive, so
 * clearing it cancels them.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/assets/Package.h"
#include "platform/assets/PackagedTexture.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Number.h"
#include "platform/core/System.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/TextureAtlas.h"

#include <filesystem>
#include <set>

namespace platform {
namespace {

/// Few enough that a frame stays short, so that a loading bar keeps moving. Pictures are decoded and documents parsed
/// only when they are first needed, so a file here costs tens of microseconds: a scene's set comes in one frame.
constexpr std::size_t FILES_PER_FRAME = 160;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
T lookUp(const ByName<T>& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? T() : found->second;
}

void reportFailure(std::string_view what) {
    System::instance().trace("The asset " + std::string(what) + " could not be loaded.");
}

/// Documents that wait as text until somebody wants them: a scene brings far more than it shows.
template <class Document>
class Documents {
public:
    void add(const std::string& name, std::string text) {
        // Otherwise, if the new text failed to parse, the earlier document of that name would
        // still be found.
        _parsed.erase(name);
        _texts[name] = std::move(text);
    }

    Document get(std::string_view name, Document (*parse)(std::string_view)) {
        // Extracting the text means it is parsed once at most, and a failure is reported once.
        // Later lookups of a failed document just find nothing.
        if (auto waiting = _texts.extract(std::string(name))) {
            if (Document document = parse(waiting.mapped()))
                _parsed[waiting.key()] = std::move(document);
            else
                reportFailure(name);
        }
        return lookUp(_parsed, name);
    }

private:
    ByName<std::string> _texts;
    ByName<Document> _parsed;
};

} // namespace

struct AssetLoader::File {
    std::string path;
    std::string name;
    std::string extension;

    /// An atlas needs its picture, and a font the atlas that holds its glyphs.
    int phase() const { return extension == ".png" ? 0 : extension == ".fnt" ? 2 : 1; }
};

struct AssetLoader::Load {
    std::vector<File> files;
    std::function<void(double)> onProgress;
    std::size_t done = 0;
};

struct AssetLoader::Assets {
    // Whole pictures by file name. One that turns out to belong to an atlas is taken out again.
    ByName<TexturePtr> sheets;
    // The pictures inside all atlases, by their own names.
    ByName<TexturePtr> textures;
    ByName<std::shared_ptr<const TextureAtlas>> atlases;
    ByName<SoundPtr> sounds;
    // Fonts are registered outside this struct, so their names are kept for purge() to unregister
    // them.
    std::set<std::string> fonts;
    Documents<std::optional<Value>> json;
    Documents<std::shared_ptr<const XmlElement>> xml;
};

AssetLoader::AssetLoader(double scaleFactor) : _scaleFactor(scaleFactor), _assets(std::make_unique<Assets>()) {}

AssetLoader::~AssetLoader() = default;

void AssetLoader::enqueue(std::string_view path) {
    enqueueWithName(path, std::filesystem::path(path).stem().string());
}

void AssetLoader::enqueueWithName(std::string_view path, std::string_view name) {
    _queue.push_back({std::string(path), std::string(name), std::filesystem::path(path).extension().string()});
}

void AssetLoader::purgeQueue() {
    _queue.clear();
    // This drops the lasting references to the loads, so a frame call that is still waiting finds
    // its load gone and does nothing.
    _loads.clear();
}

void AssetLoader::loadQueue(std::function<void(double)> onProgress) {
    // The queue is emptied here, so files enqueued from now on belong to the next load. An empty
    // queue still makes a load, which reports 1 on its turn.
    const auto load = std::make_shared<Load>(Load{std::exchange(_queue, {}), std::move(onProgress)});
    // Sorts a.fnt, a.xml, a.png into a.png, a.xml, a.fnt, and keeps the queue's order within a
    // phase.
    std::ranges::stable_sort(load->files, {}, &File::phase);
    _loads.push_back(load);
    // Loads take turns, so that they complete in the order in which they were asked for.
    if (_loads.size() == 1)
        loadNextFrame(load);
}

void AssetLoader::purge() {
    purgeQueue();
    for (const std::string& font : _assets->fonts)
        BitmapFont::unregisterFont(font);
    _assets = std::make_unique<Assets>();
}

// A picture inside an atlas wins over a whole picture of the same name.
TexturePtr AssetLoader::getTexture(std::string_view name) const {
    const auto packed = lookUp(_assets->textures, name);
    return packed ? packed : lookUp(_assets->sheets, name);
}

std::vector<TexturePtr> AssetLoader::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> matches;
    const auto& textures = _assets->textures;
    // The map is sorted, so all matches stand together from the lower bound on, and the first name
    // without the prefix ends the search.
    for (auto next = textures.lower_bound(prefix); next != textures.end() && next->first.starts_with(prefix); ++next)
        matches.push_back(next->second);
    return matches;
}

std::shared_ptr<const TextureAtlas> AssetLoader::getTextureAtlas(std::string_view name) const {
    return lookUp(_assets->atlases, name);
}

Value AssetLoader::getJson(std::string_view name) const {
    return _assets->json.get(name, parseJson).value_or(nullptr);
}

std::shared_ptr<const XmlElement> AssetLoader::getXml(std::string_view name) const {
    return _assets->xml.get(name, parseXml);
}

SoundPtr AssetLoader::getSound(std::string_view name) const {
    return lookUp(_assets->sounds, name);
}

// Holds the load weakly: a strong reference would keep a purged load running.
void AssetLoader::loadNextFrame(const std::shared_ptr<Load>& load) {
    FrameLoop::instance().nextFrame(guarded(this, [this, waiting = std::weak_ptr(load)] {
        if (const auto unpurged = waiting.lock())
            loadSome(unpurged);
    }));
}

// A load of 400 files takes three frames and reports 0.4, 0.8 and 1. Files that fail count as
// done.
void AssetLoader::loadSome(const std::shared_ptr<Load>& load) {
    const std::size_t total = load->files.size();
    for (const std::size_t end = std::min(total, load->done + FILES_PER_FRAME); load->done < end; ++load->done)
        if (const File& file = load->files[load->done]; !loadFile(file))
            reportFailure(file.path);

    if (load->done < total) {
        // The next frame is asked for before the report, so a callback that purges the queue also
        // cancels that frame's work.
        loadNextFrame(load);
        load->onProgress(static_cast<double>(load->done) / static_cast<double>(total));
    } else {
        // The finished load leaves the list and the next one starts before the last report. A
        // callback that calls loadQueue() then finds the list up to date and starts its load only
        // if no other is waiting.
        std::erase(_loads, load);
        if (!_loads.empty())
            loadNextFrame(_loads.front());
        load->onProgress(1);
    }
}

bool AssetLoader::loadFile(const File& file) {
    if (file.extension == ".png") {
        const auto sheet = packagedTexture(file.path, _scaleFactor);
        // A failed picture is entered too, as null. Its .xml is then still taken for an atlas and
        // fails, instead of ending up among the XML documents.
        _assets->sheets[file.name] = sheet;
        return sheet != nullptr;
    }

    auto bytes = Package::instance().read(file.path);
    if (!bytes)
        return false;
    if (file.extension == ".fnt")
        return loadFont(file, *bytes);
    // Relies on the sorting by phase: the picture of this name must already be in the sheets.
    if (file.extension == ".xml" && _assets->sheets.contains(file.name))
        return loadAtlas(file, *bytes);

    if (file.extension == ".xml")
        _assets->xml.add(file.name, std::move(*bytes));
    else if (file.extension == ".json")
        _assets->json.add(file.name, std::move(*bytes));
    else if (file.extension == ".mp3")
        _assets->sounds[file.name] = std::make_shared<Sound>(file.name, std::move(*bytes));
    else
        return false;
    return true;
}

bool AssetLoader::loadAtlas(const File& file, std::string_view description) {
    // The sheet leaves the map, so its file name no longer finds the whole picture. The caller has
    // checked that the entry exists.
    const auto sheet = _assets->sheets.extract(file.name).mapped();
    const auto root = parseXml(description);
    if (!sheet || !root)
        return false;
    const auto atlas = std::make_shared<TextureAtlas>(sheet, *root);
    for (const XmlElement* page : root->childrenNamed("Page")) {
        // Page files lie beside the description: for ui/a.xml, a page b.png is ui/b.png. A page
        // that fails is reported, but the atlas is kept with the others.
        const std::string path = std::filesystem::path(file.path).replace_filename(page->attribute("imagePath"));
        if (const auto picture =
                packagedPage(path, toInt(page->number("width")), toInt(page->number("height")), _scaleFactor))
            atlas->addPage(picture, *page);
        else
            reportFailure(path);
    }
    _assets->atlases[file.name] = atlas;
    // Names are shared by all atlases, so a later atlas replaces an earlier picture of the same
    // name.
    for (const std::string& name : atlas->names())
        _assets->textures[name] = atlas->texture(name);
    return true;
}

bool AssetLoader::loadFont(const File& file, std::string_view descriptor) {
    // The glyphs may be a picture inside an atlas or a whole sheet, which is why fonts load last.
    const auto glyphs = getTexture(file.name);
    const auto root = parseXml(descriptor);
    if (!glyphs || !root)
        return false;
    BitmapFont::registerFont(file.name, std::make_shared<BitmapFont>(glyphs, *root));
    _assets->fonts.insert(file.name);
    return true;
}

} // namespace platform
