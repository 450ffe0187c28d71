#pragma once
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Drovik::Linq {

/// Query operations over vectors that walk by index (the count re-read before each step) and
/// fill a caller's result container, so one container can serve frame after frame. The forms
/// without a result container answer a new one.
class LinqHelper {
    // Max and Min select a 32-bit integer or a float.
    template <class Sel, class T>
    static constexpr bool NumberSelector = std::same_as<std::invoke_result_t<Sel&, const T&>, int32_t> ||
                                           std::same_as<std::invoke_result_t<Sel&, const T&>, float>;

public:
    template <class List, class Action>
    static void Foreach(List&& list, Action action) {
        for (size_t i = 0; i < list.size(); ++i) action(list[i]);
    }

    /// Clears `result`, then adds each element that passes, in order.
    template <class T, class Pred>
    static std::vector<T>& Where(const std::vector<T>& list, std::vector<T>& result, Pred predicate) {
        result.clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) result.push_back(list[i]);
        return result;
    }
    template <class T, class Pred>
    static std::vector<T> Where(const std::vector<T>& list, Pred predicate) {
        std::vector<T> result;
        Where(list, result, predicate);
        return result;
    }

    template <class T, class R, class Sel>
    static std::vector<R>& Select(const std::vector<T>& list, std::vector<R>& result, Sel selector) {
        result.clear();
        for (size_t i = 0; i < list.size(); ++i) result.push_back(selector(list[i]));
        return result;
    }
    template <class T, class Sel>
    static auto Select(const std::vector<T>& list, Sel selector) {
        std::vector<std::decay_t<std::invoke_result_t<Sel&, const T&>>> result;
        Select(list, result, selector);
        return result;
    }

    /// Clears `result`, then adds the whole sequence.
    template <class Seq, class T>
    static std::vector<T>& ToList(const Seq& sequence, std::vector<T>& result) {
        result.clear();
        for (const auto& e : sequence) result.push_back(e);
        return result;
    }
    template <class Seq>
    static auto ToList(const Seq& sequence) {
        std::vector<std::decay_t<decltype(*std::begin(sequence))>> result;
        ToList(sequence, result);
        return result;
    }

    /// Clears `map`, then adds each element under its key, in order. Throws
    /// `std::invalid_argument` at the first repeated key (the entries before it stay).
    template <class T, class Map, class KeySel>
    static Map& ToDictionary(const std::vector<T>& list, Map& map, KeySel keySelector) {
        map.clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (!map.try_emplace(keySelector(list[i]), list[i]).second)
                throw std::invalid_argument("ToDictionary: an element with the same key was already added");
        return map;
    }
    template <class T, class KeySel>
    static auto ToDictionary(const std::vector<T>& list, KeySel keySelector) {
        std::unordered_map<std::decay_t<std::invoke_result_t<KeySel&, const T&>>, T> map;
        ToDictionary(list, map, keySelector);
        return map;
    }

    /// seed = accumulator(seed, element), in order; the seed itself for an empty list.
    template <class T, class Acc, class F>
    static Acc Aggregate(const std::vector<T>& list, Acc seed, F accumulator) {
        for (size_t i = 0; i < list.size(); ++i) seed = accumulator(std::move(seed), list[i]);
        return seed;
    }

    template <class T, class Pred>
    static bool All(const std::vector<T>& list, Pred predicate) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!predicate(list[i])) return false;
        return true;
    }
    template <class T, class Pred>
    static bool Any(const std::vector<T>& list, Pred predicate) {
        for (size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) return true;
        return false;
    }
    /// The first element that passes, or a default value.
    template <class T, class Pred>
    static T Find(const std::vector<T>& list, Pred predicate) {
        for (size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) return list[i];
        return T{};
    }
    /// -1 when none passes.
    template <class T, class Pred>
    static int32_t FindIndex(const std::vector<T>& list, Pred predicate) {
        for (size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) return static_cast<int32_t>(i);
        return -1;
    }

    /// Throws `std::out_of_range` for an empty list.
    template <class T>
    static const T& First(const std::vector<T>& list) {
        RequireElements(list, "First");
        return list[0];
    }
    template <class T>
    static const T& Last(const std::vector<T>& list) {
        RequireElements(list, "Last");
        return list[list.size() - 1];
    }

    /// The largest selected value (a 32-bit integer or a float); throws for an empty list.
    template <class T, class Sel>
        requires NumberSelector<Sel, T>
    static auto Max(const std::vector<T>& list, Sel selector) {
        return Extreme(list, selector, "Max", [](auto a, auto b) { return a > b; });
    }
    /// The smallest selected value; throws for an empty list.
    template <class T, class Sel>
        requires NumberSelector<Sel, T>
    static auto Min(const std::vector<T>& list, Sel selector) {
        return Extreme(list, selector, "Min", [](auto a, auto b) { return a < b; });
    }

    /// Sorts in place, ascending by the selected value, with an exchange sort: the position i
    /// takes the smallest value of the rest by swapping. Equal values may change order.
    template <class T, class Sel>
    static std::vector<T>& OrderBy(std::vector<T>& list, Sel selector) {
        using std::swap;
        const size_t count = list.size();
        for (size_t i = 0; i + 1 < count; ++i) {
            float a = selector(list[i]);
            for (size_t j = i + 1; j < count; ++j) {
                const float b = selector(list[j]);
                if (a > b) {
                    swap(list[i], list[j]);
                    a = b;
                }
            }
        }
        return list;
    }

    /// The single-precision sum of the selected values, added in order from 0.
    template <class T, class Sel>
    static float Sum(const std::vector<T>& list, Sel selector) {
        float sum = 0;
        for (size_t i = 0; i < list.size(); ++i) sum += static_cast<float>(selector(list[i]));
        return sum;
    }

private:
    /// Starts from element 0's value and takes each value strictly `better`, element 0 included.
    template <class T, class Sel, class Better>
    static auto Extreme(const std::vector<T>& list, Sel& selector, const char* operation, Better better) {
        RequireElements(list, operation);
        auto result = selector(list[0]);
        for (size_t i = 0; i < list.size(); ++i)
            if (better(selector(list[i]), result)) result = selector(list[i]);
        return result;
    }
    template <class T>
    static void RequireElements(const std::vector<T>& list, const char* operation) {
        if (list.empty()) throw std::out_of_range(std::string(operation) + ": the list is empty");
    }
};

}  // namespace Drovik::Linq
