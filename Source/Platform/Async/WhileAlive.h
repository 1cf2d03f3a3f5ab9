#pragma once

#include "Platform/Async/Promise.h"

#include <memory>

namespace quorvex {

/// A continuation for `flatMap` that holds `owner` weakly. It calls `work(*owner, value)` while the owner lives, and
/// cancels the chain once it is gone.
template <class Owner, class Work>
auto whileAlive(std::weak_ptr<Owner> owner, Work work)
{
    return [owner = std::move(owner), work = std::move(work)](auto&& value) {
        using Next = decltype(work(std::declval<Owner&>(), std::forward<decltype(value)>(value)));
        const std::shared_ptr<Owner> living = owner.lock();
        return living ? work(*living, std::forward<decltype(value)>(value)) : Next::canceling();
    };
}

} // namespace quorvex
