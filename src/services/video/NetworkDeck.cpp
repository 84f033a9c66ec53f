/*
 * Keeps a shuffled deck of network indices between calls and refills it from the weights only when
 * it is empty, so changed weights show in the cards after the current pass.
 */
#include "services/video/NetworkDeck.h"

#include <algorithm>

#include "app/common/MyUtil.h"

namespace services {
namespace {

constexpr int kWeightPerCard = 5;

void shuffle(std::vector<int>& cards) {
    const int last = static_cast<int>(cards.size()) - 1;
    for (int& card : cards) std::swap(card, cards[app::MyUtil::xGetRandom(0, last)]);
}

} // namespace

std::vector<int> NetworkDeck::draw(const Weights& weights) {
    std::vector<int>& deck = isPlayPriority_inter;
    if (deck.empty()) {
        for (int network = 0; network < kNetworks; ++network) {
            // Weights 50, 30 and 20 give 10, 6 and 4 cards. A negative weight must become 0, as
            // the count is unsigned.
            deck.insert(deck.end(), std::max(weights[network] / kWeightPerCard, 0), network);
        }
        shuffle(deck);
    }

    std::vector<int> order;
    for (int network = 0; network < kNetworks; ++network) {
        // The network of the top card is left out here because it is put in front below.
        const bool follows = deck.empty() ? weights[network] == 0 : weights[network] >= 0 && network != deck.back();
        if (follows) order.push_back(network);
    }
    shuffle(order); // Settles ties.
    std::ranges::stable_sort(order, std::greater{}, [&](int network) { return weights[network]; });
    if (!deck.empty()) {
        order.insert(order.begin(), deck.back());
        deck.pop_back();
    }
    return order;
}

} // namespace services
