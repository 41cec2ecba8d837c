/*
 * Checks the components that give a resource item its behavior: quests, tasks, heroes, auras,
 * skins, locations and ladders. Most of them wrap a state machine from the item's description, so
 * the tests move them by granting resources, clicking or changing statistics and then compare
 * states, payments and the order of events. The components differ in whether they pay a
 * transition's reward and when, and the expected lists pin that down. One type has components
 * without a usable machine, to cover their fallback answers.
 */
#include "../FrameworkTest.h"

#include "platform/core/Json.h"
#include "socialTemplate/resources/components/AuraComponent.h"
#include "socialTemplate/resources/components/HeroComponent.h"
#include "socialTemplate/resources/components/LadderComponent.h"
#include "socialTemplate/resources/components/LocationComponent.h"
#include "socialTemplate/resources/components/QuestComponent.h"
#include "socialTemplate/resources/components/QuestTaskComponent.h"
#include "socialTemplate/resources/components/SkinComponent.h"

using namespace platform;
using namespace socialTemplate;
using test::json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Quests : public test::FrameworkTest {
protected:
    Quests() {
        // The quest starts active and counts at once, whereas the task starts inactive and needs a
        // click before it counts bread.
        start(R"(
            {"typeId": "quest", "behavior_list": {"Quest": {"stateMachine": {"initialState": "active", "states": {
                "active": {"transitions": [{"name": "complete", "to": "completed",
                    "condition": {"action": "get", "target": "gold", "value": 10},
                    "reward": [{"typeId": "gems", "value": 5}]}]},
                "completed": {}}}}}},
            {"typeId": "task", "behavior_list": {"QuestTask": {"stateMachine": {"initialState": "inactive", "states": {
                "inactive": {"transitions": [{"to": "active", "condition": {"action": "click", "target": "start*"}}]},
                "active": {"transitions": [{"name": "finish", "to": "finished",
                    "condition": {"action": "get", "target": "bread", "value": 3}, "reward": [{"typeId": "gems"}]}]},
                "finished": {}}}}}})");
        overhear(bus(), {"QUEST_COMPLETED", "QUEST_COMPLETE", "QUEST_TASK_COMPLETED", "REWARDS_ADDED"});
    }
};

TEST_F(Quests, AQuestCountsGainsOnlyAndAnnouncesItsEndBeforeItPays) {
    const auto item = addItem("quest");
    QuestComponent& quest = *item->questComponent();
    give("gold", 4);
    // The loss does not lower the progress: 4 + 7 = 11 reaches the 10 asked for, although just 6
    // gold are held at the end.
    give("gold", -5);
    EXPECT_TRUE(quest.isActive() && quest.isNew);
    // Drops the announcements of the first two grants, so the list starts with the decisive one.
    heard.clear();

    give("gold", 7);
    EXPECT_THAT(heard,
                ElementsAre("REWARDS_ADDED gold", "QUEST_COMPLETED", "QUEST_COMPLETE quest", "REWARDS_ADDED gems"));
    EXPECT_EQ(count("gems"), 5);
    EXPECT_TRUE(QuestComponent::isCompleteFilter(item));
    EXPECT_FALSE(quest.isNew);
}

TEST_F(Quests, ATaskRelaysItsProgressAndPaysBeforeItAnnouncesItsEnd) {
    const auto questItem = addItem("quest");
    const auto taskItem = addItem("task");
    QuestComponent& quest = *questItem->questComponent();
    const QuestTaskComponent& task = *taskItem->questTaskComponent();
    overhear(*questItem, {"TASK_PROGRESS"});
    // A task that is still inactive is refused and reports -1 as its progress, while its target of
    // 3 can already be read from the description.
    EXPECT_FALSE(quest.registerTask(taskItem));
    EXPECT_EQ(task.taskProgress(), -1);
    EXPECT_EQ(task.taskTarget(), 3);

    click("task_QuestTask", "start");
    // Registering links the task to the quest, whose item then passes on the progress to its own
    // listeners.
    EXPECT_TRUE(quest.registerTask(taskItem));
    give("bread", 2);
    EXPECT_EQ(task.taskProgress(), 2);
    EXPECT_EQ(task.taskTargetTypeId(), "bread");
    // Progress in one of its tasks is enough for a quest to stop being new.
    EXPECT_FALSE(quest.isNew);

    give("bread", 1);
    // The last bread brings no further progress event: the task finishes, pays its gems and then
    // announces its end, in the opposite order to a quest.
    EXPECT_THAT(heard, ElementsAre("REWARDS_ADDED bread", "TASK_PROGRESS", "REWARDS_ADDED bread", "REWARDS_ADDED gems",
                                   "QUEST_TASK_COMPLETED"));
    EXPECT_EQ(quest.finishedTaskCount(), 1);
}

TEST_F(Quests, AQuestMayBeClearedByAListenerOfItsOwnCompletion) {
    addItem("quest");
    // The announcement comes before the payment, so the item can be gone by the time the reward is
    // due. The five gems must be paid all the same.
    bus().addListener("QUEST_COMPLETED", this, [](const Event& event) {
        event.data()["resourceItem"].object<ResourceItem>()->dispatch(ResourceItem::CLEAR);
    });
    give("gold", 10);

    EXPECT_EQ(count("quest"), 0);
    EXPECT_EQ(count("gems"), 5);
}

TEST_F(Quests, AMachineOutlivesItsItemButNobodyPaysForIt) {
    addItem("quest")->dispatch(ResourceItem::CLEAR);
    give("gold", 10);

    EXPECT_EQ(machines().getStateMachineByUid("quest_Quest")->currentState()->name(), "completed");
    // The machine stays registered and still reaches its end, but the payment is made by the
    // item's component, which is gone.
    EXPECT_EQ(count("gems"), 0);
}

class Components : public test::FrameworkTest {
protected:
    Components() {
        // The bare type carries components without a usable machine, its aura even with an empty
        // description of one. The others have one component each, with a machine small enough to
        // trace by hand.
        start(R"(
            {"typeId": "bare", "behavior_list": {"Ladder": {"locations": ["a", "b", "c"]}, "Skin": {}, "Hero": {},
                "Aura": {"stateMachine": {}}, "Location": {}, "QuestTask": {}, "Quest": {}, "Config": {}}},
            {"typeId": "ace", "behavior_list": {"Hero": {"stateMachine": {"initialState": "locked", "states": {
                "locked": {"transitions": [{"name": "skip", "to": "free", "cost": [{"typeId": "gold", "value": 2}],
                    "condition": {"action": "get", "target": "wins:ANY"}, "reward": [{"typeId": "gems"}]}]},
                "free": {}}}}}},
            {"typeId": "glow", "behavior_list": {"Aura": {"stateMachine": {"initialState": "crafted", "states": {
                "crafted": {"transitions": [{"name": "use", "to": "crafted",
                    "condition": {"action": "has", "target": "useCount*", "value": 3}}]}}}}}},
            {"typeId": "whites", "behavior_list": {"Skin": {"stateMachine": {"initialState": "active", "states": {
                "active": {"transitions": [{"name": "craft", "to": "completed", "cost": [{"typeId": "bread"}],
                    "condition": {"action": "click", "target": "craft*"}}]},
                "completed": {}}}}}},
            {"typeId": "oval", "behavior_list": {"Location": {"stateMachine": {"initialState": "locked", "states": {
                "locked": {"transitions": [{"name": "unlock", "to": "playing",
                    "condition": {"action": "get", "target": "bread"}}]},
                "playing": {"data": {"overs": 5}, "transitions": [{"name": "win", "to": "locked",
                    "condition": {"action": "click", "target": "win*"}, "reward": [{"typeId": "gems", "value": 2}]}]}}}}}})");
    }
};

TEST_F(Components, AreSavedInTheirFixedOrderAndRestored) {
    // The text is compared as a whole, so the order of the components and the nulls of those with
    // nothing to save are part of the format.
    const std::string saved = R"({"uid":"bare_9","value":2,"typeId":"bare","comp::DataComponent":{"gToBuy":["a"]},)"
                              R"("comp::QuestComponent":{"new":true},"comp::QuestTaskComponent":null,)"
                              R"("comp::LocationComponent":null,"comp::AuraComponent":{"jewels":["ruby"]},)"
                              R"("comp::HeroComponent":{"wins":3,"losts":0,"longestGameTime":1.5,"m4":2},)"
                              R"("comp::SkinComponent":{"new":true},"comp::LadderComponent":{"currentRungIndex":4}})";
    const auto item = addItem("bare");
    // Listening starts after the item was added, so a report could come from the restoring alone.
    // It stays silent even though the amount becomes 2.
    overhear(bus(), {"RESOURCE_AMOUNT_CHANGED"});
    item->deserialize(json(saved));

    // The rung index 4 lies beyond the ladder's three locations and is still kept as it was saved.
    EXPECT_EQ(toJson(item->serialize()), saved);
    EXPECT_THAT(heard, IsEmpty());
    item->clean();
    EXPECT_EQ(item->childAt(0), nullptr);
}

TEST_F(Components, WithoutAMachineAnswerWithNothing) {
    const auto item = addItem("bare");
    EXPECT_FALSE(item->questComponent()->getQuestRewards());
    EXPECT_FALSE(QuestComponent::isNotLockedFilter(item));
    // Numbers that would come from a machine's description are -1 when there is none, whereas the
    // uses of an aura start at 0.
    EXPECT_EQ(item->questTaskComponent()->taskTarget(), -1);
    EXPECT_FALSE(item->heroComponent()->currentState());
    EXPECT_FALSE(item->skinComponent()->getPicesList());
    EXPECT_EQ(item->auraComponent()->useCount(), 0);
    EXPECT_EQ(item->auraComponent()->maxUseCount(), -1);
    // A location without a machine counts as locked, so nothing can be played there.
    EXPECT_TRUE(item->locationComponent()->ifIsLockedState());
    EXPECT_THAT(item->locationComponent()->toString(), testing::EndsWith("winRewards: [-]\nlooseRewards: [-]"));
    EXPECT_THAT(machines().getAllStateMachines(), IsEmpty());
}

TEST_F(Components, AHerosStatisticsCountLikeResourcesAndItsRewardsStayUnpaid) {
    give("gold", 2);
    HeroComponent& hero = *addItem("ace")->heroComponent();
    // Set before listening starts, so the loss itself does not show among the reports. With one
    // loss and one win, the ratio is reported as 1.
    hero.setLosts(1);
    // While the machines are suspended, the statistics are still reported; the transition and its
    // cost of 2 gold follow after the wakeup.
    machines().suspend();
    overhear(bus(), {"RESOURCE_AMOUNT_CHANGED"});
    overhear(hero, {"SMStateChanged"});
    hero.setPlayedTurns(9);
    hero.setWins(1);
    machines().wakeup();

    EXPECT_THAT(heard, ElementsAre("wins:ace +1=1", "wins:ANY +1=1", "winsRatio:ace +1=1", "winsRatio:ANY +1=1",
                                   "gold -2=0", "SMStateChanged"));
    EXPECT_EQ(hero.currentState(), "free");
    // The transition names gems as its reward, but a hero does not pay it, unlike a quest.
    EXPECT_EQ(count("gems"), 0);
}

TEST_F(Components, AnAuraCountsItsUsesInItsMachine) {
    const AuraComponent& aura = *addItem("glow")->auraComponent();
    // The uses are a variable of the machine, which is named after the type and not after the
    // single item.
    give("$glow_Aura.useCount*", 2);
    EXPECT_EQ(aura.useCount(), 2);
    // The limit is read from the condition of the transition, which asks for 3, so two uses do not
    // trigger it yet.
    EXPECT_EQ(aura.maxUseCount(), 3);
}

TEST_F(Components, ASkinIsCraftedOnceItsPiecesCanBePaid) {
    SkinComponent& skin = *addItem("whites")->skinComponent();
    overhear(bus(), {"RESOURCE_AMOUNT_CHANGED", "OBJECT_CLICKED"});
    skin.craft();
    // Each report carries a gain of 1 but a current amount of 0, since no skin resource is really
    // held. The click that follows is what the machine waits for.
    EXPECT_THAT(heard, ElementsAre("skin:ANY +1=0", "skin:whites +1=0", "OBJECT_CLICKED whites_Skin craft"));
    EXPECT_TRUE(skin.isActive() && skin.isNew);

    // The earlier click still counts: once the bread can be paid, the skin is completed without a
    // second call of craft().
    give("bread", 1);
    EXPECT_TRUE(skin.isComplete());
    EXPECT_FALSE(skin.isNew);
}

TEST_F(Components, EachLocationHasItsOwnMachineAndPaysItsRewards) {
    LocationComponent& first = *addItem("oval")->locationComponent();
    LocationComponent& second = *addItem("oval")->locationComponent();
    EXPECT_EQ(first.unlockingTypeId(), "bread");
    // Both machines wait for a gain of bread, so a single one unlocks both locations.
    give("bread", 1);
    // The uid of the item is part of the machine's uid, so the win pays 2 gems and locks the first
    // location again while the second plays on.
    click("oval_1_Location", "win");
    EXPECT_EQ(count("gems"), 2);
    // The value belongs to the data of the playing state, which shows that the second location is
    // still in it.
    EXPECT_EQ(second.getData("overs"), 5);

    overhear(bus(), {"ITEM_BUTTON_CLICKED"});
    first.checkIfStuck();
    second.checkIfStuck();
    // Just the location that is still playing gives itself up, with a click on its own machine;
    // the locked one stays silent.
    EXPECT_THAT(heard, ElementsAre("ITEM_BUTTON_CLICKED oval_2_Location loose"));

    const auto nameless = create<ResourceItem>(&bus());
    // An item without a uid falls back on the type's name for its machine.
    EXPECT_EQ(nameless->init(described("oval")).locationComponent()->stateMachine()->uid(), "oval_Location");
}

TEST_F(Components, ALadderWrapsRoundAndAReplayDoesNotAdvanceIt) {
    LadderComponent& ladder = *addItem("bare")->ladderComponent();
    std::vector<int> rungs;
    for (int step = 0; step < 5; ++step) {
        if (step == 3) {
            // Replay steps back by one, from 0 round to 2, so the next switch lands on 0 again and
            // the replayed rung is not counted twice.
            ladder.enableReplayMode();
            rungs.push_back(ladder.currentRungIndex());
        }
        ladder.switchToNextIndex();
        rungs.push_back(ladder.currentRungIndex());
    }
    // With three locations the first switches give 1, 2, 0. Replay then records 2, and the last
    // two switches give 0 and 1.
    EXPECT_THAT(rungs, ElementsAre(1, 2, 0, 2, 0, 1));
}

} // namespace
