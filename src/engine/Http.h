#pragma once

namespace engine {

/// HTTP requests; a fake answers by default.
class Http {
public:
    virtual ~Http() = default;
};

/// Answers every request with an error, as a device without a network would.
class FakeHttp : public Http {};

}  // namespace engine
