#pragma once

#include <span>
#include <string_view>

#include "engine/scene/ScenePart.h"

namespace engine {

// Where the player's choices become data: the section's branch, the points that wait for a gauge page, and
// the items found, used and presented. It opens the dialogs for these, and hears from them when they are done.
class ChoiceFlow : ScenePart {
public:
    using ScenePart::ScenePart;

    // Sets the running section's branch, remembers it as a flag and arms the progress map.
    void setSelectNo(int branch);
    void openSelectPop(int questionNo);
    void closeSelectPop();
    void openTpPop(std::string_view title, std::span<const std::string_view> texts);
    void closeTpPop();
    void call_tpPopClosed();

    // Adds to a woman's pending points.
    void setYokokuCharaP(int charaNo, int points);
    // Opens the gauge dialog, whose close applies the pending points of both women.
    void clearYokokuCharaP(int charaNo);
    void closeGaugePop();
    void call_closedGaugePop();
    void closeGaugeEffPop();
    // The page on the gauges: mode 0 as the tutorial, mode 1 as help.
    void openTuto1Pop(int helpMode = 0);
    void closeTuto1Pop(int helpMode = 0);

    void openItemGetPop(int itemNo);
    void closeItemGetPop();
    void closeTuto2Pop();
    void useItem(int itemNo);
    // To browse, or with a number to answer an item question. Without the evidence that answers itself.
    void openItemPop(int itemQNo = -1);
    void closeItemPop();

private:
    void openGaugePop();
};

} // namespace engine
