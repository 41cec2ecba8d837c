/*
 * Turns each change into an entry with a signed amount, which is sent at once or, while queueing
 * is on, gathered until queueing is switched off. The enabled flag is checked when a change is
 * reported, so entries gathered earlier are still sent after reporting is disabled.
 */
#include "socialTemplate/resources/dataBank/DataEventsReporter.h"

#include "socialTemplate/resources/ResourceItem.h"

namespace socialTemplate {

void DataEventsReporter::resourceAdded(const ResourceItem& item, int amount, int current) {
    report({item.uid(), item.typeId(), amount, current});
}

void DataEventsReporter::resourceRemoved(const ResourceItem& item, int amount, int current) {
    // Removing 3 of 10 is reported as amount -3 with current 7.
    report({item.uid(), item.typeId(), -amount, current});
}

void DataEventsReporter::resourceAddedByType(std::string_view name, int amount, int current) {
    report({std::nullopt, std::string(name), amount, current});
}

void DataEventsReporter::resourceRemovedByType(std::string_view name, int amount, int current) {
    report({std::nullopt, std::string(name), -amount, current});
}

void DataEventsReporter::resourceStored(std::string_view name, int amount, int current) {
    // This goes around report, so during a batch it arrives ahead of the changes gathered before
    // it.
    if (_enabled)
        send(ResourceEvent::EXISTING_RESOURCE_STORED, {{std::nullopt, std::string(name), -amount, current}});
}

void DataEventsReporter::setQueueReports(bool queue) {
    _queueReports = queue;
    // The batch is emptied before the dispatch, so a listener that reports further changes does
    // not alter the list being sent.
    if (!queue && !_batch.empty())
        send(ResourceEvent::RESOURCE_AMOUNT_CHANGED, std::exchange(_batch, {}));
}

void DataEventsReporter::report(ResourceEventEntry entry) {
    if (!_enabled)
        return;
    if (_queueReports)
        _batch.push_back(std::move(entry));
    else
        send(ResourceEvent::RESOURCE_AMOUNT_CHANGED, {std::move(entry)});
}

void DataEventsReporter::send(std::string_view type, std::vector<ResourceEventEntry> entries) const {
    if (_dispatcher)
        _dispatcher->dispatch(ResourceEvent(type, std::move(entries)));
}

} // namespace socialTemplate
