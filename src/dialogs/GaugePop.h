#pragma once

#include <array>
#include <optional>

#include "dialogs/AdPopUp.h"
#include "screen/CharaGauge.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// Shows the gauges, counts the pending points into them one woman after the other, and after a pause offers
// its close button. It changes no value: the scene applies the points when it closes the dialog.
class GaugePop : public AdPopUp {
public:
    GaugePop(app::Main& main, engine::GameScene& scene);

    using Points = std::array<int, 2>;

    void _init() override;
    // Mode 1 shows the girlfriend alone, mode 2 both women.
    void _set(int mode, const Points& values, const Points& pending);
    void _open() override;
    void play_loop() override;

private:
    enum class Step { Begin, StartKano, CountKano, StartGal, CountGal, Pause, Done };

    void call_opened() override;
    void call_closed() override;
    Step nextStep();
    // False if she has nothing to count.
    bool startCount(int charaNo);
    // False once the gauge rests.
    bool keepCounting(int charaNo);
    void dispPointEff(int charaNo, int points);
    Clip& board(int charaNo) const;
    void showValue(int charaNo);

    engine::GameScene& scene;
    std::optional<screen::CharaGauge> gauge;
    int _mode = 1;
    Points gaugeAddPoint{};
    Step dispStat = Step::Begin;
    int dispCnt = 0;
};

} // namespace dialogs
