#pragma once

namespace NormsBenchmark {

// The first full validation in a fresh process (patterns compiled on first use, nothing warm), run
// by this benchmark binary started again with the flag; it prints the milliseconds it took.
constexpr const char* firstPassFlag = "--first-validation-pass";
int runFirstPass();

} // namespace NormsBenchmark
