#pragma once

#include "Platform/Rest/Http.h"

#include <Quorvex/Error.h>

namespace quorvex {

/// Writes one entry about a finished download, with credentials and cookies masked.
void logImageDownload(const QUrl& url, const Result<rest::HttpResponse>& outcome);

} // namespace quorvex
