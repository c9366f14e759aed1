// Files for the river model: monthly irrigation water requirement (".ddc")
// and, with ground water in the supply, estimated pumping (".gwp").
#pragma once

namespace brenloc {

// Writes the ".ddc" file, and the ".gwp" file when isuply is 4; nothing
// when the river-model switch ddcsw is not above 0.
void rivermodel();

}  // namespace brenloc
