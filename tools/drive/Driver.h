#pragma once

#include <string>

namespace playnest {

class Harness;

/// Carries out one line of the driver's language (docs/testing.md), and returns its answer: one line of JSON.
std::string answerCommand(Harness& app, const std::string& line);

}  // namespace playnest
