#pragma once

#include <string>
#include <string_view>

#include "economy/privileges/contracts.h"

namespace tessaly::economy {

enum class PurchaseType { Unknown = 0, Subscribe = 1, Consumable = 2, NonConsumable = 3 };

/// The signs that prices are written with.
struct CurrencySymbol {
  /// Empty for a code that it does not know.
  static std::string FromIsoCode(std::string_view code);
};

/// What an item of the catalogue is called in reports, and what it costs.
class PriceContract final : public IContract {
 public:
  PriceContract(std::string id, PurchaseType purchaseType, std::string_view isoCurrencyCode,
                float decimalPrice);

  std::optional<std::string> id() const override { return _id; }
  PurchaseType purchaseType() const { return _purchaseType; }
  const std::string& currencySymbol() const { return _currencySymbol; }
  float decimalPrice() const { return _decimalPrice; }

 private:
  std::string _id;
  PurchaseType _purchaseType;
  std::string _currencySymbol;
  float _decimalPrice;
};

using PricePtr = std::shared_ptr<const PriceContract>;

}  // namespace tessaly::economy
