/*
 * Connects the host's screen and pointer to the display tree. A touch is tied at its start to the
 * object hit and its ancestors, and later steps follow that chain instead of testing again.
 * Hovering tests each time and reports only changes. Painting scales logical units to pixels,
 * separately for each axis.
 */
#include "platform/display/Stage.h"

#include "platform/display/Painter.h"

namespace platform {

void Stage::setStageSize(int width, int height) {
    _stageWidth = width;
    _stageHeight = height;
}

double Stage::contentScaleFactor() const {
    // Uses the width alone: 1536 pixels over 768 units give 2, whatever the heights are.
    return static_cast<double>(_screenWidth) / _stageWidth;
}

void Stage::resizeScreen(int pixelWidth, int pixelHeight) {
    _screenWidth = pixelWidth;
    _screenHeight = pixelHeight;
    dispatch(RESIZE);
}

void Stage::touch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began)
        beginTouch(position);
    const Point previous = std::exchange(_touchPosition, position);
    // A copy, since a listener may start another touch. The end of a touch also empties the stored
    // chain, so further steps reach nobody until the next beginning.
    const auto chain = phase == TouchPhase::Ended ? std::exchange(_touchChain, {}) : _touchChain;
    for (const auto& link : chain) {
        // Links that have died or left the stage are skipped; the first one left gets the event
        // and the walk ends.
        if (const auto receiver = link.lock(); receiver && receiver->stage())
            return receiver->dispatch(TouchEvent(phase, position, previous, receiver));
    }
}

void Stage::hover(Point position) {
    const auto target = shared(hitTest(position));
    // Stored before the events go out, so a nested call compares with the new target. An object
    // that has died gets no HOVER_ENDED.
    const auto previous = std::exchange(_hovered, target).lock();
    if (previous == target)
        return;
    if (previous)
        previous->dispatch(HOVER_ENDED);
    if (target)
        target->dispatch(HOVER_BEGAN);
}

void Stage::paint(DrawList& list) const {
    list.clear();
    const Rect screen{0, 0, static_cast<double>(_screenWidth), static_cast<double>(_screenHeight)};
    Painter(list, {.a = screen.width / _stageWidth, .d = screen.height / _stageHeight}, screen).drawChild(*this);
}

DisplayObject* Stage::hitTest(Point point) {
    if (!visible() || !touchable())
        return nullptr;
    DisplayObject* hit = Sprite::hitTest(point);
    return hit ? hit : this;
}

void Stage::beginTouch(Point position) {
    // Makes the first event of a touch report no movement, as the previous position equals the new
    // one.
    _touchPosition = position;
    _touchChain.clear();
    // The chain holds weak pointers and so keeps no touched object alive.
    for (DisplayObject* link = hitTest(position); link; link = link->parent())
        _touchChain.push_back(shared(link));
}

} // namespace platform
