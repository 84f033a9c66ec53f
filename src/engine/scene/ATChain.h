#pragma once

#include "engine/scene/ScenePart.h"

namespace dialogs {
class PopUp;
}

namespace engine {

class Section;

// Follows the story through an AT chain, a run of sections with timed questions or item questions. It opens
// the start card and the AT gauge as the chain begins, and the clear, fail or time-out card after it.
class ATChain : ScenePart {
public:
    using ScenePart::ScenePart;

    // The branch that a timed question takes when its clock runs out.
    static constexpr int LIMITQ_SELECT_TIMEOUT = 3;

    // Called at every advance, with the section that is on show before it.
    void followATChain(const Section& section);
    // True from the start card until the chain's outcome has been dealt with.
    bool isInATChain() const { return atTimeFlg != State::Outside; }

    void openLimitQPop(int questionNo);
    void closeLimitQPop();
    void setTimeoutFlg() { timeOutFlg = true; }

    void closeATStartPop();
    // Called by the section that celebrates a cleared chain. It does nothing if no chain has just ended.
    void openATClearPop();
    void closeATClearPop();
    void closeATFailPop();
    void closeATTimeoutPop();

private:
    enum class State { Outside, Inside, JustLeft };

    void openCard(dialogs::PopUp& card);
    void closeResultCard(dialogs::PopUp& card, int dayNo);

    State atTimeFlg = State::Outside;
    bool timeOutFlg = false; // Of the last timed question.
};

} // namespace engine
