#pragma once

#include <array>

#include "dialogs/PopUp.h"
#include "dialogs/Sentakushi.h"

namespace engine {
class GameScene;
}

namespace dialogs {

// What the two question dialogs share: up to four answer bubbles that appear one by one and circle the
// centre. The last bubble opens the dialog, and its own timeline ends the closing.
class QuestionPop : public PopUp {
public:
    void _init() override;
    void _open() override;
    void _close() override;
    void play_loop() override;

protected:
    static constexpr int SENTAKUSHI_NUM_MAX = 4;
    static constexpr double STD_X = 320;
    static constexpr double STD_Y = 460;
    static constexpr int SPEED_KAITEN = 1;

    // The bubbles keep `orbitGap` from the centre.
    QuestionPop(app::Main& main, engine::GameScene& scene, const std::string& symbol, double orbitGap);

    void call_closed() override;
    // Null is a question without answers.
    void setAnswers(const std::vector<std::string>* answers);
    // Marks an answer as chosen and lets the others fade.
    void choose(int index, Sentakushi::Effect effect);
    void dismissAnswers();
    // The chosen answer's cell in a row of points; 0 if there is none.
    int pointsOfAnswer(const std::vector<int>* row) const;

    // A press on a bubble of the open dialog.
    virtual void answer(int index) = 0;
    // In degrees a frame, clockwise.
    virtual int orbitSpeed() const = 0;

    engine::GameScene& scene;
    int sentakuNo = 0;

private:
    struct Orbit {
        double radius = 0;
        int degrees = 0;
    };

    void setSentakuPosition();
    void place(int index);
    void showNextBubble();

    double orbitGap_;
    std::vector<Sentakushi> sentaku;
    std::array<Orbit, SENTAKUSHI_NUM_MAX> orbits_;
    int sentakuNum = 0;
    int sentakuCnt = 0;
    int dispCnt = 0;
};

} // namespace dialogs
