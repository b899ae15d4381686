/*
 * Names an unnamed field after its most derived class.
 */
#include "frame/model/field_base.h"

#include "engine/core/log.h"

namespace tessaly::inline frame {

std::string FieldBase::name() const { return _name.empty() ? ClassName(typeid(*this)) : _name; }

}  // namespace tessaly::inline frame
