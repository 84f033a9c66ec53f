#pragma once

#include "title/prompts/Prompt.h"

namespace title {

// The answers of the questionnaire count from 1 up to this.
inline constexpr int kWarmestAnswer = 3;

// The questionnaire after an ending. It can only be left by one of its three answers.
class EndReviewPop : public Prompt {
public:
    EndReviewPop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "EndReviewPop") {}

    void _init() override;
};

// Thanks for one of the two cooler answers.
class EndReview2Pop : public Prompt {
public:
    EndReview2Pop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "EndReview2Pop") {}

    void _init() override;
};

// Thanks for the warmest answer, and offers the review page.
class EndReview3Pop : public Prompt {
public:
    EndReview3Pop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "EndReview3Pop") {}

    void _init() override;
};

// Offers the review page after a later ending.
class ReviewPop : public Prompt {
public:
    ReviewPop(app::Main& main, TitleScene& scene) : Prompt(main, scene, "ReviewPop") {}

    void _init() override;
};

} // namespace title
