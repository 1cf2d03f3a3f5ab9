#pragma once

#include "Api/Session/ApiSessionFactory.h"

namespace quorvex::test {

/// A response type that decodes nothing, for tests of what is sent.
struct RawAnswer {
    static Result<RawAnswer> processResponse(const Result<rest::HttpResponse>& exchange)
    {
        return exchange.isLeft() ? Result<RawAnswer>(exchange.left()) : RawAnswer{exchange.right().status};
    }

    int status;
};

inline Promise<RawAnswer> sendRaw(const Config& config, const rest::ApiMethod& method)
{
    return ApiSessionFactory::makeSession(config)->perform<RawAnswer>(method).responsePromise();
}

} // namespace quorvex::test
