#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// Lines of French words drawn with the caller's engine: short words, some that a line should not end
// on, long words, and now and then a comma, a full stop or a question mark.
class GeneratedWords {
public:
    GeneratedWords() {
        std::istringstream stream("Il non que de la on et tu va bien faut si mais oui jamais demain partir "
                                  "ensemble maintenant longtemps absolument extraordinaire");
        for (std::string word; stream >> word;)
            words_.push_back(word);
    }

    // Words until the line holds at least `length` characters.
    std::string line(std::mt19937& random, int length) const {
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            if (!text.empty()) text += ' ';
            text += pick(words_, random);
            if (std::bernoulli_distribution(0.06)(random)) text += pick(marks_, random);
        }
        return text;
    }

private:
    static const std::string& pick(const std::vector<std::string>& list, std::mt19937& random) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
    }

    std::vector<std::string> words_;
    std::vector<std::string> marks_{",", ".", "?"};
};

} // namespace Shotmark::Testing
