/*
 * Answers a purchase within the call itself: the entitlement flag is saved, then the shared
 * callback runs, then the product's own.
 */
#include "services/InAppPurchaseMock.h"

namespace Drovik {

bool InAppPurchaseMock::IsProductPurchased(const std::string& productId) {
    return m_DataService && m_DataService->GetBool(productId, false);
}

void InAppPurchaseMock::SetReceiveProductCallback(const std::string& productId, ReceiveCallback callback) {
    // A later callback for the same id replaces the earlier one; even an empty callback makes the
    // product known to IapProductResult.
    m_RecieveProductActions[productId] = std::move(callback);
}

void InAppPurchaseMock::IapProductResult(const std::string& productId, bool isSuccess, bool isRestore) {
    auto it = m_RecieveProductActions.find(productId);
    if (it == m_RecieveProductActions.end()) return;
    ReceiveCallback receive = it->second;  // the result callback may register others
    if (isSuccess && m_DataService) m_DataService->SetBool(productId, true);
    if (m_PurchaseResultAction) m_PurchaseResultAction(productId, isSuccess, isRestore);
    if (isSuccess && receive) receive(isRestore);
}

}  // namespace Drovik
