#pragma once
#include <memory>
#include <string>

#include "core/Controllers.h"
#include "core/Pool.h"
#include "engine/Log.h"
#include "state/DataController.h"

namespace Drovik {

/// The wake step every feature controller runs for its save record: load it under its key
/// (its defaults when nothing readable is stored), publish it in `Pool` and register it for
/// autosave under the same key.
class FeatureRecord {
public:
    /// `prepare` runs on the loaded record before it is published. Without a data controller
    /// the defaults are published and nothing will save them (logged).
    template <class T, class Prepare>
    static std::shared_ptr<T> Load(const std::string& key, Prepare&& prepare) {
        DataController* data = Controllers::Get<DataController>();
        std::shared_ptr<T> record;
        if (data) {
            record = data->LoadData<T>(key);
        } else {
            engine::Log::Error("no DataController registered; \"" + key + "\" starts from its defaults and is not saved");
            record = Pool::Get<T>();
        }
        prepare(*record);
        Pool::Set(record);
        if (data) data->SetAutoSaveObject(key, record);
        return record;
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& key) {
        return Load<T>(key, [](T&) {});
    }
};

}  // namespace Drovik
