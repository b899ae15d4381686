#pragma once

#include <vector>

#include "frame/model/field_base.h"

namespace tessaly::inline frame {

/// A list that others only read. The derived class decides how entries get in.
template <class T>
class ImmutableList : public FieldBase {
 public:
  int Length() const { return static_cast<int>(_list.size()); }
  /// Throws outside the list.
  const T& operator[](int key) const { return _list.at(key); }

  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 protected:
  explicit ImmutableList(std::string name = {}) : FieldBase(std::move(name)) {}

  std::vector<T> _list;
};

}  // namespace tessaly::inline frame
