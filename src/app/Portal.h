#pragma once

#include <string>

#include "app/Hosts.h"

namespace app {

// The settings of the maker's servers and of the ads that they supply.
struct Portal {
    // The three hosts are settings of the build (docs/portal.md).
    std::string domain = KAVRO_PORTAL_HOST;
    std::string push_domain = KAVRO_PUSH_HOST;
    std::string web_domain = KAVRO_WEB_HOST;
    int appID = 85;
    std::string appName = "kavro";
    std::string appPrefix = "kavro"; // Begins the names of the save stores and the paths of the ad pages.
    std::string vNo = "1.5.0";
    std::string push_app_id = "mv-kavro";
    std::string push_client_id = "1";
    int line_ins = 1;
    // Part of an outside ad network's host. The launch ad and the app wall follow such links themselves.
    std::string passThroughFragment = ".ad-network.invalid";

    // An interstitial is due after this many seconds "and" (else: or) this many scene changes.
    int inter_dips_sec = 120;
    int inter_disp_cnt_max = 0;
    std::string inter_joken_or_and = "and";
    // The play time, in milliseconds, from which interstitials are allowed without two endings.
    double MINASI_HAMARI = 900000;
};

} // namespace app
