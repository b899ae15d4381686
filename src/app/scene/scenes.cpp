#include "app/scene/scenes.h"

namespace tessaly::app {

void BuildFirstScene() {}

}  // namespace tessaly::app
