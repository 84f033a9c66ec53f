/*
 * Binds the curtain's two callbacks to the "covered" and "uncovered" cues of its clip, at
 * construction.
 */
#include "app/LoadingMC.h"

namespace app {

LoadingMC::LoadingMC(platform::Stage& stage, std::function<void()> onCovered,
                     std::function<void()> onUncovered)
    : Clip(stage, "app/LoadingMC") {
    onCue("covered", std::move(onCovered));
    onCue("uncovered", std::move(onUncovered));
}

} // namespace app
