#pragma once
/// A store transaction as the store kit hands it over: its identifier (empty when the store
/// gave none), its receipt and, for a failed purchase, the store's error text. No store kit is
/// attached on the desktop; the store screens' scripted stand-in makes these.
#include <string>

class TransactionObj {
public:
    TransactionObj() = default;
    TransactionObj(std::string identifier, std::string receipt, std::string error = {})
        : identifier_(std::move(identifier)), receipt_(std::move(receipt)),
          error_(std::move(error)) {}

    /// Null when the transaction has no identifier.
    const char* GetTransactionIdentifier() const {
        return identifier_.empty() ? nullptr : identifier_.c_str();
    }
    const std::string& GetTransactionReceipt() const { return receipt_; }
    const std::string& GetErrorMsg() const { return error_; }
    void SetTransactionIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

private:
    std::string identifier_;
    std::string receipt_;
    std::string error_;
};
