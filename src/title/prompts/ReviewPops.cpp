/*
 * Leads from the questionnaire to one of two thank-you dialogs by the answer given, and from there
 * or from a dialog of its own to the review page.
 */
#include "title/prompts/ReviewPops.h"

#include "app/Main.h"
#include "title/TitleScene.h"

namespace title {

void EndReviewPop::_init() {
    for (int answer = 1; answer <= kWarmestAnswer; ++answer) {
        // Button names count from 0 and answers from 1: btn2 gives answer 3, the warmest, and
        // opens EndReview3Pop.
        onButton("btn" + std::to_string(answer - 1), [this, answer] {
            scene.closeEndReviewPop();
            answer == kWarmestAnswer ? scene.openEndReview3Pop() : scene.openEndReview2Pop();
            main.saveReviewAnke(answer);
        });
    }
}

void EndReview2Pop::_init() {
    onButton("close_btn", [this] { scene.closeEndReview2Pop(); });
}

void EndReview3Pop::_init() {
    onButton("close_btn", [this] { scene.closeEndReview3Pop(); });
    onButton("review_btn", [this] {
        scene.closeEndReview3Pop();
        main._review();
    });
}

void ReviewPop::_init() {
    onButton("close_btn", [this] { scene.closeReviewPop(); });
    onButton("review_btn", [this] {
        scene.closeReviewPop();
        main._review();
    });
}

} // namespace title
