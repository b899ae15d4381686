#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tessaly::sample {

/// What the sample server publishes, as the JSON answers of the four content endpoints. Nothing is
/// stored: the lists follow from a table of picture families and from the date.
class Catalogue {
 public:
  /// Images and packages are said to be at this server address.
  explicit Catalogue(std::string address) : _address(std::move(address)) {}

  struct Page {
    std::size_t offset;
    std::size_t limit;
  };

  std::string Launch() const;

  /// An unknown category is empty.
  std::string Category(std::size_t id, Page page) const;
  std::string Daily(std::chrono::year_month_day today, Page page) const;

  /// Ids that name no picture are left out.
  std::string LookUp(const std::vector<std::string>& ids) const;

 private:
  std::string List(const std::vector<std::string>& ids, Page page) const;

  std::string _address;
};

}  // namespace tessaly::sample
