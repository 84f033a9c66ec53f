#pragma once

#include <string>

namespace app {

// The settings of the maker's servers and of the ads that they supply.
struct Portal {
    std::string domain = "portal.kavro.example";
    std::string push_domain = "push.kavro.example";
    int appID = 85;
    std::string appName = "kavro";
    std::string appPrefix = "kavro"; // Begins the names of the save stores and the paths of the ad pages.
    std::string vNo = "1.5.0";
    std::string push_app_id = "mv-kavro";
    std::string push_client_id = "1";
    int line_ins = 1;

    // An interstitial is due after this many seconds "and" (else: or) this many scene changes.
    int inter_dips_sec = 120;
    int inter_disp_cnt_max = 0;
    std::string inter_joken_or_and = "and";
    // The play time, in milliseconds, from which interstitials are allowed without two endings.
    double MINASI_HAMARI = 900000;
};

} // namespace app
