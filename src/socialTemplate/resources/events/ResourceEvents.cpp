/*
 * Builds the change event from copies of the ids of the component and its item, so a listener
 * needs neither object to read it.
 */
#include "socialTemplate/resources/events/ResourceEvents.h"

#include "socialTemplate/resources/ResourceItem.h"

namespace socialTemplate {

ComponentEvent ComponentEvent::buildChangeEvent(const BaseComponent& component) {
    ComponentEvent event;
    event.typeId = component.resourceItem()->typeId();
    event.uid = component.resourceItem()->uid();
    event.componentName = component.componentId();
    return event;
}

} // namespace socialTemplate
