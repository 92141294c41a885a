#pragma once

#include <memory>

namespace qc {

// Lets asynchronous callbacks find out whether their owner still exists:
// capture guard() and check it before touching the owner.
class Lifetime {
public:
    std::weak_ptr<const bool> guard() const { return m_token; }

private:
    std::shared_ptr<const bool> m_token = std::make_shared<const bool>(true);
};

} // namespace qc
