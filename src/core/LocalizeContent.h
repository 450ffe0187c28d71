#pragma once
#include <string>
#include <utility>

namespace Drovik {

/// One piece of a composed on-screen text; `isLocalize` marks a term to translate.
struct LocalizeContent {
    std::string content;
    bool isLocalize = false;

    LocalizeContent() = default;
    LocalizeContent(std::string content_, bool isLocalize_) : content(std::move(content_)), isLocalize(isLocalize_) {}
};

}  // namespace Drovik
