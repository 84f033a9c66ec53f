/*
 * Plays sounds for the scene's parts through Main's seMaster.
 */
#include "engine/scene/ScenePart.h"

#include "app/Main.h"

namespace engine {

void ScenePart::playSound(const char* id) {
    main_.seMaster.playSound(id);
}

} // namespace engine
