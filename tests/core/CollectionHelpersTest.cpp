/*
 * Checks the query helpers over standard containers and the two-level map against small literal
 * inputs with known answers. The sort works on the caller's vector and hands the same vector back,
 * and the query forms that take a result container empty it before filling it. Empty input is the
 * recurring edge: some queries answer a default, others throw. The tests share only a small record
 * and a function that joins its names, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/LinqHelper.h"
#include "core/MultiKeyDictionary.h"

using Drovik::MultiKeyDictionary;
using Drovik::Linq::LinqHelper;

namespace {

// Equality covers both members, so a search that finds nothing can be compared with a
// default-built item: empty name, value 0.
struct Item {
    std::string name;
    float value = 0;
    bool operator==(const Item&) const = default;
};

// Joins the names without a separator, so one short text shows the whole order; one-character
// names keep it readable.
std::string Names(const std::vector<Item>& items) {
    std::string out;
    for (const Item& i : items) out += i.name;
    return out;
}

TEST(LinqOrderBy, ExchangeSortInPlace) {
    struct Case {
        std::vector<Item> items;
        std::string sorted;
    } cases[] = {
        {{{"3", 3}, {"1", 1}, {"2", 2}}, "123"},
        {{}, ""},
        {{{"x", 5}}, "x"},
        // A is swapped with B in the first pass and so lands behind C: equal values lose their order.
        {{{"A", 2}, {"C", 2}, {"B", 1}}, "BCA"},
        {{{"a", -1}, {"b", 4}, {"c", -1}, {"d", 0}}, "acdb"},
    };
    // Taken by non-const reference because the sort rearranges the vector inside the case itself.
    for (Case& c : cases) {
        std::vector<Item>& same = LinqHelper::OrderBy(c.items, [](const Item& i) { return i.value; });
        EXPECT_EQ(&same, &c.items);
        EXPECT_EQ(Names(c.items), c.sorted);
    }
}

TEST(LinqQueries, MaxMinSumAndSearches) {
    const std::vector<Item> one{{"solo", 7.5f}};
    EXPECT_EQ(LinqHelper::Max(one, [](const Item& i) { return i.value; }), 7.5f);
    const std::vector<int32_t> values{5, 2, 2, 9, -4};
    EXPECT_EQ(LinqHelper::Min(std::vector<int32_t>{5, 2, 2}, [](int32_t v) { return v; }), 2);
    EXPECT_EQ(LinqHelper::Max(values, [](int32_t v) { return v; }), 9);
    EXPECT_EQ(LinqHelper::Min(values, [](int32_t v) { return -v; }), -9);  // the value, not the element
    // The selector runs before the addition: 2.5 + 1 + 1 + 4.5 - 2 = 7.
    EXPECT_FLOAT_EQ(LinqHelper::Sum(values, [](int32_t v) { return v * 0.5f; }), 7.0f);
    // Folds from the seed, left to right, so the text also proves the order of the visits.
    EXPECT_EQ(LinqHelper::Aggregate(values, std::string(">"), [](std::string s, int32_t v) { return s + std::to_string(v); }),
              ">5229-4");
    EXPECT_EQ(LinqHelper::Aggregate(std::vector<int32_t>{}, 42, [](int32_t a, int32_t b) { return a + b; }), 42);

    auto isTwo = [](int32_t v) { return v == 2; };
    auto isZero = [](int32_t v) { return v == 0; };
    // The value 2 stands at indexes 1 and 2; the first match answers.
    EXPECT_EQ(LinqHelper::FindIndex(values, isTwo), 1);
    EXPECT_EQ(LinqHelper::FindIndex(values, isZero), -1);
    EXPECT_EQ(LinqHelper::Find(one, [](const Item& i) { return i.value > 100; }), Item{});
    EXPECT_TRUE(LinqHelper::Any(values, isTwo));
    EXPECT_FALSE(LinqHelper::All(values, isTwo));
    EXPECT_TRUE(LinqHelper::All(std::vector<int32_t>{}, isTwo));
    EXPECT_FALSE(LinqHelper::Any(std::vector<int32_t>{}, isTwo));
    EXPECT_EQ(LinqHelper::First(values), 5);
    EXPECT_EQ(LinqHelper::Last(values), -4);

    const std::vector<int32_t> none;
    auto self = [](int32_t v) { return v; };
    // With no element there is no value to give, so these throw, unlike Find and FindIndex, which
    // answer a default item and -1.
    EXPECT_THROW(LinqHelper::First(none), std::out_of_range);
    EXPECT_THROW(LinqHelper::Last(none), std::out_of_range);
    EXPECT_THROW(LinqHelper::Max(none, self), std::out_of_range);
    EXPECT_THROW(LinqHelper::Min(none, self), std::out_of_range);
}

TEST(LinqQueries, ResultContainersAreClearedAndReused) {
    const std::vector<int32_t> values{1, 2, 3, 4, 5, 6};
    std::vector<int32_t> result{99, 98};
    auto& even = LinqHelper::Where(values, result, [](int32_t v) { return v % 2 == 0; });
    EXPECT_EQ(&even, &result);
    EXPECT_EQ(result, (std::vector<int32_t>{2, 4, 6}));  // what it held before is gone

    std::vector<std::string> texts{"old"};
    LinqHelper::Select(values, texts, [](int32_t v) { return std::to_string(v * v); });
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "4", "9", "16", "25", "36"}));
    EXPECT_EQ(LinqHelper::Where(values, [](int32_t v) { return v > 4; }), (std::vector<int32_t>{5, 6}));

    std::vector<int32_t> copy{7};
    LinqHelper::ToList(std::set<int32_t>{3, 1, 2}, copy);
    EXPECT_EQ(copy, (std::vector<int32_t>{1, 2, 3}));

    std::vector<int32_t> walked;
    LinqHelper::Foreach(values, [&](int32_t v) { walked.push_back(v); });
    EXPECT_EQ(walked, values);
}

TEST(LinqQueries, ToDictionaryFailsOnARepeatedKey) {
    const std::vector<Item> items{{"gold", 1}, {"gem", 2}};
    std::map<std::string, Item> byName{{"stale", {}}};
    // Size 2 afterwards, not 3, shows that the stale entry was removed.
    LinqHelper::ToDictionary(items, byName, [](const Item& i) { return i.name; });
    EXPECT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName.at("gem").value, 2);

    const std::vector<Item> twice{{"gold", 1}, {"gem", 2}, {"gold", 3}};
    // The third item repeats "gold"; the helper throws instead of letting one item silently
    // replace the other.
    EXPECT_THROW(LinqHelper::ToDictionary(twice, [](const Item& i) { return i.name; }), std::invalid_argument);
}

TEST(MultiKeyDictionary, IndexingCreatesAndContainsKeyDoesNot) {
    MultiKeyDictionary<std::string, int32_t, float> map;
    EXPECT_FALSE(map.ContainsKey("ship", 1));
    EXPECT_TRUE(map.empty());  // the look-up left nothing behind

    // Indexing with the outer key alone creates an empty inner map. ContainsKey stays false
    // because it needs both keys.
    auto& inner = map["ship"];
    EXPECT_TRUE(inner.empty());
    EXPECT_EQ(map.count("ship"), 1u);
    EXPECT_FALSE(map.ContainsKey("ship", 1));

    map["ship"][1] = 2.5f;
    EXPECT_TRUE(map.ContainsKey("ship", 1));
    EXPECT_FALSE(map.ContainsKey("ship", 2));
    EXPECT_EQ(map.size(), 1u);
}

}  // namespace
