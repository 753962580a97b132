#pragma once
#include "review/fsrs.h"

// The review's settings from kaivora.ini, section [review]: the desired retention
// (0.80 to 0.97, default 0.90) and the longest interval in days (default 365).
namespace ReviewSettings {
fsrs::Parameters load();
}
