#pragma once

namespace Drovik {

/// Marks the shared records kept in `Pool` (save records and the run-time flag record).
class IData {
public:
    virtual ~IData() = default;
};

}  // namespace Drovik
