#pragma once

namespace demo {

/// Drops the few messages that Qt and its web engine give of themselves on the offscreen platform, where what they
/// tell is expected and means nothing to a user, and passes every other message on to the handler before. Does nothing
/// on another platform. Call it once the application exists, before any thread of ours is started.
void dropOffscreenNoise();

} // namespace demo
