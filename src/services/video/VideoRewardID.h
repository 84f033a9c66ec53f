#pragma once

#include "services/RetriedRequest.h"

namespace services {

class VideoRewardsPlus;

// Asks the portal which video networks this app uses on this system, and has the mediator set them up.
class VideoRewardID {
public:
    VideoRewardID(VideoRewardsPlus& mediator, app::Main& main);

private:
    bool read(const std::string& body);

    VideoRewardsPlus& mediator_;
    app::Main& main_;
    RetriedRequest request_;
};

} // namespace services
