/*
 * Makes the price part of a deal, and looks up the currency sign once, on construction, from a
 * fixed table.
 */
#include "economy/shop/price_contract.h"

#include <utility>

namespace tessaly::economy {
namespace {

// Several codes share a sign, as AUD and USD do, so a sign cannot be turned back into its code.
constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
    {"AUD", "$"}, {"BRL", "R$"}, {"CAD", "$"}, {"CHF", "CHF"}, {"CNY", "¥"}, {"EUR", "€"},
    {"GBP", "£"}, {"INR", "₹"},  {"JPY", "¥"}, {"KRW", "₩"},   {"MXN", "$"}, {"USD", "$"},
};

}  // namespace

std::string CurrencySymbol::FromIsoCode(std::string_view code) {
  for (const auto& [isoCode, symbol] : kSymbols) {
    // The match is exact: "USD" gives "$", but "usd" is not found.
    if (isoCode == code) return std::string(symbol);
  }
  return {};
}

PriceContract::PriceContract(std::string id, PurchaseType purchaseType,
                             std::string_view isoCurrencyCode, float decimalPrice)
    : _id(std::move(id)),
      _purchaseType(purchaseType),
      _currencySymbol(CurrencySymbol::FromIsoCode(isoCurrencyCode)),
      _decimalPrice(decimalPrice) {}

}  // namespace tessaly::economy
