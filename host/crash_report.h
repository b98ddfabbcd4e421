// Makes every fault fatal and visible, also one that a handler further up would swallow.
#pragma once

namespace host {

// From now on an access violation or a trap prints where it happened and ends the process with a failure.
void EndProcessOnFault();

}  // namespace host
