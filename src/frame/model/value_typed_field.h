#pragma once

#include "frame/model/field_base.h"

namespace tessaly::inline frame {

/// One value, whose handlers are called after each real change.
template <class T>
class ValueTypedField : public FieldBase {
 public:
  ValueTypedField(std::string name, T defaultValue)
      : FieldBase(std::move(name)), _value(std::move(defaultValue)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (value == _value) return;
    _value = std::move(value);
    _fieldChangeHandler.Emit(*this);
  }

 private:
  T _value;
};

}  // namespace tessaly::inline frame
