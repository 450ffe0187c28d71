#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

/// Hostile variants of real inputs for the decoder fuzz tests: each is one seed (what the game
/// writes or ships) put through a few of bit flips, byte swaps, truncation, splicing with
/// another seed, deep nesting, huge numbers and invalid UTF-8. The sequence depends only on
/// the seeds and the fixed generator seed, so a failure found once is found on every run.
class InputMutator {
public:
    explicit InputMutator(std::vector<std::string> seeds, uint64_t generatorSeed = 0x7D1DE5EEDull)
        : m_seeds(std::move(seeds)), m_rng(generatorSeed) {}

    std::string Next() {
        // Now and then a seed unchanged, so the decoder's good path runs under the checks too.
        std::string text = Pick();
        if (Below(16) == 0) return text;
        const size_t steps = 1 + Below(4);
        for (size_t i = 0; i < steps; ++i) Mutate(text);
        return text;
    }

private:
    // Not std::uniform_int_distribution: its results differ between standard libraries.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_rng() % n); }
    const std::string& Pick() { return m_seeds[Below(m_seeds.size())]; }
    size_t Position(const std::string& text) { return Below(text.size() + 1); }

    void Mutate(std::string& text) {
        static const std::vector<std::string> nasty = {
            "\xC3", "\xFF\xFE", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF", "\x80", std::string(1, '\0'),
            "\"", "\\", "\\u", "\\uD800", "\\u0000", "[", "{", "]", "}", ",", ":", "<", ">", "</", "=", ".", "..",
            "-", "+", "e", "E", "%", "Z", "ZZ", "#", "null", "true", "\"\":"};
        static const std::vector<std::string> numbers = {
            "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "9223372036854775807",
            "9223372036854775808", "-9223372036854775809", "18446744073709551616", "1e308", "1e309", "-1e400",
            "1e-400", "0.0000000000000000000000000000000000000000000001", "3.4028236e38", "-0", "00", "1.5ZZ",
            "999ZZ", "1e38ZZ"};
        switch (Below(9)) {
            case 0:  // flip one bit
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // a random byte in place of one
                if (!text.empty()) text[Below(text.size())] = static_cast<char>(Below(256));
                break;
            case 2:  // cut short
                text.resize(Below(text.size() + 1));
                break;
            case 3: {  // this text's head on another's tail
                const std::string& other = Pick();
                text = text.substr(0, Position(text)) + other.substr(Below(other.size() + 1));
                break;
            }
            case 4: {  // a piece repeated or removed
                if (text.empty()) break;
                const size_t from = Below(text.size()), length = 1 + Below(std::min<size_t>(64, text.size() - from));
                if (Below(2) == 0) text.insert(Position(text), text.substr(from, length));
                else text.erase(from, length);
                break;
            }
            case 5: {  // nesting past any limit, closed or not; the deepest kept rare, as it is slow to build
                static const size_t depths[] = {65, 1'000, 20'000};
                const size_t depth = Below(16) == 0 ? 200'000 : depths[Below(3)];
                const std::string open = Below(2) == 0 ? "[" : "{\"a\":";
                std::string nest;
                nest.reserve(depth * (open.size() + 1) + 1);
                for (size_t i = 0; i < depth; ++i) nest += open;
                if (Below(2) == 0) {
                    nest += "1";
                    nest.append(depth, open == "[" ? ']' : '}');
                }
                text.insert(Position(text), nest);
                break;
            }
            case 6: {  // a number past every range, or a very long one, in place of one or anywhere
                const std::string number =
                    Below(4) == 0 ? std::string(1 + Below(3000), '9') : numbers[Below(numbers.size())];
                const size_t digit = text.find_first_of("0123456789", Below(text.size() + 1));
                if (Below(2) == 0 && digit != std::string::npos) {
                    const size_t end = text.find_first_not_of("0123456789.", digit);
                    text.replace(digit, (end == std::string::npos ? text.size() : end) - digit, number);
                } else {
                    text.insert(Position(text), number);
                }
                break;
            }
            case 7:  // a fragment that breaks the grammar or the UTF-8
                text.insert(Position(text), nasty[Below(nasty.size())]);
                break;
            default: {  // a run of one byte, as damage on a disc looks
                text.insert(Position(text), std::string(1 + Below(300), static_cast<char>(Below(256))));
                break;
            }
        }
    }

    std::vector<std::string> m_seeds;
    std::mt19937_64 m_rng;
};

/// Feeds `iterations` inputs of `mutator` to `decode`; an exception escaping it fails the test
/// with the number of the input (the sequence is fixed, so it can be replayed).
inline void FuzzEach(InputMutator& mutator, size_t iterations, const std::function<void(const std::string&)>& decode) {
    for (size_t i = 0; i < iterations; ++i) {
        const std::string input = mutator.Next();
        try {
            decode(input);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "input " << i << " (" << input.size() << " bytes) threw: " << e.what();
            return;
        } catch (...) {
            ADD_FAILURE() << "input " << i << " (" << input.size() << " bytes) threw something";
            return;
        }
    }
}
