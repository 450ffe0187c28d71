/*
 * Exercises a map that is searched by key but enumerated in the order its keys were first
 * inserted. The tests change a map through its different insert, assign and erase calls, then
 * compare the key order and the stored values, including after copies and moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"

using Drovik::OrderedMap;

namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (auto& [k, v] : map) keys.push_back(k);
    return keys;
}

using Order = std::vector<std::string>;

TEST(OrderedMap, EnumeratesInInsertionOrder) {
    OrderedMap<std::string, int> map;
    map["c"] = 1;
    map["a"] = 2;
    map.insert({"b", 3});
    map["c"] = 10;                  // re-assigning keeps the place
    map.insert({"a", 99});          // insert leaves an existing entry alone
    map.insert_or_assign("b", 30);  // keeps the place too
    EXPECT_EQ(Keys(map), (Order{"c", "a", "b"}));
    EXPECT_EQ(map.at("c"), 10);
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_EQ(map.at("b"), 30);

    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    map["a"] = 5;  // back at the end
    EXPECT_EQ(Keys(map), (Order{"c", "b", "a"}));
    // Erasing by iterator returns the entry that follows in insertion order, so a loop can erase
    // and go on from there.
    auto next = map.erase(map.find("c"));
    EXPECT_EQ(next->first, "b");
    EXPECT_EQ(Keys(map), (Order{"b", "a"}));
    EXPECT_EQ(map.find("c"), map.end());
    EXPECT_FALSE(map.contains("c"));
    EXPECT_THROW(map.at("c"), std::out_of_range);
}

TEST(OrderedMap, ReferencesSurviveLaterInsertions) {
    OrderedMap<int, std::string> map;
    // This reference is held across 198 insertions and then written through; it would dangle if
    // growth moved the stored entries.
    std::string& first = map[1];
    // A string, not the literal: GCC 12 misreads the literal's copy as overlapping.
    for (int i = 2; i < 200; ++i) map[i] = std::string("x");
    first = "kept";
    EXPECT_EQ(map.at(1), "kept");
}

TEST(OrderedMap, CopiesAndMovesAreIndependentAndSearchable) {
    OrderedMap<std::string, int> original{{"x", 1}, {"y", 2}};
    OrderedMap<std::string, int> copy = original;
    // Changing and erasing in the original after the copy would show up below if the two shared
    // entries or lookups.
    original["x"] = 100;
    original.erase("y");
    EXPECT_EQ(copy.at("x"), 1);
    EXPECT_EQ(copy.at("y"), 2);
    copy["z"] = 3;
    EXPECT_EQ(Keys(copy), (Order{"x", "y", "z"}));

    OrderedMap<std::string, int> assigned;
    assigned["old"] = 0;
    assigned = copy;
    copy.erase("x");
    EXPECT_EQ(Keys(assigned), (Order{"x", "y", "z"}));
    EXPECT_EQ(assigned.at("x"), 1);

    OrderedMap<std::string, int> moved = std::move(assigned);
    EXPECT_EQ(moved.at("z"), 3);
    moved.erase("y");
    EXPECT_EQ(Keys(moved), (Order{"x", "z"}));
    // The target was moved from above, so this also checks that such a map can be assigned again
    // and searched.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.at("x"), 1);
    EXPECT_EQ(Keys(assigned), (Order{"x", "z"}));
}

}  // namespace
