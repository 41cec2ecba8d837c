/*
 * Moves a list of objects together by random whole-pixel offsets whose size follows a decaying
 * power. Each jolt takes a seventh off the power and adds a fifth to the wait, while add() tops up
 * the power and restarts the quick rhythm.
 */
#include "minigames/common/effects/ScreenShake.h"

#include "platform/core/System.h"

#include <algorithm>
#include <cmath>

namespace minigames {
namespace {

constexpr double MAX_POWER = 25;
constexpr double FIRST_STEP_DELAY = 0.01;

double randomOffset(double amplitude) {
    return std::trunc((2 * platform::System::instance().random() - 1) * amplitude);
}

} // namespace

void ScreenShake::add(double power) {
    _power = std::min(_power + power, MAX_POWER);
    _stepDelay = FIRST_STEP_DELAY;
    _sinceLastStep = 0;
}

void ScreenShake::stop() {
    _power = 0;
    placeAt({});
}

void ScreenShake::advance(double seconds) {
    if (_power == 0)
        return;
    _sinceLastStep += seconds;
    if (_sinceLastStep >= _stepDelay)
        jolt();
}

void ScreenShake::jolt() {
    const double amplitude = _power;
    _power -= _power / 7;
    _stepDelay += _stepDelay / 5;
    _sinceLastStep = 0;
    // The decay alone would not bring the power to the exact 0 that advance() tests for: 1.1 falls
    // to about 0.94 and ends the shake here.
    if (_power > 1)
        placeAt({randomOffset(amplitude), randomOffset(amplitude)});
    else
        stop();
}

void ScreenShake::placeAt(platform::Point offset) {
    for (const platform::DisplayObjectPtr& object : objects)
        object->setPosition(offset);
}

} // namespace minigames
