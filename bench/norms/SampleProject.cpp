/*
 * Builds made-up subtitles and cut times from generators with fixed seeds, so that repeated runs
 * of one build measure the same data. Subtitles are laid out by a running time that moves on by a
 * drawn duration and gap, with text picked from a fixed table.
 */
#include "SampleProject.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace NormsBenchmark {

namespace {

constexpr std::array<std::string_view, 32> lines = {
    "Je suis allé au marché ce matin",
    "et j'ai acheté des pommes.",
    "Tu crois qu'il viendra ce soir ?",
    "Je n'en sais rien, vraiment.",
    "Ca va, merci. et toi ?",
    "On se retrouve devant la gare",
    "à huit heures précises.",
    "Attendez... Je n'ai pas fini.",
    "Il faut que je te parle de",
    "quelque chose d'important.",
    "Non.",
    "Écoute-moi bien, c'est sérieux.",
    "Elle est partie avec son frère",
    "sans prévenir personne.",
    "- Tu viens ?",
    "- Oui, j'arrive.",
    "Nous avons attendu toute la nuit devant la porte.",
    "C'est fini.",
    "on rentre à la maison.",
    "Pourquoi tu ne m'as rien dit ?",
    "Parce que je voulais te protéger.",
    "« Courage », disait-il toujours.",
    "Le train part dans dix minutes,",
    "dépêche-toi !",
    "Je croyais que tu t'étais perdue.",
    "Merci pour tout.",
    "Il m'a dit qu'il reviendrait demain",
    "pour finir les travaux (enfin).",
    "Voilà ce que je pense de tout ça.",
    "Bon.",
    "Qu'est-ce que tu fais là ?",
    "Rien, je regardais la mer.",
};

} // namespace

std::vector<Shotmark::SubtitleEntry> sampleSubtitles(std::size_t count) {
    // The draws share this one generator, so adding, removing or reordering one changes every
    // subtitle after it, and figures measured before no longer compare.
    std::mt19937 random(20261212);
    // The shortest duration, 1.0 s, is more than the 0.2 s the loop may take off a gap, so starts
    // keep rising even through an overlap: a subtitle from 8.0 to 9.0 with a gap of 0.05 puts the
    // next start at 8.85.
    std::uniform_real_distribution<double> duration(1.0, 4.5);
    std::uniform_real_distribution<double> gap(0.0, 0.9);
    std::vector<Shotmark::SubtitleEntry> subtitles;
    subtitles.reserve(count);
    double time = 2.0;
    for (std::size_t i = 0; i < count; ++i) {
        Shotmark::SubtitleEntry entry;
        entry.position = static_cast<std::int64_t>(i) + 1;
        entry.timeStart = time;
        entry.timeEnd = time + duration(random);
        entry.lines.emplace_back(lines[random() % lines.size()]);
        // Remainders 0, 1 and 2 out of five add a second line, so about 60% of the subtitles have
        // two.
        if (random() % 5 < 3) entry.lines.emplace_back(lines[random() % lines.size()]);
        entry.isDialog = entry.lines[0].starts_with("- ");
        // About one gap in ten is short or an overlap.
        time = entry.timeEnd + gap(random) - (random() % 10 == 0 ? 0.2 : 0.0);
        subtitles.push_back(std::move(entry));
    }
    return subtitles;
}

std::vector<double> sampleCutPoints(std::size_t count, double span) {
    std::mt19937 random(1212);
    // The span must not be negative, as the distribution needs its lower bound no greater than its
    // upper one.
    std::uniform_real_distribution<double> time(0.0, span);
    std::vector<double> cuts(count);
    std::generate(cuts.begin(), cuts.end(), [&] { return time(random); });
    return cuts;
}

} // namespace NormsBenchmark
