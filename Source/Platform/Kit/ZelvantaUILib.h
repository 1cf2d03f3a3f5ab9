#pragma once

namespace quorvex::kit::ZelvantaUILib {

/// Makes the kit's images available. It may be called any number of times, and changes nothing of the host's.
void setup();

} // namespace quorvex::kit::ZelvantaUILib
