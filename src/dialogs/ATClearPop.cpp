/*
 * Gives the shared result dialog its clear artwork and sound, and closes through the scene's
 * closeATClearPop.
 */
#include "dialogs/ATClearPop.h"

#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

ATClearPop::ATClearPop(app::Main& main, engine::GameScene& scene)
    : ATResultPop(main, "dialogs/ATClearPop", SeRegister::SE_AT_CLEAR,
                  [&scene] { scene.closeATClearPop(); }) {}

} // namespace dialogs
