#pragma once
#include <vector>

#include "core/BaseConfig.h"

namespace Drovik {

/// A configuration table of rows looked up by one of their members: `datas` in file order, and
/// the first row whose `Key` member equals a value.
template <class Row, auto Key>
class RowTable : public BaseConfig {
public:
    std::vector<Row> datas;

    /// The first row whose key is `key`; nullptr when none.
    template <class K>
    const Row* FirstRow(const K& key) const {
        for (const Row& row : datas)
            if (row.*Key == key) return &row;
        return nullptr;
    }
};

}  // namespace Drovik
