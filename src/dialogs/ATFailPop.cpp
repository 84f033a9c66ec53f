/*
 * Sets up the shared result dialog with the fail artwork and sound, closing through
 * closeATFailPop.
 */
#include "dialogs/ATFailPop.h"

#include "engine/GameScene.h"
#include "sound/SeRegister.h"

namespace dialogs {

using sound::SeRegister;

ATFailPop::ATFailPop(app::Main& main, engine::GameScene& scene)
    : ATResultPop(main, "dialogs/ATFailPop", SeRegister::SE_AT_FAIL, [&scene] { scene.closeATFailPop(); }) {}

} // namespace dialogs
