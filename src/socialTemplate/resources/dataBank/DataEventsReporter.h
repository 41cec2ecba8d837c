#pragma once

#include "platform/core/EventDispatcher.h"
#include "socialTemplate/resources/events/ResourceEvents.h"

namespace socialTemplate {

class ResourceItem;

/// Turns changes of what the player owns into RESOURCE_AMOUNT_CHANGED events, one each or a batch at a time.
/// The amount of a removal is given as a positive number.
class DataEventsReporter {
public:
    /// Reports to nobody.
    DataEventsReporter() = default;
    explicit DataEventsReporter(platform::EventDispatcher& dispatcher) : _dispatcher(&dispatcher) {}

    void resourceAdded(const ResourceItem& item, int amount, int current);
    void resourceRemoved(const ResourceItem& item, int amount, int current);
    void resourceAddedByType(std::string_view name, int amount, int current);
    void resourceRemovedByType(std::string_view name, int amount, int current);
    /// Sent as EXISTING_RESOURCE_STORED, and never batched.
    void resourceStored(std::string_view name, int amount, int current);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    bool queueReports() const { return _queueReports; }
    /// Batches do not nest: whoever switches this off first sends all that has been gathered.
    void setQueueReports(bool queue);

private:
    void report(ResourceEventEntry entry);
    void send(std::string_view type, std::vector<ResourceEventEntry> entries) const;

    platform::EventDispatcher* _dispatcher = nullptr;
    bool _enabled = true;
    bool _queueReports = false;
    std::vector<ResourceEventEntry> _batch;
};

} // namespace socialTemplate
