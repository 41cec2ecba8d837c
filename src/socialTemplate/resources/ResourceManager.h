#pragma once

#include "platform/core/Object.h"
#include "socialTemplate/resources/dataBank/DescriptionIndex.h"

namespace socialTemplate {

class DataEventsReporter;

/// The resource data bank. Make it with create(), which also makes it the instance and keeps it alive.
class ResourceManager : public virtual platform::Object {
public:
    explicit ResourceManager(std::shared_ptr<DataEventsReporter> reporter = nullptr);

    /// Throws before start-up has made the bank.
    static ResourceManager& instance();
    /// The framework's clock: whole milliseconds since the application started.
    static double getTimestamp();

    /// Reads the descriptions file, given as JSON or as JSON packed with raw DEFLATE. False when it is neither.
    bool initWithData(std::string_view content);

    /// Null when there is none; aliases do not count.
    const ResourceDescription* getResourceDescriptionByTypeId(std::string_view typeId) const;
    /// The bank's own list, so sorting it shows to later callers. Null unless the name is one of the BehaviorNames.
    DescriptionList* getResourceDescriptionListByBehavior(std::string_view behaviorName);

protected:
    void onCreated() override;

private:
    std::shared_ptr<DataEventsReporter> _reporter;
    DescriptionIndex _descriptions;
};

} // namespace socialTemplate
