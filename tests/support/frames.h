#pragma once
// The resting pictures of a face, as tests and the benchmark name them.
#include "animation/roll_paths.h"

namespace testing_support {

// Pos<face> and Neg<face>, face 1 to 6.
constexpr animation::Frame pos(int face) {
    return static_cast<animation::Frame>(static_cast<int>(animation::Frame::Pos1) + face - 1);
}
constexpr animation::Frame neg(int face) {
    return static_cast<animation::Frame>(static_cast<int>(animation::Frame::Neg1) + face - 1);
}

}  // namespace testing_support
