// The row colours: see RowColours.h.
#include "table/RowColours.h"

#include <cstdlib>

#include "platform/base/Services.h"

namespace {

constexpr std::size_t kHistoryLimit = 50;
constexpr int kTries = 100;
constexpr int kMinDistance = 100;

int pastelChannel() {
    // The cast truncates the scaled random value toward zero, which keeps each channel an integer
    // from 200 upward.
    return static_cast<int>(Rnd() * 55 + 200);
}

int distance(Color a, Color b) {
    // The distance is the sum of the channel differences: (210,220,230) against (250,200,230)
    // gives 40 + 20 + 0 = 60, under 100, so the two count as too close.
    return std::abs(a.Red - b.Red) + std::abs(a.Green - b.Green) + std::abs(a.Blue - b.Blue);
}

bool farFromAll(Color candidate, const std::vector<Color>& history) {
    for (const Color& earlier : history) {
        if (distance(candidate, earlier) < kMinDistance) {
            return false;
        }
    }
    return true;
}

}  // namespace

Color PickDistinctRowColour(std::vector<Color>& history) {
    // Clearing drops every earlier colour, so colours picked after this may come close to colours
    // already in the table.
    if (history.size() >= kHistoryLimit) {
        history.clear();
        System::DebugLog(QStringLiteral(
            "Die Sammlung wurde zurückgesetzt, da sie die maximale Grösse erreicht hat."));
    }
    Color candidate;
    bool found = false;
    // The loop stops at the first candidate far enough from the history; otherwise the candidate
    // of the hundredth try is kept.
    for (int attempt = 1; attempt <= kTries && !found; ++attempt) {
        const int red = pastelChannel();
        const int green = pastelChannel();
        const int blue = pastelChannel();
        candidate = Color::RGB(red, green, blue);
        found = farFromAll(candidate, history);
    }
    if (!found) {
        System::DebugLog(QStringLiteral(
            "Warnung: Eine ausreichend einzigartige Farbe konnte nicht gefunden werden."));
    }
    // The colour is appended whether or not it was far enough from the others.
    history.push_back(candidate);
    return candidate;
}
