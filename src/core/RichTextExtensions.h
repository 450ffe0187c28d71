/*
 * Declares the markup operations in three forms, so that a call accepts plain text, a named
 * builder or the temporary result of another call. Size, Bold, Italic and Color are the base
 * operations, and the named colours are thin templates that forward their argument to Color with a
 * fixed name. Nested calls run from the inside out, yet the outermost call adds the innermost tag,
 * because each one works on a builder that already carries the earlier tags.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "core/FormattedStringBuilder.h"

namespace Drovik::StringFormatter {

/// Rich-text markup. Each operation takes a plain text (and wraps it in a new builder) or a
/// builder (adds to it and returns it), so calls nest: Red(Bold("x")) gives
/// "<b><color=red>x</color></b>".
class RichTextExtensions {
public:
    // The size is written as a decimal number, zero and negative values included: Size("x", 20)
    // gives "<size=20>x</size>".
    static FormattedStringBuilder Size(const std::string& text, int32_t size);
    // Changes the caller's builder and returns that same object, so the reference is valid as long
    // as the builder is.
    static FormattedStringBuilder& Size(FormattedStringBuilder& builder, int32_t size);
    // Takes the result of a nested call and returns a new builder by value, so nothing refers to
    // the temporary after the statement ends.
    static FormattedStringBuilder Size(FormattedStringBuilder&& builder, int32_t size);

    static FormattedStringBuilder Bold(const std::string& text);
    static FormattedStringBuilder& Bold(FormattedStringBuilder& builder);
    static FormattedStringBuilder Bold(FormattedStringBuilder&& builder);

    static FormattedStringBuilder Italic(const std::string& text);
    static FormattedStringBuilder& Italic(FormattedStringBuilder& builder);
    static FormattedStringBuilder Italic(FormattedStringBuilder&& builder);

    static FormattedStringBuilder Color(const std::string& text, const std::string& color);
    static FormattedStringBuilder& Color(FormattedStringBuilder& builder, const std::string& color);
    // Chosen for calls such as Color(Bold("x"), "red"), where the inner call returns a builder by
    // value.
    static FormattedStringBuilder Color(FormattedStringBuilder&& builder, const std::string& color);

    // Named colours: as `Color` with the colour's name.
    template <class T> static decltype(auto) Aqua(T&& target) { return Color(std::forward<T>(target), "aqua"); }
    // Forwarding keeps the kind of argument, so the matching Color overload is chosen. With
    // decltype(auto) a named builder comes back as a reference; plain auto would return a copy,
    // and tags chained onto that copy would miss the original.
    template <class T> static decltype(auto) Black(T&& target) { return Color(std::forward<T>(target), "black"); }
    template <class T> static decltype(auto) Blue(T&& target) { return Color(std::forward<T>(target), "blue"); }
    template <class T> static decltype(auto) Brown(T&& target) { return Color(std::forward<T>(target), "brown"); }
    template <class T> static decltype(auto) Cyan(T&& target) { return Color(std::forward<T>(target), "cyan"); }
    // Two-word colours are passed as one lower-case word, here giving "<color=darkblue>".
    template <class T> static decltype(auto) DarkBlue(T&& target) { return Color(std::forward<T>(target), "darkblue"); }
    template <class T> static decltype(auto) Fuchsia(T&& target) { return Color(std::forward<T>(target), "fuchsia"); }
    template <class T> static decltype(auto) Green(T&& target) { return Color(std::forward<T>(target), "green"); }
    template <class T> static decltype(auto) Grey(T&& target) { return Color(std::forward<T>(target), "grey"); }
    template <class T> static decltype(auto) LightBlue(T&& target) { return Color(std::forward<T>(target), "lightblue"); }
    template <class T> static decltype(auto) Lime(T&& target) { return Color(std::forward<T>(target), "lime"); }
    template <class T> static decltype(auto) Magenta(T&& target) { return Color(std::forward<T>(target), "magenta"); }
    template <class T> static decltype(auto) Maroon(T&& target) { return Color(std::forward<T>(target), "maroon"); }
    template <class T> static decltype(auto) Navy(T&& target) { return Color(std::forward<T>(target), "navy"); }
    template <class T> static decltype(auto) Olive(T&& target) { return Color(std::forward<T>(target), "olive"); }
    template <class T> static decltype(auto) Orange(T&& target) { return Color(std::forward<T>(target), "orange"); }
    template <class T> static decltype(auto) Purple(T&& target) { return Color(std::forward<T>(target), "purple"); }
    template <class T> static decltype(auto) Red(T&& target) { return Color(std::forward<T>(target), "red"); }
    template <class T> static decltype(auto) Silver(T&& target) { return Color(std::forward<T>(target), "silver"); }
    template <class T> static decltype(auto) Teal(T&& target) { return Color(std::forward<T>(target), "teal"); }
    template <class T> static decltype(auto) White(T&& target) { return Color(std::forward<T>(target), "white"); }
    template <class T> static decltype(auto) Yellow(T&& target) { return Color(std::forward<T>(target), "yellow"); }
};

}  // namespace Drovik::StringFormatter
