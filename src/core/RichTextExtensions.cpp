/*
 * Builds rich-text markup by adding an opening tag to a builder and queuing the matching closing
 * tag for its end. For each operation the overload taking a builder by reference does the work
 * through Wrap; the text and temporary overloads call it and return the result by value.
 */
#include "core/RichTextExtensions.h"

namespace Drovik::StringFormatter {
namespace {

// Both halves of a tag go in together, so a later wrap lands inside an earlier one:
// Italic(Size("x", 20)) gives "<size=20><i>x</i></size>".
FormattedStringBuilder& Wrap(FormattedStringBuilder& builder, const std::string& open, const std::string& close) {
    builder.Append(open);
    builder.PushToEnd(close);
    return builder;
}

}  // namespace

FormattedStringBuilder RichTextExtensions::Size(const std::string& text, int32_t size) {
    FormattedStringBuilder builder(text);
    // Size returns a reference here, so without the move the local builder would be copied into
    // the result.
    return std::move(Size(builder, size));
}
FormattedStringBuilder& RichTextExtensions::Size(FormattedStringBuilder& builder, int32_t size) {
    return Wrap(builder, "<size=" + std::to_string(size) + ">", "</size>");
}
FormattedStringBuilder RichTextExtensions::Size(FormattedStringBuilder&& builder, int32_t size) {
    // A named parameter is an lvalue, so this picks the reference overload and does not call
    // itself.
    return std::move(Size(builder, size));
}

FormattedStringBuilder RichTextExtensions::Bold(const std::string& text) {
    FormattedStringBuilder builder(text);
    return std::move(Bold(builder));
}
FormattedStringBuilder& RichTextExtensions::Bold(FormattedStringBuilder& builder) {
    return Wrap(builder, "<b>", "</b>");
}
FormattedStringBuilder RichTextExtensions::Bold(FormattedStringBuilder&& builder) { return std::move(Bold(builder)); }

FormattedStringBuilder RichTextExtensions::Italic(const std::string& text) {
    FormattedStringBuilder builder(text);
    return std::move(Italic(builder));
}
FormattedStringBuilder& RichTextExtensions::Italic(FormattedStringBuilder& builder) {
    return Wrap(builder, "<i>", "</i>");
}
FormattedStringBuilder RichTextExtensions::Italic(FormattedStringBuilder&& builder) {
    return std::move(Italic(builder));
}

FormattedStringBuilder RichTextExtensions::Color(const std::string& text, const std::string& color) {
    FormattedStringBuilder builder(text);
    return std::move(Color(builder, color));
}
FormattedStringBuilder& RichTextExtensions::Color(FormattedStringBuilder& builder, const std::string& color) {
    // The colour text goes into the tag exactly as given.
    return Wrap(builder, "<color=" + color + ">", "</color>");
}
FormattedStringBuilder RichTextExtensions::Color(FormattedStringBuilder&& builder, const std::string& color) {
    return std::move(Color(builder, color));
}

}  // namespace Drovik::StringFormatter
