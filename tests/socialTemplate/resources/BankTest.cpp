/*
 * Exercises the resource bank through its public calls: adding and removing amounts, rewards,
 * costs, purchases, sales, exchanges, lookups and friends. The fixture describes a few types with
 * limits and prices and listens on the bus, so a test can check both the resulting counts and the
 * exact order of the announcements. Collectibles keep one item with an amount, while other types
 * get one item for each piece, and many expectations rest on that difference.
 */
#include "../FrameworkTest.h"

using namespace platform;
using namespace socialTemplate;
using DataOwners::FRIEND_DATA;
using test::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Property;

namespace {

constexpr int MOST = std::numeric_limits<int>::max();

class Bank : public test::FrameworkTest {
protected:
    Bank() {
        // The chest's default table mixes entries with a rate, which are granted for sure, with
        // one that has a probability and is drawn. Its short table leaves nothing that can be
        // drawn.
        start(R"(
            {"typeId": "lives", "default_value": 8, "maxValue": 10, "behavior_list": {"Collectible": true,
                "Purchase": {"purchaseCost": [{"typeId": "gold", "value": 2}]}}},
            {"typeId": "bat", "maxValue": 2, "typeAliasId": ["kit"], "behavior_list": {"Purchase": {
                "purchaseCost": [{"typeId": "gold", "value": 5}], "sellCost": [{"typeId": "gold", "value": 3}],
                "unlockRequirements": [{"typeId": "gems", "value": 1}]}}},
            {"typeId": "chest", "behavior_list": {"Collectible": true, "Exchange": {"options": {
                "default": {"amountMin": 2, "table": [{"typeId": "gems", "rate": 0.4}, {"typeId": "gems", "rate": 0.4},
                                                      {"typeId": "gold", "prob": 0.5}]},
                "short": {"amountMin": 50, "table": [{"typeId": "gems", "rate": 2}, {"typeId": "gold", "prob": 0}]}}}}})");
        overhear(bus(), {"RESOURCE_AMOUNT_CHANGED", "REWARDS_ADDED", "gold_UPDATE", "m.xp_UPDATE"});
    }

    static TypeValueList listOf(std::string_view text) { return TypeValueList(json(text).items()); }
    static StateMachinePtr runMachineWithXp() {
        return runMachine(R"({"initialState": "a", "initialData": {"xp": 7}, "states": {"a": {}}})");
    }
};

TEST_F(Bank, AddingIsClippedToTheMaximumButRemovingIsNot) {
    // Asking for the item creates it with its default value, which is the first report, "lives
    // +8=8".
    const auto lives = bank().getResourceItemByTypeId("lives");
    // Returns what was really added: 8 + 3 is cut at 10, so 2. The next call adds 0 and is not
    // reported.
    EXPECT_EQ(bank().addResourceItem(lives, 3), 2);
    EXPECT_EQ(bank().addResourceItem(lives, 3), 0);
    EXPECT_EQ(bank().addResourceItem(lives, 3, {.ignoreMaximum = true}), 3);
    // The maximum has no counterpart below, so 13 - 15 leaves -2.
    EXPECT_EQ(bank().addResourceItem(lives, -15), -15);

    EXPECT_THAT(heard, ElementsAre("lives +8=8", "lives +2=10", "lives +3=13", "lives -15=-2"));
}

TEST_F(Bank, HugeAmountsStopAtTheLimitInsteadOfWrapping) {
    // More than an int can hold, so the amount has to be limited before it is converted.
    give("gold", 3e9);
    const auto gold = bank().getResourceItemByTypeId("gold");
    bank().addResourceItem(gold, MOST, {.ignoreMaximum = true});
    EXPECT_EQ(count("gold"), MOST);

    // Starting at -5 leaves room for the whole amount: -5 + MOST fits and must not be cut.
    give("gems", -5);
    give("gems", MOST);
    EXPECT_EQ(count("gems"), MOST - 5);
}

TEST_F(Bank, ARewardIsAnnouncedAndThenReportedAsOneBatch) {
    const auto reward = listOf(R"([{"typeId": "sword", "value": 3}, {"typeId": "unknown"}])");
    bank().addReward(&reward);

    // The announcement also names the type without a description, but no report follows for it.
    // The three swords are separate instances, yet they arrive in a single event.
    EXPECT_THAT(heard, ElementsAre("REWARDS_ADDED sword|unknown", "sword +1=1, sword +1=2, sword +1=3"));
    EXPECT_EQ(bank().getResourceItemByUid("sword_3"), bank().getAllResources().back());
}

TEST_F(Bank, AFirstRewardStartsFromTheDefaultValue) {
    give("gems", 4);
    give("lives", 4);
    // A first reward for lives creates the item at 8, and of the 4 granted just 2 fit below the
    // maximum of 10.
    EXPECT_THAT(heard,
                ElementsAre("REWARDS_ADDED gems", "gems +4=4", "REWARDS_ADDED lives", "lives +8=8, lives +2=10"));
}

TEST_F(Bank, ARewardGrantedByAListenerEndsTheBatchEarly) {
    bus().addListener("bread_UPDATE", this, [this] {
        // The listener removes itself first, so its own grant is made once.
        bus().removeListeners("bread_UPDATE", this);
        give("sword", 1);
    });
    const auto reward = listOf(R"([{"typeId": "sword"}, {"typeId": "bread", "value": 2}])");
    bank().addReward(&reward);

    // The inner reward closes the batch and so sends the outer sword along with its own. The outer
    // bread is then reported by itself, before the outer reward is announced.
    EXPECT_THAT(
        heard, ElementsAre("REWARDS_ADDED sword", "sword +1=1, sword +1=2", "bread +2=2", "REWARDS_ADDED sword|bread"));
}

TEST_F(Bank, ACostIsPaidWholeOrNotAtAll) {
    const auto machine = runMachineWithXp();
    give("gold", 4);
    give("sword", 3);
    give("gems", 1);
    // A value may name another type and then means its count, here 1 for gems. A variable of a
    // machine can be charged like a resource.
    const auto cost = listOf(R"([{"typeId": "gold", "value": "gems"}, {"typeId": "$m.xp*", "value": 2},
                                 {"typeId": "sword", "value": 0.7}, {"typeId": "bread", "value": 0}])");
    heard.clear();

    // Four times the cost needs 8 xp and the machine has 7. The gold would have sufficed, but
    // nothing is taken.
    bank().payWithCost(&cost, 4);
    EXPECT_TRUE(logged("Can't pay with gived cost. Not enough resources."));
    EXPECT_THAT(heard, IsEmpty());

    // Three times the cost takes 3 gold, 6 xp and 2 swords, since 3 * 0.7 = 2.1 is cut to whole
    // pieces.
    bank().payWithCost(&cost, 3);
    EXPECT_THAT(heard,
                ElementsAre("gold -3=1", "gold_UPDATE", "m.xp_UPDATE", "$m.xp* -6=1", "sword -1=2", "sword -1=1"));
    // One xp is left and a single cost asks for 2, so 1 is still lacking; gold and swords are
    // sufficient.
    EXPECT_EQ(bank().getMissingCost(cost).entriesText(), "[1*m|xp]");
    EXPECT_THAT(bank().getResourceItemListByTypeId("bread"), Optional(IsEmpty()));
}

TEST_F(Bank, AVariableOfAMissingMachineHoldsNothing) {
    const auto cost = listOf(R"([{"typeId": "$gone.xp*"}])");
    EXPECT_FALSE(bank().checkCost(&cost));
    EXPECT_TRUE(logged("State machine with uid 'gone' not exists (probably was not started yet)."));
    // The reward is announced under the machine's name, but no amount changes.
    bank().addReward(&cost);
    EXPECT_THAT(heard, ElementsAre("REWARDS_ADDED gone"));
}

TEST_F(Bank, PurchasesAreNotClippedAndSalesTakeOneInstance) {
    give("gold", 20);
    // The bat asks for one of the gems and none are held, yet the answer is false and the purchase
    // below goes through.
    EXPECT_FALSE(bank().checkLockedWithDescription(described("bat")));
    EXPECT_FALSE(bank().sellItemsWithDescription(described("bat")));
    // Five bats cost 25 of the 20 gold. The sword in the next line has no purchase behavior at
    // all.
    EXPECT_FALSE(bank().buyItemsWithDescription(described("bat"), 5));
    EXPECT_FALSE(bank().buyItemsWithDescription(described("sword")));

    // Three bats pass the maximum of 2, because a purchase is not clipped.
    EXPECT_TRUE(bank().buyItemsWithDescription(described("bat"), 3));
    EXPECT_TRUE(bank().buyItemsWithDescription(described("lives"), 2));
    EXPECT_TRUE(bank().sellItemsWithDescription(described("bat")));

    EXPECT_EQ(count("gold"), 20 - 15 - 4 + 3);
    EXPECT_EQ(count("bat"), 2);
    // Bought lives start from zero and not from the default of 8.
    EXPECT_EQ(count("lives"), 2);
    EXPECT_FALSE(bank().getResourceItemByTypeId("lives")->uid());
}

TEST_F(Bank, AnExchangeGrantsEachSureTypeOnceAndDrawsTheRest) {
    give("chest", 3);
    // Only three chests are held, so four cannot be exchanged; in the next line the option does
    // not exist.
    EXPECT_FALSE(bank().exchangeItemWithDescription(described("chest"), 4));
    EXPECT_FALSE(bank().exchangeItemWithDescription(described("chest"), 1, "other"));

    // Three chests give 3 * 2 = 6 pieces. The two entries for gems count as one sure type and
    // yield 1, and the other 5 are drawn, which can only be gold.
    EXPECT_THAT(bank().exchangeItemWithDescription(described("chest"), 3),
                Optional(Property(&TypeValueList::entriesText, "[1*gems],[5*gold]")));
    EXPECT_EQ(count("chest"), 0);
    EXPECT_EQ(count("gold"), 5);
}

TEST_F(Bank, AnExchangeWithNothingToDrawEndsShort) {
    give("chest", 1);
    // The table asks for at least 50 pieces, but gold has probability 0. The exchange must stop
    // after the 2 sure gems instead of drawing forever.
    EXPECT_THAT(bank().exchangeItemWithDescription(described("chest"), 1, "short"),
                Optional(Property(&TypeValueList::entriesText, "[2*gems]")));
}

TEST_F(Bank, NoListIsNotTheSameAsAnEmptyOne) {
    // No value means that the type was not held so far; after its last item is removed, the list
    // exists but is empty.
    EXPECT_FALSE(bank().getResourceItemListByTypeId("bat"));
    EXPECT_FALSE(bank().getResourceItemListByTypeId("kit"));
    const auto bat = addItem("bat");
    EXPECT_THAT(bank().getResourceItemListByTypeIdOrAlias("kit"), ElementsAre(bat));
    EXPECT_THAT(bank().getResourceItemListByBehaviour("purchasableBehavior"), ElementsAre(bat));

    bank().addResourceItem(bat, -1);
    EXPECT_THAT(bank().getResourceItemListByTypeId("bat"), Optional(IsEmpty()));
    EXPECT_THAT(bank().getResourceItemListByBehaviour("purchasableBehavior"), IsEmpty());
}

TEST_F(Bank, AUidThatCameFromElsewhereIsNotGivenOutAgain) {
    const auto restored = create<ResourceItem>(&bus());
    restored->init(described("sword"), "sword_41");
    bank().addResourceItem(restored);
    // Numbering goes on after the highest uid seen, so the restored sword_41 is followed by
    // sword_42.
    EXPECT_EQ(addItem("sword")->uid(), "sword_42");
}

TEST_F(Bank, AnItemClearsItselfFromTheBankThatHoldsIt) {
    const auto mine = addItem("sword");
    bank().addResourceItemByDesc(described("sword"), FRIEND_DATA);
    // The friend's sword leaves the friend's bank alone. Neither its arrival nor its removal is
    // reported on the bus, as the expected lines below show.
    bank().getAllResources(FRIEND_DATA).at(0)->dispatch(ResourceItem::CLEAR);
    EXPECT_EQ(bank().getResourceCountByTypeId("sword", FRIEND_DATA), 0);
    EXPECT_EQ(count("sword"), 1);

    mine->dispatch(ResourceItem::CLEAR);
    EXPECT_THAT(heard, ElementsAre("sword +1=1", "sword -1=0"));
    // A cleared item has lost its description, so whoever still holds it must not rely on one.
    EXPECT_EQ(mine->itemDescription(), nullptr);
}

TEST_F(Bank, FriendsGetASafePictureAddressAndThePlayerIsFoundByUid) {
    bank().addFriendData(std::make_shared<FriendData>(json("{}")));
    bank().addFriendData(
        std::make_shared<FriendData>(json(R"({"uid": "7/../me?", "first_name": "A", "last_name": "B"})")));
    // No user id is set yet, and the friend without a uid must not be taken for the player.
    EXPECT_FALSE(bank().getPlayerFriendData());

    bank().setUserId("7/../me?");
    EXPECT_EQ(bank().getPlayerFriendData()->userName(), "A B");
    // The uid becomes one segment of the path, so its slashes and question mark have to be
    // escaped. Without a uid the address stays empty.
    EXPECT_THAT(bank().getPlayerFriendData()->pictureUrl, testing::EndsWith("/7%2F..%2Fme%3F/picture?type=square"));
    EXPECT_EQ(bank().getFriendDataList().front()->pictureUrl, "");
}

} // namespace
