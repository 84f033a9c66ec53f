#pragma once

#include <array>
#include <vector>

namespace services {

// Deals the order in which the video networks are tried. Each has a card for every five points of its weight,
// so that the shares come out exactly over one pass through the deck.
class NetworkDeck {
public:
    static constexpr int kNetworks = 3; // maio, nend and AdMob.
    using Weights = std::array<int, kNetworks>;

    // Spends a card. Its network comes first, then the others by weight; a negative weight is never tried.
    // While no weight earns a card, the networks of weight 0 come in any order.
    std::vector<int> draw(const Weights& weights);

private:
    std::vector<int> isPlayPriority_inter;
};

} // namespace services
