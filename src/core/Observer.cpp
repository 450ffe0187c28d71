/*
 * Each operation reaches a topic's callbacks through one look-up that adds an empty list for an
 * unknown name, so even removing or notifying can grow the map.
 */
#include "core/Observer.h"

#include <algorithm>

namespace Drovik {

void Observer::AddObserver(const std::string& topicName, const CallBackObserver& callback) {
    // Notify calls stored callbacks without a check, so an empty one is turned away here.
    if (!callback) return;
    auto& list = CreateListObserverForTopic(topicName);
    if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
}

void Observer::RemoveObserver(const std::string& topicName, const CallBackObserver& callback) {
    std::erase(CreateListObserverForTopic(topicName), callback);
}

void Observer::Notify(const std::string& topicName, const EventParam::Value& data) {
    const std::vector<CallBackObserver> snapshot = CreateListObserverForTopic(topicName);
    for (const CallBackObserver& callback : snapshot) callback(data);
}

std::vector<CallBackObserver>& Observer::CreateListObserverForTopic(const std::string& topicName) {
    return dictObserver[topicName];
}

}  // namespace Drovik
