#pragma once
#include <string>

#include "core/IJsonService.h"

namespace _DrovikModules {

/// The game's JSON service: compact text, members in declared order. Reading never throws:
/// an unusable text answers empty, and a damaged or ill-fitting one is logged.
class JsonTextModule : public IJsonService {
public:
    Tree Parse(const std::string& json) const override;
    std::string Write(const Tree& tree) const override;

protected:
    void ReportUnreadable(const std::string& reason) const override;
};

}  // namespace _DrovikModules
