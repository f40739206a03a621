#pragma once

namespace NormsBenchmark {

// The first full validation in a fresh process, run by this benchmark binary started again with one
// of the flags; it prints the milliseconds it took. Started like the program (the validation
// warm-up begun at start), or cold (every pattern and table made by the validation itself).
constexpr const char* firstPassFlag = "--first-validation-pass";
constexpr const char* coldFirstPassFlag = "--cold-first-validation-pass";
int runFirstPass(bool warmUpAtStart);

} // namespace NormsBenchmark
