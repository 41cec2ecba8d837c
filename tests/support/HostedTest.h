#pragma once

#include "host/headless/HeadlessHost.h"
#include "platform/core/EventDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {

/// A test on a fresh headless host, without the game. It is an Object, so it can own listeners and delayed calls.
class HostedTest : public testing::Test, public virtual platform::Object {
protected:
    host::HeadlessHost host;
};

} // namespace test
