#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CallBackObserver.h"
#include "core/DesignPattern/Singleton.h"
#include "core/EventParam.h"

namespace Drovik {

/// A message hub by topic name, apart from the event bus (the battle abilities use it).
/// Reached as `Observer::Instance()`, one per running world.
class Observer : public Base::DesignPattern::Singleton<Observer> {
public:
    /// Adding a callback already there changes nothing.
    void AddObserver(const std::string& topicName, const CallBackObserver& callback);
    /// Removing one that is not there changes nothing.
    void RemoveObserver(const std::string& topicName, const CallBackObserver& callback);
    /// Calls the topic's callbacks in the order they were added. The list is copied first: a
    /// callback may add or remove callbacks of the topic, which takes effect from the next notify.
    void Notify(const std::string& topicName, const EventParam::Value& data);
    void Notify(const std::string& topicName) { Notify(topicName, EventParam::Value()); }
    /// The topic's callbacks, created empty on first use.
    std::vector<CallBackObserver>& CreateListObserverForTopic(const std::string& topicName);

    std::unordered_map<std::string, std::vector<CallBackObserver>> dictObserver;
};

}  // namespace Drovik
