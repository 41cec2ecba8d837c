#pragma once

#include "socialTemplate/resources/ResourceManager.h"
#include "socialTemplate/stateMachine/StateMachineManager.h"
#include "support/HostedTest.h"
#include "support/Known.h"

namespace test {

/// Has the game's own start-up command build the framework, on the running host, from the given descriptions.
void startFramework(host::HeadlessHost& host, std::string_view descriptions);

/// A test on the real framework and the real bus. It knows the collectibles gold (alias money), gems and bread, and
/// the instances sword, unless it is started with descriptions of the same names.
class FrameworkTest : public HostedTest {
protected:
    /// Takes further entries of the descriptions file, separated by commas.
    void start(std::string_view entries = {});

    static socialTemplate::ResourceManager& bank() { return socialTemplate::ResourceManager::instance(); }
    static socialTemplate::StateMachineManager& machines() { return socialTemplate::StateMachineManager::instance(); }
    static platform::EventDispatcher& bus();
    static const socialTemplate::ResourceDescription& described(std::string_view typeId);

    static int count(std::string_view typeId) { return bank().getResourceCountByTypeId(typeId); }
    /// Grants a reward of one entry.
    static void give(std::string_view target, double amount);
    static socialTemplate::ResourceItemPtr addItem(std::string_view typeId);
    /// Builds, registers and subscribes a machine.
    static socialTemplate::StateMachinePtr runMachine(std::string_view description, std::string_view uid = "m");
    static void click(std::string_view machineUid, std::string_view name);
    /// Lets that much time pass, and then tells the machines.
    void tickAfter(double seconds);

    /// Notes events of these types in `heard`: the type with its parameters, or for a report "type amount=current".
    void overhear(platform::EventDispatcher& dispatcher, std::initializer_list<std::string_view> types);
    bool logged(std::string_view text) { return host.system().traced(text); }

    std::vector<std::string> heard;
};

} // namespace test
