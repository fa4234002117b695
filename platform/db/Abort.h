#pragma once
#include <exception>

namespace db {

// Silent refusal: thrown after the operator has been shown a message (or deliberately without one)
// to stop the operation in progress. The handler guard swallows it; it never reaches the error dialog.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace db
